#pragma once
// The builders of the game's menu screens and header bar; the game scene calls each once, in
// drawing order (see app/game_scene.cpp).

namespace Korb {
struct SceneParts;
}

namespace Korb::Pintara {

/// "main": the home screen with its mode entries, the level card, the streak labels, the settings
/// gear and the slot of the rank badge ("RankSlot").
void BuildMainScreen(Korb::SceneParts& parts);
/// "bundles": one bundle of packs at a time.
void BuildBundlesScreen(Korb::SceneParts& parts);
/// "pack_levels": the level list of a pack.
void BuildLevelListScreen(Korb::SceneParts& parts);
/// The header bar over every screen (call it after the screens, so it draws over them).
void BuildTopBar(Korb::SceneParts& parts);

}  // namespace Korb::Pintara
