#pragma once
// The classic game as one piece of the game scene: the managers every later feature leans on (the
// game's event bus, the save file, the count of levels played, sound and vibration), the game flow
// with the shipped packs, the ranks, the shapes, and its views — the home screen, the bundles, a
// pack's level list, the board, the shapes screen, the header bar, the level-complete, rank and
// settings popups and the first-start cover. Install it before any other feature.

namespace Korb {
struct SceneParts;
}

namespace Korb::Pintara {

void Install(Korb::SceneParts& parts);

}  // namespace Korb::Pintara
