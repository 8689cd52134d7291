/*
 * Taps one object while a given screen is current and the optional condition holds, then pauses
 * before the next try. The target is a function, so it can differ from one tap to the next.
 */
#include "robot/challenges/tap_on_screen.hpp"

#include <utility>

#include "robot/classic/classic_paths.hpp"
#include "robot/robot.hpp"
#include "ui/screens/screen_navigation.hpp"

namespace robot::challenges {

TapOnScreen::TapOnScreen(std::string screenId, std::function<std::string()> path, std::function<bool()> ready)
    : screenId_(std::move(screenId)), path_(std::move(path)), ready_(std::move(ready)) {}

bool TapOnScreen::Claims() {
  // Without a condition the screen alone decides; calling an empty std::function would throw.
  return Korb::ScreenNavigations::Get().CurrentScreenId() == screenId_ && (!ready_ || ready_());
}

void TapOnScreen::Play(Robot& robot, PlayRun& run) {
  if (retryWait_ > 0) {
    --retryWait_;
    return;
  }
  // Kept for the callback, so that a failure names the object this tap was meant for.
  const std::string path = path_();
  robot.Tap(path).OnDone([&run, path](bool tapped) {
    if (tapped) {
      run.Progressed();
    } else {
      run.Fail(path + " has no place on the screen");
    }
  });
  retryWait_ = classic::kRetryFrames;
}

std::string TapOnScreen::Doing() const { return "tapping " + path_() + " on the screen " + screenId_; }

}  // namespace robot::challenges
