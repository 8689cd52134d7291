#pragma once
// The peripheral features' part of the game scene: the rating prompts (the board's moment, the
// five-star dialog, the in-app review and its waiting panel) and the "More games" panel of
// cross-promotion, with its button on the home screen.

namespace Korb {
struct SceneParts;
}

namespace extras {

inline constexpr const char* kCrossPromotionPopupId = "cross_promotion";

void Install(Korb::SceneParts& parts);

}  // namespace extras
