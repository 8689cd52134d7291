/*
 * Runs the two paid actions of the casual screen and returns the game to classic mode when the
 * screen closes. Both actions take the same path: check that the request makes sense, show a
 * rewarded video, then check again in the callback, since the game may have moved on meanwhile.
 * The callbacks reach the screen through a handle and look the level up afresh.
 */
#include "casual/ui/casual_screen.hpp"

#include "casual/flow/game_manger_special.hpp"
#include "casual/flow/line_creator.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/flow/game_manager.hpp"
#include "game/services/ads_facade.hpp"

namespace Korb::Casual {

using Korb::Pintara::RewardedAdResult;
using Korb::Pintara::RewardedAds;

namespace {

// Solved, the level waits for its panel: a skip now would skip the next level, unseen, and a hint
// would be a video watched for nothing.
bool LevelSolved(const GameMangerSpecial& flow) {
  const LineCreator* drawing = flow.lineCreator.Get();
  // With no drawing attached the level counts as unsolved.
  return drawing != nullptr && drawing->LevelFinished();
}

}  // namespace

void CasualScreen::AskForHint() {
  GameMangerSpecial* level = flow.Get();
  if (level == nullptr || level->isHintShow || LevelSolved(*level) || RewardedAds::Get().IsShowingRewardedAd()) return;
  // A handle, not a bare pointer: the screen may be gone when the video ends, and Get then gives
  // null.
  engine::Handle<CasualScreen> self = this;
  RewardedAds::Get().ShowRewardedAd(kHintPlacement, [self](RewardedAdResult result) {
    CasualScreen* screen = self.Get();
    if (screen == nullptr || result != RewardedAdResult::Rewarded) return;
    GameMangerSpecial* paid = screen->flow.Get();
    if (paid != nullptr && !LevelSolved(*paid)) paid->ShowHint();
    // Dims the button at once if the hint is now on the board.
    screen->Refresh();
  });
}

void CasualScreen::AskForSkip() {
  const GameMangerSpecial* level = flow.Get();
  if (level == nullptr || LevelSolved(*level) || RewardedAds::Get().IsShowingRewardedAd()) return;
  engine::Handle<CasualScreen> self = this;
  RewardedAds::Get().ShowRewardedAd(kSkipPlacement, [self](RewardedAdResult result) {
    CasualScreen* screen = self.Get();
    if (screen == nullptr || result != RewardedAdResult::Rewarded) return;
    // Only while the mode is still on: the player may have left it while the video played.
    const engine::SceneObject* mode = screen->casualMode.Get();
    if (mode == nullptr || !mode->ActiveInHierarchy()) return;
    GameMangerSpecial* paid = screen->flow.Get();
    if (paid != nullptr && !LevelSolved(*paid)) paid->SkipLevel();
  });
}

void CasualScreen::Refresh() {
  const GameMangerSpecial* level = flow.Get();
  if (engine::ui::Button* hint = hintButton.Get()) hint->SetInteractable(level != nullptr && !level->isHintShow);
}

void CasualScreen::OnShowing() { Refresh(); }

void CasualScreen::OnHiding() {
  const engine::SceneObject* mode = casualMode.Get();
  // If the mode is already off there is nothing left to switch back.
  if (mode == nullptr || !mode->ActiveInHierarchy()) return;
  // Raised just around the switch, so code running inside it can ask Leaving() and tell that the
  // screen began it.
  leaving_ = true;
  if (Korb::Pintara::GameManager* game = Korb::Pintara::GameManager::Instance()) game->BackToClassicMode();
  leaving_ = false;
}

}  // namespace Korb::Casual
