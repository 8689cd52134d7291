#pragma once
// The headless demo: taps the placeholder scene's button a few times and prints what happened, so
// a machine without a display still shows the game's loop, input and text working.

namespace engine {
class Engine;
}
namespace platform {
class HeadlessBackend;
}

namespace app {

void InstallHeadlessDemo(engine::Engine& engine, platform::HeadlessBackend& backend);

}  // namespace app
