/*
 * Each showing draws one index, and that index picks the icon, the name and the game the button's
 * handler opens, so the three lists have to keep the same order. The rocking is an endless tween
 * keyed by the frame object's id: a showing starts it, unless there are no icons, and hiding kills
 * it by the same id.
 */
#include "extras/cross_promotion.hpp"

#include "analytics/orvo_analysis_manager.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/open_url.hpp"

namespace extras {

void CrossPromotion::Awake() {
  Popup::Awake();
  random_.seed(seed ? *seed : std::random_device{}());
}

void CrossPromotion::OnShowing(const Korb::EventPayload* /*inData*/) {
  engine::ui::Button* button = buttonClick.Get();
  // The button outlives a showing, so without this a tap would also open the games picked earlier.
  if (button != nullptr) button->onClick.RemoveAllListeners();
  if (gameIcons.empty()) return;
  // Both bounds are inclusive, hence the - 1: three icons give 0 to 2. An empty list has to return
  // first, since it would make the upper bound -1.
  std::uniform_int_distribution<int> pick(0, static_cast<int>(gameIcons.size()) - 1);
  index = pick(random_);
  const auto position = static_cast<std::size_t>(index);
  if (position < games.size() && position < gameNames.size()) {
    if (engine::ui::Image* icon = currentIcon.Get()) icon->SetSprite(gameIcons[position]);
    if (engine::ui::Label* name = gameText.Get()) name->SetText(gameNames[position]);
    if (button != nullptr) clickListener_ = button->onClick.AddListener(Id(), [this, position] { OpenGame(position); });
  }
  StartRocking();
}

void CrossPromotion::StartRocking() {
  engine::SceneObject* rocking = frame.Get();
  if (rocking == nullptr) return;
  engine::tween::Manager().KillAll(rocking->Id());
  rocking->SetLocalRotation({-kRockDegrees, 0.0f, 0.0f});
  engine::tween::Manager()
      .To(
          rocking->Id(), [rocking] { return rocking->LocalRotation(); },
          [rocking](const engine::Vec3& degrees) { rocking->SetLocalRotation(degrees); },
          engine::Vec3{0.0f, 0.0f, kRockDegrees}, kRockSeconds)
      .SetEase(engine::tween::Ease::InOutQuad)
      .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void CrossPromotion::OnHiding() {
  // The tween has no end of its own (-1 loops) and its callbacks hold a raw pointer to the frame.
  if (engine::SceneObject* rocking = frame.Get()) engine::tween::Manager().KillAll(rocking->Id());
  Popup::OnHiding();
}

void CrossPromotion::OpenGame(std::size_t position) {
  if (position >= games.size()) return;
  const PromotedGame& game = games[position];
  gameURL = game.storeLink;
  engine::OpenUrl(gameURL);
  // The analytics manager sends it once per game and installation ("CrossPromotion_<name>").
  if (auto* analytics = analytics::OrvoAnalysisManager::Instance()) analytics->CrossPromotion(game.analyticsName);
}

}  // namespace extras
