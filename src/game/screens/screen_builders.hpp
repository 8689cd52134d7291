#pragma once
// The builders of the classic game's screens, its header bar and its first-start cover; the game's
// Install calls each once (game/game_feature.cpp).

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
/// "game", on an object named "GameScreen": its counters, the board and its controls.
void BuildGameScreen(Korb::SceneParts& parts);
/// The header bar over every screen.
void BuildTopBar(Korb::SceneParts& parts);
/// "FakeLoading": a full-window cover, inactive until the game manager shows it.
void BuildLoadingCover(Korb::SceneParts& parts);

}  // namespace Korb::Pintara
