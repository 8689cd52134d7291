#pragma once
// The start-up scene between the consent step and the game: its loading screen (the background, the
// logo, "LOADING" and a progress bar, "Canvas/Loading/...") and the Loading driver with its
// SingletonManager, which creates `managers` (templates of the process-wide managers, which keep
// themselves across scene loads) spread over 2.5 s, before `nextScene` loads at 3 s.

#include <string>
#include <vector>

#include "engine/core/template.hpp"

namespace engine {
class Scene;
}

namespace extras {

void BuildStartupScene(engine::Scene& scene, std::vector<engine::Template> managers, std::string nextScene);

}  // namespace extras
