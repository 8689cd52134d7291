#include "app/headless_demo.hpp"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/content_dir.hpp"
#include "board/game_grid.hpp"
#include "engine/core/engine.hpp"
#include "game/packs/pack_catalog.hpp"
#include "platform/headless/headless_backend.hpp"
#include "robot/ads/ad_strategies.hpp"
#include "robot/robot.hpp"
#include "robot/strategy_registry.hpp"

namespace app {
namespace {

using Korb::Pintara::GameGrid;

// The reason the game will not start the main pack's first level, or empty when it will.
std::string FirstLevelProblem() {
  std::vector<std::string> problems;  // the game scene logs these itself
  const Korb::Pintara::PackCatalog catalog = Korb::Pintara::PackCatalog::Load(ContentDir(), problems);
  // The null test must come first, and the empty test guards the front() call below, which is
  // undefined on an empty list.
  if (!catalog.packInfosMain || catalog.packInfosMain->LevelDatas().empty()) return "the main pack has no levels";
  Korb::Pintara::LevelData& first = *catalog.packInfosMain->LevelDatas().front();
  const Korb::Pintara::LevelCheck check = Korb::Pintara::CheckPlayableLevel(first);
  if (check.ok) return {};
  return fmt::format("the first level, {}, cannot be played: line {} of the level: {}", first.Id().value_or("?"),
                     check.line, check.reason);
}

// Draws the level on the board along its stored solution, one pointer event per frame, the way a
// player's finger would (the robot's hands), and says after every line what the counters show. On
// the way it answers the consent form and closes what ads come, as autoplay does.
class DemoPlayer final : public robot::PlayRun {
 public:
  DemoPlayer(engine::Engine& engine, platform::HeadlessBackend& backend, std::shared_ptr<HeadlessDemoResult> result)
      : engine_(engine), robot_(engine, backend), result_(std::move(result)) {
    robot::ads::AddAdStrategies(ads_);
  }

  void Report(const robot::LevelReport& /*report*/) override {}
  void Progressed() override {}
  void Fail(const std::string& problem) override {
    std::fprintf(stderr, "lumora: the demo stops: %s\n", problem.c_str());
    result_->failed = true;
    done_ = true;
    engine_.RequestQuit();
  }

  void Frame() {
    if (done_) return;
    if (robot::ScreenStrategy* ad = ads_.FirstClaiming()) {
      if (robot_.Idle()) ad->Play(robot_, *this);
      robot_.Tick();
      return;
    }
    if (engine_.GetTime().frameCount < kFirstFrame) return;
    if (!checked_) {
      checked_ = true;
      if (const std::string problem = FirstLevelProblem(); !problem.empty()) return Fail(problem);
    }
    GameGrid* grid = robot::Robot::Board();
    if (grid == nullptr || grid->currentLevelData == nullptr) return;
    if (!boardChecked_) {
      // The demo reads the solution paths itself, so it trusts them only once they pass the check.
      boardChecked_ = true;
      const Korb::Pintara::LevelCheck check = Korb::Pintara::CheckPlayableLevel(*grid->currentLevelData);
      if (!check.ok) {
        return Fail(fmt::format("the level on the board, {}, cannot be played: line {} of the level: {}",
                                grid->currentLevelData->Id().value_or("?"), check.line, check.reason));
      }
    }
    if (robot_.Idle()) {
      const auto& solution = grid->currentLevelData->LinePositions();
      if (line_ >= solution.size()) {
        std::printf("frame %llu: every line drawn; the board reads %s moves, %s lines, %s filled\n", Frame64(),
                    grid->MovesText().c_str(), grid->LinesText().c_str(), grid->FillText().c_str());
        done_ = true;
        return;
      }
      // Said in the frame of the lift.
      robot_.DrawSolutionLine(line_).OnDone([this, cells = solution[line_].size()](bool) {
        std::printf("frame %llu: drew line %zu over %zu cells\n", Frame64(), line_ + 1, cells);
        ++line_;
      });
    }
    robot_.Tick();
  }

 private:
  static constexpr std::uint64_t kFirstFrame = 30;

  unsigned long long Frame64() const { return static_cast<unsigned long long>(engine_.GetTime().frameCount); }

  engine::Engine& engine_;
  robot::Robot robot_;
  robot::StrategyRegistry ads_;
  std::shared_ptr<HeadlessDemoResult> result_;
  bool checked_ = false;
  bool boardChecked_ = false;
  std::size_t line_ = 0;
  bool done_ = false;
};

}  // namespace

std::shared_ptr<const HeadlessDemoResult> InstallHeadlessDemo(engine::Engine& engine,
                                                              platform::HeadlessBackend& backend) {
  auto result = std::make_shared<HeadlessDemoResult>();
  auto player = std::make_shared<DemoPlayer>(engine, backend, result);
  // The listener's copy of the pointer keeps the player alive after this function returns. The
  // player holds plain references, so the engine and backend must outlive the last frame drawn.
  engine.AddFrameDrawnListener([player](platform::Renderer&) { player->Frame(); });
  return result;
}

}  // namespace app
