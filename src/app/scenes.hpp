#pragma once
// The scenes of the build, in build order: the first scene (the ads SDK's start and, on the first
// launch, the consent form), the start-up scene (the loading screen; the process-wide managers made
// over 2.5 s, on objects that survive scene loads; the game scene at 3 s) and the game scene. The
// program loads build index 0 and each scene hands on to the next, so every run goes through the
// whole sequence.

#include <string_view>

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace app {

inline constexpr std::string_view kFirstScene = "first";
inline constexpr std::string_view kStartupScene = "startup";
inline constexpr std::string_view kGameScene = "game";

/// Adds the three scenes to the build and resets the run's ad state (once per run, before any scene).
void RegisterScenes(engine::SceneManager& scenes);

/// For tests only (the end-to-end harness, when a scenario is not about the start): after
/// RegisterScenes, makes the start-up scene's managers at once, with the consent the consent service
/// kept, and loads the game scene directly, so a scenario starts where the sequence would have
/// ended, with the same managers. The program never calls it.
void StartAtGameScene(engine::Engine& engine);

}  // namespace app
