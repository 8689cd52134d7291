#pragma once
// A level of the classic game on the board, played to its solve: the robot draws the level's
// solution (from the level file) one whole line a frame through real pointer events, then waits for
// the board to report the solve on the game's event bus and reports the level (ClassicReport). It
// claims an unsolved level on the board once no popup is over it (one still fading out takes the
// touches), and holds from then until the report.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/handle.hpp"
#include "robot/level_report.hpp"
#include "robot/screen_strategy.hpp"

namespace Korb::Pintara {
class GameEventManager;
class LevelData;
}  // namespace Korb::Pintara

namespace robot::classic {

/// The classic fields of a solved level: pack, index (0-based place in the pack), level, moves, star
/// (whether the solve earned it), hints (the balance after it). A mode on the same board (daily,
/// weekly, time trial) can lead them with its own.
[[nodiscard]] LevelReport ClassicReport(Korb::Pintara::LevelData& level, int moves);

class ClassicLevelStrategy final : public ScreenStrategy {
 public:
  ClassicLevelStrategy();

  [[nodiscard]] bool Claims() override;
  [[nodiscard]] bool Holds() const override { return level_ != nullptr; }
  /// Unless the solve is in already, the lines start again from the first when it plays next (some
  /// may have gone to what lay over the board; drawing one that is there changes nothing).
  void Interrupted() override { interrupted_ = true; }
  void Play(Robot& robot, PlayRun& run) override;
  [[nodiscard]] std::string Doing() const override;

 private:
  // What the bus handler heard; shared with it, since the bus may outlive this strategy.
  struct Heard {
    bool playing = false;
    std::optional<int> solvedMoves;
  };

  void ListenToBus();
  void Report(PlayRun& run, int moves);

  std::shared_ptr<Heard> heard_;
  engine::Handle<Korb::Pintara::GameEventManager> bus_;
  std::shared_ptr<Korb::Pintara::LevelData> level_;
  std::size_t line_ = 0;
  bool allDrawn_ = false;  // every line is out (or the board is solved already): only the report is left
  bool interrupted_ = false;
};

}  // namespace robot::classic
