/*
 * Runs the popup that follows a solved casual level, from opening it to acting on the player's
 * choice. OnShowing fills the counters and ranks, starts the tick and button tweens and prepares
 * the text that Share sends later; OnClosed then passes the choice to the line creator. The played
 * count is raised only at the end of OnShowing, so the steps before it add one themselves. Widgets
 * and callbacks go through handles that are checked at each use, so a missing widget skips its own
 * step and leaves the rest running.
 */
#include "casual/ui/casual_level_complete.hpp"

#include <fmt/format.h>

#include "casual/flow/game_manger_special.hpp"
#include "casual/flow/line_creator.hpp"
#include "core/services/platform_service_locators.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/flow/total_level_manager.hpp"
#include "game/rank/rank_manager.hpp"
#include "ui/popups/popup_service.hpp"

namespace Korb::Casual {
namespace {

using engine::tween::Ease;
using Korb::Pintara::RankManager;
using Korb::Pintara::TotalLevelManager;

// The tween is registered under the object's id, which is what lets KillAll stop it later. Both
// callbacks go through a handle, so an object destroyed midway is no longer written to. The tween
// is returned for the caller to add an ease or a completion step.
engine::tween::Tween<engine::Vec3>& ScaleTo(engine::SceneObject& object, float to, float seconds) {
  engine::Handle<engine::SceneObject> target = &object;
  return engine::tween::Manager().To(
      object.Id(), [target] { return target ? target->LocalScale() : engine::Vec3{}; },
      [target](const engine::Vec3& scale) {
        if (target) target->SetLocalScale(scale);
      },
      engine::Vec3{to, to, to}, seconds);
}

void SetText(const engine::Handle<engine::ui::Label>& label, std::string text) {
  if (engine::ui::Label* shown = label.Get()) shown->SetText(std::move(text));
}

int PlayedCount() {
  const TotalLevelManager* total = TotalLevelManager::Instance();
  return total != nullptr ? total->Get_LevelCount() : 0;
}

// Exists is asked first, so Instance is called only when there is a manager; callers must handle
// null.
RankManager* Ranks() { return RankManager::Exists() ? RankManager::Instance() : nullptr; }

}  // namespace

// Registers this popup as the one that shows casual rank-ups, so a rank check can reach
// ShowRankUpPopup. OnDestroy withdraws it, so the registration does not outlast the popup.
void CasualLevelComplete::Awake() {
  Popup::Awake();
  rankUps_.Provide(*this);
}

void CasualLevelComplete::OnDestroy() { rankUps_.Withdraw(); }

void CasualLevelComplete::ShowLevelComplete() {
  // The popup closes much later than this call returns, so the callback keeps a handle and does
  // nothing if this object has gone by then.
  engine::Handle<CasualLevelComplete> self = this;
  Korb::PopupOpeners::Get().ShowPopup(kPopupId, {}, [self](bool cancelled, const Korb::EventPayload* out) {
    if (CasualLevelComplete* popup = self.Get()) popup->OnClosed(cancelled, out);
  });
}

void CasualLevelComplete::OnShowing(const Korb::EventPayload* inData) {
  Popup::OnShowing(inData);
  if (engine::SceneObject* panel = levelComplete.Get()) panel->SetActive(true);
  // Must come before CheckRankUp, which may open this layer; in the other order a fresh rank-up
  // would be hidden at once.
  HideRankUpPopup();
  // This level is not in the stored count yet: with 41 played the label says 42. CheckRankUp adds
  // the same one.
  SetText(totalLevelText, fmt::format("TOTAL LEVELS {}", PlayedCount() + 1));
  const int position = GameMangerSpecial::StoredLevel();
  SetText(levelProgressionText, fmt::format("COMPLETED LEVELS {}", position));
  CheckRankUp();
  ShowTick();
  FadeButtonNext();
  if (FillBarController* bar = fillBarController.Get()) bar->FillBarCompletedLevels();
  // Kept after the label and the rank check, which both add one to the stored count; raised
  // earlier, this level would be counted twice there.
  if (TotalLevelManager* total = TotalLevelManager::Instance()) total->Set_LevelCount();

  const RankManager* ranks = Ranks();
  const std::string rank = ranks != nullptr ? ranks->RankName(ranks->CurrentRank()) : std::string();
  shareText_ = fmt::format("I drew my way through casual level {} of Lumora!{}", position,
                           rank.empty() ? "" : " My IQ rank: " + rank);
}

void CasualLevelComplete::OnClosed(bool cancelled, const Korb::EventPayload* outData) {
  // A missing or empty payload leaves `action` null, which leads to the classic game below, like
  // any action other than "next_level".
  const std::string* action = outData != nullptr && !outData->empty() ? (*outData)[0].Get<std::string>() : nullptr;
  LineCreator* creator = lineCreator.Get();
  if (creator == nullptr) return;
  if (!cancelled && action != nullptr && *action == "next_level") {
    creator->CasualNextLevel();
  } else {
    // Classic, or the back key: the player goes back to where the casual level was offered.
    creator->GotoClassicLevel();
  }
}

// Hides only a popup that is open or opening, but resets the tick in any state.
void CasualLevelComplete::HideLevelComplete() {
  if (GetState() == State::Shown || GetState() == State::Showing) Hide(false);
  ResetTick();
}

void CasualLevelComplete::ShowRankUpPopup() {
  if (engine::SceneObject* layer = rankUpPopup.Get()) layer->SetActive(true);
}

void CasualLevelComplete::HideRankUpPopup() {
  if (engine::SceneObject* layer = rankUpPopup.Get()) layer->SetActive(false);
}

void CasualLevelComplete::HideButtond() {
  for (const auto& button : {nextLevelButton, shareButton, classicButton}) {
    if (engine::ui::Button* shown = button.Get()) {
      // A grow tween still running would write its own scale over the zero set next, so it is
      // stopped first.
      engine::tween::Manager().KillAll(shown->Object().Id());
      shown->Object().SetLocalScale({0.0f, 0.0f, 1.0f});
    }
  }
}

// The labels are filled before the check, so they show the rank the player held on arriving here.
void CasualLevelComplete::CheckRankUp() {
  ShowIQs();
  if (RankManager* ranks = Ranks()) ranks->_CheckForRankChange(PlayedCount() + 1);
}

// Without a rank manager the images and labels keep what they had. The last label gives the next
// rank's level number, so 50 reads "Beat 50 Levels".
void CasualLevelComplete::ShowIQs() {
  const RankManager* ranks = Ranks();
  if (ranks == nullptr) return;
  const int a = ranks->CurrentRank();
  const int b = ranks->NextRank(a);
  if (engine::ui::Image* image = iQImage.Get()) image->SetSprite(ranks->RankSprite(a));
  SetText(iQText, ranks->RankName(a));
  if (engine::ui::Image* image = NextIQImage.Get()) image->SetSprite(ranks->RankSprite(b));
  SetText(NextIQText, fmt::format("Beat {} Levels", ranks->RankLevelNumber(b)));
}

void CasualLevelComplete::ShowTick() {
  engine::ui::Image* mark = tick.Get();
  if (mark == nullptr) return;
  engine::tween::Manager().KillAll(mark->Object().Id());
  mark->Object().SetLocalScale({0.0f, 0.0f, 1.0f});
  // OutBack carries the scale slightly past 1 before it settles, which gives the tick its pop.
  ScaleTo(mark->Object(), 1.0f, TickDuration).SetEase(Ease::OutBack);
}

void CasualLevelComplete::ResetTick() {
  if (engine::ui::Image* mark = tick.Get()) {
    engine::tween::Manager().KillAll(mark->Object().Id());
    mark->Object().SetLocalScale({0.0f, 0.0f, 1.0f});
  }
}

// HideButtond first brings the buttons to zero scale, so each showing grows them from nothing.
// They refuse taps while growing, so a quick tap cannot close the popup early.
void CasualLevelComplete::FadeButtonNext() {
  HideButtond();
  for (const auto& button : {nextLevelButton, shareButton, classicButton}) {
    engine::ui::Button* shown = button.Get();
    if (shown == nullptr) continue;
    shown->SetInteractable(false);
    auto& grow = ScaleTo(shown->Object(), 1.0f, ButtonGrowDuration).SetEase(Ease::Linear);
    // The three tweens last equally long, so one completion callback is enough to switch all the
    // buttons on together.
    if (button == nextLevelButton) {
      engine::Handle<CasualLevelComplete> self = this;
      grow.OnComplete([self] {
        if (CasualLevelComplete* popup = self.Get()) popup->InterActableButtons();
      });
    }
  }
  // Without a Next button no tween carries the callback, and the other two would stay switched
  // off.
  if (!nextLevelButton) InterActableButtons();
}

void CasualLevelComplete::InterActableButtons() {
  for (const auto& button : {nextLevelButton, shareButton, classicButton}) {
    if (engine::ui::Button* shown = button.Get()) shown->SetInteractable(true);
  }
}

// Sends the text made in OnShowing, so the popup must have been shown first. A missing toast loses
// only the message, since the share has already run by then; a share that succeeds without a
// notice shows nothing.
void CasualLevelComplete::Share() {
  const platform::ShareResult result = Korb::ShareSheets::Get().Share(shareText_);
  Korb::ToastNotice* toast = notice.Get();
  if (toast == nullptr) return;
  if (!result.shared) {
    toast->Show("Sharing is not available here");
  } else if (!result.notice.empty()) {
    toast->Show(result.notice);
  }
}

}  // namespace Korb::Casual
