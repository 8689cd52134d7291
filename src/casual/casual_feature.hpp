#pragma once
// The casual free-draw mode as one piece of the game scene: its world (switched off until the mode
// is shown), its screen and completion popup, the home screen's entry with its progress bar, and
// the game manager's casual mode, reached through the game's seam. Install it after the classic
// game.

namespace Korb {
struct SceneParts;
}

namespace Korb::Casual {

void Install(Korb::SceneParts& parts);

}  // namespace Korb::Casual
