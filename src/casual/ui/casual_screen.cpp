#include "casual/ui/casual_screen.hpp"

#include "casual/flow/game_manger_special.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/flow/game_manager.hpp"
#include "game/services/ads_facade.hpp"

namespace Korb::Casual {

using Korb::Pintara::RewardedAdResult;
using Korb::Pintara::RewardedAds;

void CasualScreen::AskForHint() {
  GameMangerSpecial* level = flow.Get();
  if (level == nullptr || level->isHintShow || RewardedAds::Get().IsShowingRewardedAd()) return;
  engine::Handle<CasualScreen> self = this;
  RewardedAds::Get().ShowRewardedAd(kHintPlacement, [self](RewardedAdResult result) {
    CasualScreen* screen = self.Get();
    if (screen == nullptr || result != RewardedAdResult::Rewarded) return;
    if (GameMangerSpecial* paid = screen->flow.Get()) paid->ShowHint();
    screen->Refresh();
  });
}

void CasualScreen::AskForSkip() {
  if (!flow || RewardedAds::Get().IsShowingRewardedAd()) return;
  engine::Handle<CasualScreen> self = this;
  RewardedAds::Get().ShowRewardedAd(kSkipPlacement, [self](RewardedAdResult result) {
    CasualScreen* screen = self.Get();
    if (screen == nullptr || result != RewardedAdResult::Rewarded) return;
    // Only while the mode is still on: the player may have left it while the video played.
    const engine::SceneObject* mode = screen->casualMode.Get();
    if (mode == nullptr || !mode->ActiveInHierarchy()) return;
    if (GameMangerSpecial* paid = screen->flow.Get()) paid->SkipLevel();
  });
}

void CasualScreen::Refresh() {
  const GameMangerSpecial* level = flow.Get();
  if (engine::ui::Button* hint = hintButton.Get()) hint->SetInteractable(level != nullptr && !level->isHintShow);
}

void CasualScreen::OnShowing() { Refresh(); }

void CasualScreen::OnHiding() {
  const engine::SceneObject* mode = casualMode.Get();
  if (mode == nullptr || !mode->ActiveInHierarchy()) return;
  leaving_ = true;
  if (Korb::Pintara::GameManager* game = Korb::Pintara::GameManager::Instance()) game->BackToClassicMode();
  leaving_ = false;
}

}  // namespace Korb::Casual
