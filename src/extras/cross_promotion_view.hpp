#pragma once
// The "More games" panel: Popup_cross_promotion/Panel/{Title, Frame/Icon, Name, Caption, Open, Close}.

namespace Korb {
struct SceneParts;
}

namespace extras {

void BuildCrossPromotionPopup(Korb::SceneParts& parts);

}  // namespace extras
