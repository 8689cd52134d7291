#pragma once
// The scenes of the build, in build order.

namespace engine {
class SceneManager;
}

namespace app {

void RegisterScenes(engine::SceneManager& scenes);

}  // namespace app
