#pragma once
// The popup "not_enough_time": the time-trial clock ran out. Watching a rewarded video buys 60
// more seconds (the popup closes with "more_time" once the video paid out); giving up (or the
// back key) closes it with "give_up" or as cancelled. A video that could not be shown or was
// closed early pays nothing: the popup stays, says so, and the player may try again.

#include <string>

#include "core/events/event_data.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "ui/popups/popup.hpp"

namespace Korb::Pintara {

class NotEnoughTimePopup final : public Korb::Popup {
 public:
  static constexpr const char* kPlacement = "time_trial_more_time";
  static constexpr const char* kAsk = "Watch a short video for 60 more seconds.";
  static constexpr const char* kNoVideo = "No video to watch right now. Try again in a moment.";

  engine::Handle<engine::ui::Button> moreTimeButton;
  engine::Handle<engine::ui::Button> giveUpButton;
  engine::Handle<engine::ui::Label> noteText;

  /// The video for more time.
  void WatchVideo();
  void GiveUp() { HideWithAction("give_up"); }

 protected:
  void OnShowing(const Korb::EventPayload* inData) override;

 private:
  void SetWaiting(bool waiting);
};

}  // namespace Korb::Pintara
