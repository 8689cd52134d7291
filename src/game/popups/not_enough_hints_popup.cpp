/*
 * Runs the exchange of a rewarded video for hints. A tap locks the video button and sends a
 * request; the answer unlocks it and either pays the hints and closes the popup after a delay, or
 * shows a reason and leaves it open. The waiting_ flag spans the request and outlives a hide, so a
 * reopened popup still knows that an answer is due.
 */
#include "game/popups/not_enough_hints_popup.hpp"

#include <string>

#include "engine/log/log.hpp"
#include "engine/routine/routine.hpp"
#include "game/flow/game_manager.hpp"
#include "game/services/ads_facade.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {

void NotEnoughHintsPopup::OnShowing(const EventPayload* inData) {
  Popup::OnShowing(inData);
  SetStatus("");
  // A paid video leaves the button disabled, so each showing enables it again unless a request is
  // still pending.
  if (engine::ui::Button* button = videoButton.Get()) button->SetInteractable(!waiting_);
}

void NotEnoughHintsPopup::WatchVideo() {
  if (waiting_ || RewardedAds::Get().IsShowingRewardedAd()) return;  // one video at a time
  // Set before the request goes out: an answer that comes at once clears the flag inside the call,
  // and setting it afterwards would leave the button locked.
  waiting_ = true;
  SetStatus("");
  if (engine::ui::Button* button = videoButton.Get()) button->SetInteractable(false);
  const GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
  // Without an active pack the placement name falls back to "game_Hints".
  const std::string pack = game != nullptr && game->ActivePackInfo != nullptr ? game->ActivePackInfo->packId : "game";
  engine::Handle<NotEnoughHintsPopup> self = this;
  // The answer may come at once (no service) or seconds later, when this popup may be gone.
  RewardedAds::Get().ShowRewardedAd(pack + "_Hints", [self](RewardedAdResult result) {
    NotEnoughHintsPopup* popup = self.Get();
    if (popup == nullptr) return;
    popup->waiting_ = false;
    // Comes before the switch because Rewarded() disables the button again for the closing delay.
    if (engine::ui::Button* button = popup->videoButton.Get()) button->SetInteractable(true);
    switch (result) {
      case RewardedAdResult::Rewarded:
        popup->Rewarded();
        break;
      case RewardedAdResult::Closed:
        popup->SetStatus(kClosedEarlyText);
        break;
      case RewardedAdResult::Failed:
        popup->SetStatus(kNoVideoText);
        break;
    }
  });
}

void NotEnoughHintsPopup::Rewarded() {
  GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
  // With no manager nothing is paid, and the popup stays open with its button enabled.
  if (game == nullptr) {
    engine::Log::Warning("[NotEnoughHints] A video paid out with no game manager to give the hints to");
    return;
  }
  game->GiveHints(kHintsPerVideo);
  // Stops a second video from being started during the 0.8 seconds before the popup closes.
  if (engine::ui::Button* button = videoButton.Get()) button->SetInteractable(false);
  StartRoutine(CloseSoon());
}

engine::Routine NotEnoughHintsPopup::CloseSoon() {
  co_await engine::WaitForSeconds{kCloseAfterReward};
  Hide(false);
}

void NotEnoughHintsPopup::OpenCalendar() {
  Hide(false);
  Korb::PopupOpeners::Get().ShowPopup(Korb::PopupIds::kLoginCalendar);
}

void NotEnoughHintsPopup::SetStatus(std::string_view text) {
  if (engine::ui::Label* label = statusText.Get()) label->SetText(std::string(text));
}

}  // namespace Korb::Pintara
