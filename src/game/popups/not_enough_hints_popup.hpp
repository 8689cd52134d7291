#pragma once
// The popup "not_enough_hints", shown when the player asks for a hint with none left: the balance,
// a rewarded video that pays a hint (through the game's rewarded-video seam, so the ad service that
// registers there decides what plays), and the way to the daily reward calendar.
//
// - Watching a video to its end gives kHintsPerVideo hints and closes the popup a moment later, so
//   the player sees the balance rise; a video closed early or none to show leaves the popup open
//   and says why. One request at a time.
// - The calendar button closes this popup and opens "login_calendar".

#include <string>
#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "ui/popups/popup.hpp"

namespace Korb::Pintara {

class NotEnoughHintsPopup : public Korb::Popup {
 public:
  static constexpr int kHintsPerVideo = 1;
  /// How long the popup stays after a paid video, showing the new balance.
  static constexpr float kCloseAfterReward = 0.8f;

  engine::Handle<engine::ui::Button> videoButton;
  /// Why a video paid nothing; empty otherwise.
  engine::Handle<engine::ui::Label> statusText;

  static constexpr std::string_view kNoVideoText = "No video to watch right now. Try again in a moment.";
  static constexpr std::string_view kClosedEarlyText = "The video was closed early: no hint this time.";

  /// Asks for a rewarded video; its reward is the hints.
  void WatchVideo();
  /// Closes this popup and opens the daily reward calendar.
  void OpenCalendar();

 protected:
  void OnShowing(const EventPayload* inData) override;

 private:
  void Rewarded();
  void SetStatus(std::string_view text);
  engine::Routine CloseSoon();

  bool waiting_ = false;  // a video was asked for and has not answered yet
};

}  // namespace Korb::Pintara
