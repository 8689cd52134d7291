#pragma once
// The scenes of the build, in build order: the first scene (the consent step), the start-up scene
// (the process-wide managers, on objects that survive scene loads) and the game scene. The program
// loads build index 0 and each scene hands on to the next.

#include <string_view>

namespace engine {
class SceneManager;
}

namespace app {

inline constexpr std::string_view kFirstScene = "first";
inline constexpr std::string_view kStartupScene = "startup";
inline constexpr std::string_view kGameScene = "game";

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace app
