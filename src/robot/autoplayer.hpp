#pragma once
// Autoplay's loop: a robot that plays level after level with the strategies it was given, and
// prints one line per solved level (LevelReport). Once a frame (after it was drawn) it asks its
// strategies which one claims what the game shows (a strategy that holds keeps playing without
// asking), lets that one play when the robot's hands are free, and plays the robot's actions on.
// It asks the engine to quit once the levels wanted are solved, or when it cannot go on: a strategy
// says why, or nothing moves for kPatience frames; the reason goes to standard error.

#include <cstdio>
#include <memory>
#include <string>

#include "robot/robot.hpp"
#include "robot/screen_strategy.hpp"
#include "robot/strategy_registry.hpp"

namespace engine {
class Engine;
}
namespace platform {
class HeadlessBackend;
}

namespace robot {

struct AutoplayResult {
  int wanted = 0;
  int solved = 0;
  std::string failure;  // why it stopped early; empty while it goes on or once it is done
  [[nodiscard]] bool Succeeded() const { return solved == wanted && failure.empty(); }
};

class Autoplayer final : public PlayRun {
 public:
  /// Frames the robot waits for the game before it gives up (ten seconds of game time).
  static constexpr int kPatience = 600;

  Autoplayer(engine::Engine& engine, platform::HeadlessBackend& backend, int levels, std::FILE* out);

  /// Where features add how to play them; before the first frame.
  [[nodiscard]] StrategyRegistry& Strategies() { return strategies_; }
  /// Filled in as it plays.
  [[nodiscard]] std::shared_ptr<const AutoplayResult> Result() const { return result_; }
  /// Plays one frame: call once a frame, after it was drawn.
  void Frame();

  // PlayRun.
  void Report(const LevelReport& report) override;
  void Progressed() override { waited_ = 0; }
  void Fail(const std::string& why) override;

 private:
  [[nodiscard]] std::string Doing() const;

  engine::Engine& engine_;
  Robot robot_;
  StrategyRegistry strategies_;
  std::FILE* out_;
  std::shared_ptr<AutoplayResult> result_;
  ScreenStrategy* current_ = nullptr;
  // The one that held when an ad broke in: it goes on once nothing breaks in any more.
  ScreenStrategy* interrupted_ = nullptr;
  std::string lastLevel_;  // the last level reported
  int waited_ = 0;
  bool done_ = false;
};

}  // namespace robot
