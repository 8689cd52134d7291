#pragma once
// Builds the popup "level_complete" under the canvas and lists it with the popup manager: the
// result, the counters, the rank and the next one, the gift progress with its box, and the staged
// buttons (share, replay, next or back to the menu). Everything it shows comes from the theme.
//
// Objects a player (or a test) taps, by path:
//   Canvas/LevelCompletePopup/Panel/Buttons/Next, .../Replay, .../Share, .../Menu

namespace Korb {
struct SceneParts;
}

namespace Korb::Pintara {

void BuildLevelCompletePopup(Korb::SceneParts& parts);

}  // namespace Korb::Pintara
