/*
 * Plays one casual level in stages, which Play steps through each time the robot is idle: take the
 * level, wait for a still camera, queue one stroke per call, then wait for the game to mark the
 * level finished. level_ is both the level in hand and the hold on the screen, so clearing it, on
 * success or failure, lets go. Strokes pass from world units to window pixels through FingerPath.
 */
#include "robot/casual/casual_level_strategy.hpp"

#include <cmath>
#include <vector>

#include "casual/flow/game_manger_special.hpp"
#include "casual/flow/line_creator.hpp"
#include "casual/level/casual_level_data.hpp"
#include "engine/core/objects.hpp"
#include "engine/world2d/camera2d.hpp"
#include "game/flow/game_manager.hpp"
#include "game/services/ads_facade.hpp"
#include "robot/casual/casual_paths.hpp"
#include "robot/robot.hpp"
#include "robot/tap_through_popup.hpp"

namespace robot::casual {
namespace {

using Korb::Casual::CasualLevelData;
using Korb::Casual::GameMangerSpecial;
using Korb::Casual::LineCreator;
namespace w2 = engine::world2d;

// Frames the robot waits after its last stroke for the level to be recorded complete.
constexpr int kSettleFrames = 10;
// Frames it looks at a new level, the camera still, before it draws (the screen fades in, and the
// camera fits the level to the play area once that is laid out).
constexpr int kLookFrames = 20;

// Looked up afresh at each use, null when there is none, so no pointer to either object is kept
// between frames.
LineCreator* Drawing() { return engine::FindObjectOfType<LineCreator>(); }
GameMangerSpecial* Flow() { return engine::FindObjectOfType<GameMangerSpecial>(); }

}  // namespace

std::vector<platform::Vec2> FingerPath(const std::vector<w2::Vec2>& stroke, const w2::Camera2D& camera) {
  std::vector<platform::Vec2> points;
  for (std::size_t i = 0; i < stroke.size(); ++i) {
    if (i > 0) {
      const w2::Vec2 a = stroke[i - 1];
      const w2::Vec2 b = stroke[i];
      const float length = std::hypot(b.x - a.x, b.y - a.y);
      // A segment 2.5 times kStrokeStep long gets 3 steps, so two points go between its ends, at t
      // = 1/3 and 2/3. One no longer than kStrokeStep gets none.
      const int steps = static_cast<int>(std::ceil(length / kStrokeStep));
      for (int k = 1; k < steps; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        points.push_back(camera.WorldToScreen({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}));
      }
    }
    points.push_back(camera.WorldToScreen(stroke[i]));
  }
  return points;
}

LevelReport CasualReport(const CasualLevelData& level, int index) {
  const Korb::Pintara::GameManager* game = Korb::Pintara::GameManager::Instance();
  LevelReport report;
  report.level = level.id;
  report.fields["mode"] = "casual";
  report.fields["index"] = index;
  report.fields["level"] = level.id;
  report.fields["pairs"] = level.pairs.size();
  report.fields["hints"] = game != nullptr ? game->HintAmount : 0;
  return report;
}

bool CasualLevelStrategy::Claims() {
  const LineCreator* drawing = Drawing();
  const GameMangerSpecial* flow = Flow();
  return drawing != nullptr && flow != nullptr && flow->CurrentLevelData() != nullptr && !drawing->LevelFinished() &&
         !TapThroughPopup::IsOpen(kPanel) && !Korb::Pintara::RewardedAds::Get().IsShowingRewardedAd();
}

void CasualLevelStrategy::Play(Robot& robot, PlayRun& run) {
  const GameMangerSpecial* flow = Flow();
  const LineCreator* drawing = Drawing();
  if (level_ == nullptr) {
    // The frame it claims the level: the drawing starts with the next one.
    level_ = flow != nullptr ? flow->CurrentLevelData() : nullptr;
    if (level_ == nullptr) return;
    id_ = level_->id;
    index_ = flow->currentlvl;
    stroke_ = 0;
    waited_ = 0;
    looked_ = 0;
    run.Progressed();
    return;
  }
  if (drawing != nullptr && drawing->LevelFinished()) {
    const LevelReport report = CasualReport(*level_, index_);
    // Cleared before Report so that the strategy no longer holds when the next screen is chosen;
    // the report is built first because it reads the level.
    level_ = nullptr;
    return run.Report(report);
  }
  const w2::Camera2D* camera = w2::Camera2D::Main();
  if (flow == nullptr || drawing == nullptr || camera == nullptr || flow->CurrentLevelData() != level_) {
    level_ = nullptr;
    return run.Fail("casual level " + id_ + " went away while it was drawn");
  }
  const View view{camera->Position(), camera->OrthographicSize()};
  // Checked before each stroke, since its pixels are worked out from the camera as it stands. A
  // change of view sets the count to 0, and 20 unchanged frames must follow.
  if (looked_ < kLookFrames || !(view == lastView_)) {
    looked_ = view == lastView_ ? looked_ + 1 : 0;
    lastView_ = view;
    robot.WaitFrames(1);
    run.Progressed();
    return;
  }
  if (stroke_ < level_->solution.size()) {
    robot.DragThrough(FingerPath(level_->solution[stroke_++].points, *camera), Pace::OneEventPerFrame);
    run.Progressed();
    return;
  }
  // Nothing is queued here, so the robot stays idle and Play comes again next frame; the 11th such
  // call gives up on the level.
  if (++waited_ > kSettleFrames) {
    level_ = nullptr;
    run.Fail("casual level " + id_ + " is not complete after every pair's stroke");
  }
}

std::string CasualLevelStrategy::Doing() const {
  if (level_ == nullptr) return "starting a casual level";
  return "drawing casual level " + id_;
}

}  // namespace robot::casual
