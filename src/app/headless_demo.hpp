#pragma once
// The headless demo: plays the first level on the board along its solution, one pointer event per
// frame, and prints what it did, so a machine without a display still shows the game working.

namespace engine {
class Engine;
}
namespace platform {
class HeadlessBackend;
}

namespace app {

void InstallHeadlessDemo(engine::Engine& engine, platform::HeadlessBackend& backend);

}  // namespace app
