/*
 * Fills the result popup from its payload and stages what then moves on it. OnShowing passes the
 * payload to Fill, which reads it, clears what an earlier show left behind, writes texts and rank,
 * and starts the button routine and, for a new gift, the gift routine. The buttons then follow a
 * chain of tween completions: share and replay grow, FadeButtonNext grows the way on, and
 * InterActableButtons ends the chain. ResetUI must run before a new fill, because it stops the two
 * routines through their stored handles.
 */
#include "game/popups/level_complete_popup.hpp"

#include <cmath>

#include <fmt/format.h>

#include "core/services/feedback_services.hpp"
#include "core/services/platform_service_locators.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/total_level_manager.hpp"
#include "game/rank/rank_manager.hpp"
#include "game/services/analytics_facade.hpp"
#include "ui/animation/ui_animation.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {
namespace {

using engine::tween::Ease;

// The payload's items, checked for their exact types before anything is filled.
struct Result {
  bool isLast = false;
  int moves = 0;
  bool earned = false;
  bool isNew = false;
  bool gift = false;
  int lastPlus1 = 0;
  int levelNumber = 0;
  int period = 0;
};

template <typename T>
const T& Item(const Korb::EventPayload& data, std::size_t index, const char* name) {
  // An index past the end and an item of another type both end as null, so both throw the same
  // error.
  const T* value = index < data.size() ? data[index].Get<T>() : nullptr;
  if (value == nullptr)
    throw std::invalid_argument(fmt::format("item {} ({}) is missing or of another type", index, name));
  return *value;
}

// Throws at the first bad item. Fill calls this before it resets or writes anything, so a bad
// payload never leaves a half-filled result. Items 2 and 4 are not needed here and are not
// checked.
Result Read(const Korb::EventPayload& data) {
  Result r;
  r.isLast = Item<bool>(data, 0, "isLast");
  r.moves = Item<int>(data, 1, "moves");
  r.earned = Item<bool>(data, 3, "earned");
  r.isNew = Item<bool>(data, 5, "isNew");
  r.gift = Item<bool>(data, 6, "gift");
  r.lastPlus1 = Item<int>(data, 7, "lastPlus1");
  r.levelNumber = Item<int>(data, 8, "levelNumber");
  r.period = Item<int>(data, 9, "period");
  return r;
}

// Turns a 0 to 1 colour channel into 0 to 255 for the colour tag. For example 0.5 gives 127.5,
// rounds to 128 and prints as 80 in hex. The clamp keeps the result within the tag's two hex
// digits.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// The tween is registered under the object's Id, which is the key the KillAll calls in this class
// use to cancel it. Getter and setter go through a handle, so a tween that outlives its object
// reads zero and writes nothing.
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

// UIAnimations and manager tweens are stopped by separate calls, and both are needed before the
// object's scale or alpha can be set without something writing over it.
void StopAnimations(engine::SceneObject& object) {
  UIAnimation::DestroyAllAnimations(object);
  engine::tween::Manager().KillAll(object.Id());
}

int PlayedCount() {
  const TotalLevelManager* total = TotalLevelManager::Instance();
  return total != nullptr ? total->Get_LevelCount() : 0;
}

}  // namespace

// Fill starts the button stages as its last step, so after an exception nothing would enable the
// buttons. The handler therefore makes them ready at once instead of letting the exception leave
// the show.
void LevelCompletePopup::OnShowing(const Korb::EventPayload* inData) {
  Popup::OnShowing(inData);
  try {
    if (inData == nullptr) throw std::invalid_argument("there is no payload");
    Fill(*inData);
  } catch (const std::exception& e) {
    engine::Log::Error("[LevelCompletePopup] Cannot show the result: {}", e.what());
    ButtonsReadyNow();
  }
}

void LevelCompletePopup::Fill(const Korb::EventPayload& data) {
  const Result r = Read(data);
  ResetUI();
  ResetAlpha();
  // The buttons stay deaf to taps while they grow; InterActableButtons turns them on when the
  // chain ends.
  for (const auto& button : {nextLevelButton, replayButton, shareButton, backToMenuButton}) {
    if (engine::ui::Button* shown = button.Get()) shown->SetInteractable(false);
  }
  SetText(numMovesText,
          fmt::format("You completed the level in <color=#{:02X}{:02X}{:02X}>{}</color> moves!",
                      Channel(numMovesColor.r), Channel(numMovesColor.g), Channel(numMovesColor.b), r.moves));
  // Next and back lie on the same spot in the row, so exactly one is active. WayOn later reads
  // these flags to pick the button to grow, so they must be set before the button routine starts.
  if (engine::ui::Button* next = nextLevelButton.Get()) next->Object().SetActive(!r.isLast);
  if (engine::ui::Button* back = backToMenuButton.Get()) back->Object().SetActive(r.isLast);

  // Gifts switched off (a period of 0) leave the bar empty rather than divide by nothing.
  const bool gifts = r.period > 0;
  // With a period of 25, lastPlus1 7 and levelNumber 8 move the bar from 7 to 8. With lastPlus1
  // 24, levelNumber 25 and a gift, the bar runs from 24 to 25; the plain remainder would be 0 and
  // would empty the bar just when it should be full.
  const int before = gifts ? r.lastPlus1 % r.period : 0;
  const int after = gifts ? (r.gift ? r.period : r.levelNumber % r.period) : 0;

  // The count already holds this solve: a level is counted as played when first solved.
  SetText(totalLevelText, fmt::format("TOTAL LEVELS {}", PlayedCount()));
  const GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
  // LevelIndex counts from 0, so the label adds 1. Without an active level the index falls back to
  // 0 and the label shows 1.
  const int levelIndex = game != nullptr && game->ActiveLevelData != nullptr ? game->ActiveLevelData->LevelIndex : 0;
  SetText(levelProgressionText, fmt::format("COMPLETED LEVELS {}", levelIndex + 1));
  if (r.isLast) engine::Preferences::SetInt("DailyPuzzlePlayed", 1);

  // The share text below reads the current rank after this call, so it sees whatever the rank
  // check has settled.
  CheckRankUp();
  ShowStar(r.earned);
  const RankManager* ranks = RankManager::Exists() ? RankManager::Instance() : nullptr;
  const std::string rankName = ranks != nullptr ? ranks->RankName(ranks->CurrentRank()) : std::string();
  shareText_ = fmt::format("I solved level {} of Lumora in {} moves!{}", r.levelNumber, r.moves,
                           rankName.empty() ? "" : " My IQ rank: " + rankName);

  Korb::ProgressBar* bar = giftProgressBar.Get();
  // The divisor becomes 1 when gifts are off, and both counts are 0 then, so the bar's fractions
  // come out as 0.
  const float period = gifts ? static_cast<float>(r.period) : 1.0f;
  if (r.isNew) {
    SetText(giftProgressText, fmt::format("{} / {}", after, r.period));
    // An earned star starts at animDuration and grows for 0.25 s, so the bar begins a quarter
    // second after the star is done. Without a star it begins a quarter second after the popup has
    // opened.
    const float startDelay = (r.earned ? StarEarnedAnimDuration : 0.0f) + animDuration + 0.25f;
    if (bar != nullptr) {
      bar->SetProgressAnimated(static_cast<float>(before) / period, static_cast<float>(after) / period,
                               GiftProgressAnimDuration, startDelay);
    }
    if (r.gift) {
      // The box waits for the bar's own 0.05 s run and a further 0.25 s, so the player sees the
      // bar full before the gift opens.
      giveGiftAnimRoutine = StartRoutine(PlayGiftAwardedAnimation(startDelay + GiftProgressAnimDuration + 0.25f));
    }
  } else {
    SetText(giftProgressText, fmt::format("{} / {}", before, r.period));
    if (bar != nullptr) bar->SetProgress(static_cast<float>(before) / period);
  }
  buttonsRoutine_ = StartRoutine(FadeButtonReplay());
}

// The routines are stopped first: one still suspended could otherwise resume later and show the
// gift layer or grow buttons over the new result. Their handles are cleared so that they no longer
// name a stopped routine.
void LevelCompletePopup::ResetUI() {
  StopRoutine(giveGiftAnimRoutine);
  giveGiftAnimRoutine = {};
  StopRoutine(buttonsRoutine_);
  buttonsRoutine_ = {};
  if (Korb::GiftBox* box = giftBox.Get()) {
    box->ResetUI();  // stops its own opening too
  }
  giftBoxAnimRoutine = {};
  for (const auto& group : {starEarnedImage, giftAnimBkgFade, giftAnimContainer}) {
    if (engine::ui::CanvasGroup* shown = group.Get()) StopAnimations(shown->Object());
  }
  // A popup closed in the middle of the gift's opening left the gift layer up: take it down.
  if (engine::ui::CanvasGroup* layer = giftAnimContainer.Get()) {
    layer->Object().SetActive(false);
    // An interrupted fade-out can leave the alpha anywhere between 0 and 1, which would make the
    // next opening faint.
    layer->alpha = 1.0f;
  }
}

// The badge and name are written from the rank as it stands before the check, and the next rank's
// target is filled from the same state. Without a rank manager the card is left as it was.
void LevelCompletePopup::CheckRankUp() {
  RankManager* ranks = RankManager::Exists() ? RankManager::Instance() : nullptr;
  if (ranks == nullptr) return;
  const int rank = ranks->CurrentRank();
  SetText(IQs_Text, ranks->RankName(rank));
  if (engine::ui::Image* image = IQImage.Get()) image->SetSprite(ranks->RankSprite(rank));
  ShowNextIQImage();
  // Only the solve that raised the count reaches a milestone: a replay at 40 levels is no second rank-up.
  const GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr;
  if (game != nullptr && game->LastSolveWasFirstPlay()) ranks->_CheckForRankChange(PlayedCount());
}

void LevelCompletePopup::ShowNextIQImage() {
  const RankManager* ranks = RankManager::Exists() ? RankManager::Instance() : nullptr;
  if (ranks == nullptr) return;
  const int next = ranks->NextRank(ranks->CurrentRank());
  if (engine::ui::Image* image = NextIQImage.Get()) image->SetSprite(ranks->RankSprite(next));
  SetText(NextIQText, fmt::format("Beat {} Levels", ranks->RankLevelNumber(next)));
}

void LevelCompletePopup::ShowStar(bool earned) {
  engine::ui::CanvasGroup* star = starEarnedImage.Get();
  if (star == nullptr) return;
  engine::SceneObject& object = star->Object();
  if (!earned) {
    star->alpha = 0.25f;  // the star this solve missed, greyed
    object.SetLocalScale(engine::Vec3{1.0f, 1.0f, 1.0f});
    return;
  }
  star->alpha = 1.0f;
  // The star starts at zero size, so it stays out of sight during the delay before its animations
  // begin.
  object.SetLocalScale(engine::Vec3{0.0f, 0.0f, 1.0f});
  auto* rect = object.GetComponent<engine::ui::LayoutRect>();
  if (rect == nullptr) return;
  // Width and height are animated separately but share duration, delay and curve, so the star
  // keeps its shape. With the default curve it swells to 1.25 at 60% of the time and settles at 1.
  // The delay of animDuration holds it back until the popup's opening is over.
  for (UIAnimation* grow : {UIAnimation::ScaleX(*rect, 0.0f, 1.0f, StarEarnedAnimDuration),
                            UIAnimation::ScaleY(*rect, 0.0f, 1.0f, StarEarnedAnimDuration)}) {
    grow->style = UIAnimation::Style::Custom;
    grow->animationCurve = starEarnedAnimCurve;
    grow->startDelay = animDuration;
    grow->Play();
  }
}

// The tick pops in while this waits. Share and replay start together at 1.5 s and end at 1.75 s,
// and the way on ends at about 2 s. Both carry the same next step, so the chain goes on even when
// one of the two buttons is absent.
engine::Routine LevelCompletePopup::FadeButtonReplay() {
  ShowTick();
  co_await engine::WaitForSeconds{ButtonsDelay};
  GrowButton(shareButton.Get(), &LevelCompletePopup::FadeButtonNext);
  GrowButton(replayButton.Get(), &LevelCompletePopup::FadeButtonNext);
}

// Grows a button to full size and then calls the given member function. The completion goes
// through a handle, so a popup destroyed during the growth ends the chain quietly. A null button
// does nothing, and its next step is not called.
void LevelCompletePopup::GrowButton(engine::ui::Button* button, void (LevelCompletePopup::*then)()) {
  if (button == nullptr) return;
  engine::Handle<LevelCompletePopup> self = this;
  ScaleTo(button->Object(), 1.0f, ButtonGrowDuration).SetEase(Ease::Linear).OnComplete([self, then] {
    if (LevelCompletePopup* popup = self.Get()) (popup->*then)();
  });
}

// Picks the active one of next and back, preferring next. If neither is active it returns next,
// which may be null, so callers must check.
engine::ui::Button* LevelCompletePopup::WayOn() const {
  engine::ui::Button* next = nextLevelButton.Get();
  if (next != nullptr && next->Object().ActiveSelf()) return next;
  engine::ui::Button* back = backToMenuButton.Get();
  return back != nullptr && back->Object().ActiveSelf() ? back : next;
}

void LevelCompletePopup::FadeButtonNext() {
  engine::ui::Button* wayOn = WayOn();
  // With no way on to grow, the last stage runs at once, so share and replay still become
  // tappable.
  if (wayOn == nullptr) {
    InterActableButtons();
    return;
  }
  // Share and replay both end here; the second call restarts the same growth, to the same end.
  engine::tween::Manager().KillAll(wayOn->Object().Id());
  GrowButton(wayOn, &LevelCompletePopup::InterActableButtons);
}

void LevelCompletePopup::InterActableButtons() {
  for (const auto& button : {nextLevelButton, replayButton, shareButton, backToMenuButton}) {
    if (engine::ui::Button* shown = button.Get()) shown->SetInteractable(true);
  }
}

// ResetAlpha may have shrunk the buttons to nothing and a growth may still be running, so tweens
// are killed before full size is set; a live tween would overwrite it.
void LevelCompletePopup::ButtonsReadyNow() {
  for (const auto& button : {nextLevelButton, replayButton, shareButton, backToMenuButton}) {
    if (engine::ui::Button* shown = button.Get()) {
      engine::tween::Manager().KillAll(shown->Object().Id());
      shown->Object().SetLocalScale(engine::Vec3{1.0f, 1.0f, 1.0f});
    }
  }
  InterActableButtons();
}

void LevelCompletePopup::ShowTick() {
  engine::ui::Image* mark = tick.Get();
  if (mark == nullptr) return;
  engine::tween::Manager().KillAll(mark->Object().Id());
  // OutBack carries the tick a little past full size and back, which gives the pop.
  ScaleTo(mark->Object(), 1.0f, 1.0f).SetEase(Ease::OutBack);
}

void LevelCompletePopup::ResetTick() {
  if (engine::ui::Image* mark = tick.Get()) {
    // A growth still running would scale the tick up again after the reset, so it is killed first.
    engine::tween::Manager().KillAll(mark->Object().Id());
    mark->Object().SetLocalScale(engine::Vec3{0.0f, 0.0f, 1.0f});
  }
}

void LevelCompletePopup::Check_For_Tick() {
  if (!Korb::Reachability::Get().IsInternetReachable()) ShowTick();
}

// Hides the buttons and the tick by scale, not by alpha. They stay invisible until GrowButton,
// ShowTick or ButtonsReadyNow scales them up again.
void LevelCompletePopup::ResetAlpha() {
  for (const auto& button : {replayButton, nextLevelButton, shareButton, backToMenuButton}) {
    if (engine::ui::Button* shown = button.Get()) {
      engine::tween::Manager().KillAll(shown->Object().Id());
      shown->Object().SetLocalScale(engine::Vec3{0.0f, 0.0f, 1.0f});
    }
  }
  ResetTick();
}

void LevelCompletePopup::ContainerAnimation() {
  if (engine::ui::LayoutRect* content = container.Get()) {
    ScaleTo(content->Object(), 1.0f, 0.5f).SetEase(Ease::Linear);
  }
}

void LevelCompletePopup::GiftReward() {
  if (PlayedCount() % 5 != 0) return;
  Korb::SoundPlayers::Get().Play("gift-awarded");
  Korb::PopupOpeners::Get().ShowPopup(Korb::PopupIds::kGiftPopup);
}

void LevelCompletePopup::Share() {
  // The event is sent before the share sheet answers, so it counts taps on share whether or not
  // the sharing succeeds.
  GameAnalytics::Get().Share();
  const platform::ShareResult result = Korb::ShareSheets::Get().Share(shareText_);
  Korb::ToastNotice* toast = notice.Get();
  if (toast == nullptr) return;
  // A failed share gets a fixed message, a successful one shows the platform's notice if there is
  // one, and otherwise nothing appears.
  if (!result.shared) {
    toast->Show("Sharing is not available here");
  } else if (!result.notice.empty()) {
    toast->Show(result.notice);
  }
}

// Plays the whole gift sequence: wait, sound, move the box into the layer, darken, open, hold for
// a second, fade out. It can be stopped at any of its waits, which is why ResetUI also takes the
// layer down. Without a box or a layer it ends after the sound.
engine::Routine LevelCompletePopup::PlayGiftAwardedAnimation(float startDelay) {
  co_await engine::WaitForSeconds{startDelay};
  Korb::SoundPlayers::Get().Play("gift-awarded");
  Korb::GiftBox* box = giftBox.Get();
  engine::ui::CanvasGroup* layer = giftAnimContainer.Get();
  if (box == nullptr || layer == nullptr) {
    giveGiftAnimRoutine = {};
    co_return;
  }
  // The box moves into the gift layer where it is on screen, then flies to the layer's centre.
  engine::ui::LayoutRect* boxRect = box->RectT();
  auto* layerRect = layer->Object().GetComponent<engine::ui::LayoutRect>();
  engine::ui::Vec2 local;
  // The box's screen centre must be converted before SetParent, since its position is measured
  // from its parent and would mean another place afterwards. If the conversion fails, the box
  // keeps its old offset within the new parent.
  const bool placed =
      boxRect != nullptr && layerRect != nullptr && layerRect->ScreenPointToLocalPoint(boxRect->ScreenCenter(), local);
  box->Object().SetParent(&layer->Object());
  if (placed) boxRect->SetAnchoredPosition(local);
  layer->Object().SetActive(true);
  if (engine::ui::CanvasGroup* dim = giftAnimBkgFade.Get()) {
    UIAnimation* fade = UIAnimation::Alpha(*dim, 0.0f, 1.0f, 0.5f);
    fade->startOnFirstFrame = true;
    fade->Play();
  }
  // The handle is kept in a member while the box opens and cleared once the wait is over, so it
  // does not name a finished routine.
  giftBoxAnimRoutine = box->StartOpening();
  co_await engine::WaitForRoutine{giftBoxAnimRoutine};
  giftBoxAnimRoutine = {};
  co_await engine::WaitForSeconds{1.0f};
  UIAnimation* out = UIAnimation::Alpha(*layer, 1.0f, 0.0f, 0.5f);
  out->Play();
  // The layer could disappear while the routine is suspended, so from here on it is looked up
  // again through a handle. The wait ends when the fade has stopped, was removed, or its layer is
  // gone.
  engine::Handle<engine::ui::CanvasGroup> layerHandle = layer;
  co_await engine::WaitUntil{[layerHandle] {
    engine::ui::CanvasGroup* group = layerHandle.Get();
    const UIAnimation* fade =
        group != nullptr ? UIAnimation::GetAnimation(group->Object(), UIAnimation::Type::Alpha) : nullptr;
    return fade == nullptr || !fade->IsPlaying();
  }};
  // The faded layer is hidden before its alpha goes back to 1, which leaves it ready to appear at
  // full strength for the next gift.
  if (engine::ui::CanvasGroup* group = layerHandle.Get()) {
    group->Object().SetActive(false);
    group->alpha = 1.0f;
  }
  giveGiftAnimRoutine = {};
}

}  // namespace Korb::Pintara
