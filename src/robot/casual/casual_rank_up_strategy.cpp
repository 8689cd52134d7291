/*
 * Taps Continue on the rank-up layer inside the casual completion popup, and lets the tap's
 * callback tell the run how it went.
 */
#include "robot/casual/casual_rank_up_strategy.hpp"

#include "engine/core/objects.hpp"
#include "robot/casual/casual_paths.hpp"
#include "robot/classic/classic_paths.hpp"
#include "robot/robot.hpp"
#include "robot/tap_through_popup.hpp"

namespace robot::casual {

bool CasualRankUpStrategy::Claims() {
  const engine::SceneObject* layer = engine::FindObject(kRankUpLayer);
  // Finding the layer is not enough: it has to be active in the hierarchy, and the popup around it
  // open.
  return layer != nullptr && layer->ActiveInHierarchy() && TapThroughPopup::IsOpen(kPanel);
}

void CasualRankUpStrategy::Play(Robot& robot, PlayRun& run) {
  // The callback holds `run` by reference, so the run has to outlive the tap.
  robot.TapWhenReady(kRankUpContinue, {.patienceSeconds = -1.0, .readingFrames = classic::kReadingFrames})
      .OnDone([&run](bool tapped) {
        if (tapped) {
          run.Progressed();
        } else {
          run.Fail(std::string(kRankUpContinue) + " has no place on the screen");
        }
      });
}

}  // namespace robot::casual
