#pragma once
// The casual mode's world, switched off until the mode is shown: "CasualMode" (its root) holds the
// camera with its fit, the backdrop over everything it shows, the playfield's box the camera fits,
// the board boundary, the level's container, the lines' container, the glow and the guides, with
// the level flow and the drawing controller on the root.

#include <memory>

#include "casual/level/level_manager.hpp"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Korb::Casual {

class GameMangerSpecial;
class LineCreator;
class CameraScript;

struct CasualWorld {
  engine::SceneObject* root = nullptr;
  GameMangerSpecial* flow = nullptr;
  LineCreator* lineCreator = nullptr;
  CameraScript* camera = nullptr;
};

/// Adds the world to `scene`, switched off.
CasualWorld BuildCasualWorld(engine::Scene& scene, std::shared_ptr<const LevelManager> levels);

}  // namespace Korb::Casual
