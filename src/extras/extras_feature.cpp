#include "extras/extras_feature.hpp"

#include "ads/ad_constants.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_builder.hpp"
#include "extras/cross_promotion_view.hpp"
#include "extras/inapp_review_manager.hpp"
#include "extras/rating_prompts.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/ui_ids.hpp"

namespace extras {
namespace {

namespace Theme = Korb::Theme;

void OpenMoreGames() {
  if (!AdConstants::shouldDisplayCPMenu()) {
    engine::Log::Info("[CrossPromotion] The menu is switched off");
    return;
  }
  Korb::PopupOpeners::Get().ShowPopup(kCrossPromotionPopupId);
}

// In the home screen's header row, after the gear and the share button, the same size and gap: the
// six mode tiles keep their three rows.
void AddMoreGamesButton(Korb::SceneParts& parts) {
  for (const engine::Handle<Korb::Screen>& screen : parts.screens.screens) {
    if (!screen || screen->id != Korb::ScreenIds::kMain) continue;
    engine::SceneObject* button = screen->Object().AddChild(Theme::MakeIconButton("MoreGames", Theme::Icon::Grid));
    constexpr float kStep = Theme::Size::kIconButton + Theme::Spacing::kM;
    engine::ui::Pin(engine::ui::RectOf(*button), {0, 1}, {Theme::Size::kIconButton, Theme::Size::kIconButton},
                    {Theme::Spacing::kL + 2 * kStep, -(Theme::Size::kTopBarHeight - Theme::Size::kIconButton) * 0.5f});
    button->GetComponent<engine::ui::Button>()->onClick.AddListener(screen->Id(), OpenMoreGames);
    return;
  }
  engine::Log::Error("[CrossPromotion] No home screen to put the More games button on");
}

}  // namespace

void Install(Korb::SceneParts& parts) {
  // The rating dialog and the review's waiting panel come and go under this layer, over the screens.
  engine::SceneObject* layer = parts.Add(Korb::ViewLayer::Popups, engine::ui::MakeRect("Rating"));
  engine::ui::Stretch(engine::ui::RectOf(*layer));
  auto& review = parts.managers.AddComponent<InappReviewManager>();
  review.panelLayer = layer;
  auto& prompts = parts.managers.AddComponent<RatingPrompts>();
  prompts.dialogLayer = layer;
  prompts.review = &review;

  BuildCrossPromotionPopup(parts);
  AddMoreGamesButton(parts);
}

}  // namespace extras
