/*
 * Answers the rating prompt with one queued tap per Play, on the button that fits whichever of its
 * objects is active. The step is worked out from the scene each time, so no counter has to agree
 * with the prompt. How the tap ended reaches the run as progress or failure.
 */
#include "robot/extras/extras_strategies.hpp"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/objects.hpp"
#include "engine/core/scene_object.hpp"
#include "robot/robot.hpp"
#include "robot/strategy_registry.hpp"

namespace robot::extras {
namespace {

constexpr int kReadingFrames = 20;

bool Shown(const char* path) {
  const engine::SceneObject* object = engine::FindObject(path);
  return object != nullptr && object->ActiveInHierarchy();
}

// Negative patience lets the tap wait for the button without a limit, so it fails only when a
// ready button has no place. The callback runs after this call has returned, hence its own copy of
// the path.
void TapThen(Robot& robot, PlayRun& run, const std::string& button) {
  robot.TapWhenReady(button, {.patienceSeconds = -1.0, .readingFrames = kReadingFrames})
      .OnDone([&run, button](bool tapped) {
        if (tapped) {
          run.Progressed();
        } else {
          run.Fail(button + " has no place on the screen");
        }
      });
}

// The sheet first (it lies over the waiting panel), then the panel, then the dialog.
class RatingStrategy final : public ScreenStrategy {
 public:
  [[nodiscard]] bool Claims() override { return Shown(kReviewSheet) || Shown(kReviewWait) || Shown(kRateDialog); }
  void Play(Robot& robot, PlayRun& run) override {
    if (Shown(kReviewSheet)) {
      doing_ = "submitting the review";
      TapThen(robot, run, kReviewSubmit);
    } else if (Shown(kReviewWait)) {
      // OK comes once the sheet had its moment.
      if (!Shown(kReviewWaitOk)) return;
      doing_ = "closing the review's waiting panel";
      TapThen(robot, run, kReviewWaitOk);
    } else if (!Shown(kThanks)) {
      // The thanks text tells the dialog's two steps apart: hidden, the star is still to be
      // tapped; shown, Rate is next.
      doing_ = "giving five stars";
      TapThen(robot, run, kFifthStar);
    } else {
      doing_ = "rating";
      TapThen(robot, run, kRate);
    }
  }
  [[nodiscard]] std::string Doing() const override { return doing_; }

 private:
  std::string doing_ = "rating";
};

}  // namespace

void AddExtrasStrategies(StrategyRegistry& strategies) { strategies.Add(std::make_unique<RatingStrategy>()); }

}  // namespace robot::extras
