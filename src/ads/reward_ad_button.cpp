/*
 * Ties a button's click to a rewarded video and pays the hints once the wrapper reports the
 * Granted outcome. OnClick passes the wrapper a callback, and that callback leads to GaveReward;
 * any other outcome ends there without a message.
 */
#include "ads/reward_ad_button.hpp"

#include "ads/ad_controller.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/flow/game_manager.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {

engine::ui::Button* RewardAdButton::Button() const { return GetComponent<engine::ui::Button>(); }

void RewardAdButton::Awake() {
  if (engine::ui::Button* button = Button()) button->onClick.AddListener(Id(), [this] { OnClick(); });
  Object().SetActive(false);
}

void RewardAdButton::OnClick() {
  AdController* wrapper = AdController::Existing();
  if (wrapper == nullptr) return;
  // The outcome may arrive after this button is destroyed, so the callback holds a handle instead
  // of a raw this and looks the button up again; when that gives null, nothing is paid.
  engine::Handle<RewardAdButton> self = this;
  wrapper->ShowRewardedFor({kPlacement, [self](AdController::RewardOutcome outcome) {
                              if (outcome != AdController::RewardOutcome::Granted) return;
                              if (RewardAdButton* button = self.Get()) button->GaveReward();
                            }});
}

void RewardAdButton::GaveReward() {
  engine::Log::Info("Main Reward du ga");
  if (GameManager::Exists()) GameManager::Instance()->GiveHints(hintsToReward);  // the balance and its label
  Korb::PopupOpeners::Get().ShowPopup(Korb::PopupIds::kRewardAdGranted);
}

void RewardAdButton::OnRewardAdLoaded() { Object().SetActive(true); }

void RewardAdButton::OnRewardAdClosed() { Object().SetActive(false); }

}  // namespace Korb::Pintara
