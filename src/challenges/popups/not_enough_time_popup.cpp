/*
 * Carries out the offer of more time. Opening sets the buttons and the note back, WatchVideo locks
 * the popup while the video is asked for, and the result either closes it with the action the
 * clock's callback looks for or unlocks it with a note.
 */
#include "challenges/popups/not_enough_time_popup.hpp"

#include "challenges/timetrial/time_counter.hpp"
#include "game/services/ads_facade.hpp"

namespace Korb::Pintara {

void NotEnoughTimePopup::OnShowing(const Korb::EventPayload* /*inData*/) {
  // After a reward the popup closes with its buttons still disabled, so the next opening must
  // enable them.
  SetWaiting(false);
  if (engine::ui::Label* note = noteText.Get()) note->SetText(kAsk);
}

void NotEnoughTimePopup::SetWaiting(bool waiting) {
  // While the video is asked for, the back key must not close the popup under it.
  canAndroidBackClosePopup = !waiting;
  if (engine::ui::Button* button = moreTimeButton.Get()) button->SetInteractable(!waiting);
  if (engine::ui::Button* button = giveUpButton.Get()) button->SetInteractable(!waiting);
}

void NotEnoughTimePopup::WatchVideo() {
  if (GetState() == State::Hidden || GetState() == State::Hidding) return;
  SetWaiting(true);
  // The result may come after the popup is gone, so the callback keeps a handle and checks it.
  engine::Handle<NotEnoughTimePopup> self = this;
  RewardedAds::Get().ShowRewardedAd(kPlacement, [self](RewardedAdResult result) {
    NotEnoughTimePopup* popup = self.Get();
    if (popup == nullptr) return;
    if (result == RewardedAdResult::Rewarded) {
      popup->HideWithAction(TimeCounter::kMoreTimeAction);
      return;
    }
    popup->SetWaiting(false);
    if (engine::ui::Label* note = popup->noteText.Get()) note->SetText(kNoVideo);
  });
}

}  // namespace Korb::Pintara
