#pragma once
// The headless demo: plays the level the game starts on (level 1 of the main pack on a first start)
// along its solution, one pointer event per frame, and prints what it did, so a machine without a
// display still shows the game working. A first level the game refuses to start (see
// CheckPlayableLevel) is a failure the demo reports rather than plays around: it says why on
// standard error and ends the run.

#include <memory>

namespace engine {
class Engine;
}
namespace platform {
class HeadlessBackend;
}

namespace app {

struct HeadlessDemoResult {
  bool failed = false;  // the demo could not play the first level; the program exits non-zero
};

[[nodiscard]] std::shared_ptr<const HeadlessDemoResult> InstallHeadlessDemo(engine::Engine& engine,
                                                                            platform::HeadlessBackend& backend);

}  // namespace app
