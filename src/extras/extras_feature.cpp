#include "extras/extras_feature.hpp"

#include "ads/ad_constants.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/ui_builder.hpp"
#include "extras/cross_promotion_view.hpp"
#include "extras/inapp_review_manager.hpp"
#include "extras/rating_prompts.hpp"
#include "game/screens/home_entries.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/screens/scene_parts.hpp"

namespace extras {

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
  Korb::Pintara::AddHomeEntry(parts, {"MoreGames", Korb::Theme::Icon::Play, "More games", "Other puzzles of ours", [] {
                                        if (!AdConstants::shouldDisplayCPMenu()) {
                                          engine::Log::Info("[CrossPromotion] The menu is switched off");
                                          return;
                                        }
                                        Korb::PopupOpeners::Get().ShowPopup(kCrossPromotionPopupId);
                                      }});
}

}  // namespace extras
