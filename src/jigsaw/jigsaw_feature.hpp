#pragma once
// The jigsaw reward's one entry: its managers, screen, popups, pictures, the header bar's titles of
// its levels and its entry on the home screen. The game scene calls it after the classic game's.

namespace Korb {
struct SceneParts;
}

namespace Korb::Pintara::Jigsaw {

void Install(Korb::SceneParts& parts);

}  // namespace Korb::Pintara::Jigsaw
