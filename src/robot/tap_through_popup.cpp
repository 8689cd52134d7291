/*
 * Plays a popup by queueing a single wait-and-tap on one of its buttons and passing the outcome to
 * the run. Claims looks the popup up by path on each call, so no pointer to it is kept between
 * frames. Play returns at once; the result arrives in a later callback.
 */
#include "robot/tap_through_popup.hpp"

#include <utility>

#include "engine/core/objects.hpp"
#include "robot/robot.hpp"
#include "ui/popups/popup.hpp"

namespace robot {

TapThroughPopup::TapThroughPopup(std::string popupPath, std::string buttonPath, int readingFrames)
    : popupPath_(std::move(popupPath)), buttonPath_(std::move(buttonPath)), readingFrames_(readingFrames) {}

// A missing object, or one without a Popup component, counts as not open.
bool TapThroughPopup::IsOpen(const std::string& path) {
  const engine::SceneObject* object = engine::FindObject(path);
  const auto* popup = object != nullptr ? object->GetComponent<Korb::Popup>() : nullptr;
  return popup != nullptr &&
         (popup->GetState() == Korb::Popup::State::Showing || popup->GetState() == Korb::Popup::State::Shown);
}

bool TapThroughPopup::Claims() { return IsOpen(popupPath_); }

// The callback holds `run` by reference, so the run must outlive the queued action; the button's
// path is copied into it.
void TapThroughPopup::Play(Robot& robot, PlayRun& run) {
  // No patience of its own: the run gives up when nothing happens for long.
  robot.TapWhenReady(buttonPath_, {.patienceSeconds = -1.0, .readingFrames = readingFrames_})
      .OnDone([&run, button = buttonPath_](bool tapped) {
        if (tapped) {
          run.Progressed();
        } else {
          run.Fail(button + " has no place on the screen");
        }
      });
}

std::string TapThroughPopup::Doing() const { return "waiting to tap " + buttonPath_; }

}  // namespace robot
