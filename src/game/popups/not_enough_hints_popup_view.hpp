#pragma once
// The view of the popup "not_enough_hints" (not_enough_hints_popup.hpp): the empty bulb with the
// balance on it (the game manager's second hint label), a line on what to do, the video button
// (primary), the daily reward button and a line for what went wrong with a video.

namespace Korb {
struct SceneParts;
}

namespace Korb::Pintara {

void BuildNotEnoughHintsPopup(Korb::SceneParts& parts);

}  // namespace Korb::Pintara
