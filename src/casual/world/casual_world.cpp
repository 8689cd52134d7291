/*
 * Assembles the casual mode's object tree under one inactive root and wires its components
 * together. The tree comes first, camera, playfield and containers, because the level flow and the
 * line creator are then handed pointers into it. Those two also point at each other, so both are
 * added before either is filled in. The returned struct holds plain pointers to objects that the
 * scene has taken over.
 */
#include "casual/world/casual_world.hpp"

#include "casual/flow/game_manger_special.hpp"
#include "casual/flow/line_creator.hpp"
#include "casual/level/level_builder.hpp"
#include "casual/world/camera_script.hpp"
#include "casual/world/casual_art.hpp"
#include "casual/world/casual_mode.hpp"
#include "casual/world/glow_burst.hpp"
#include "engine/core/scene.hpp"
#include "engine/world2d/camera2d.hpp"
#include "engine/world2d/sprite_renderer.hpp"
#include "engine/world2d/world_builder.hpp"

namespace Korb::Casual {

namespace w2 = engine::world2d;
using engine::SceneObject;

CasualWorld BuildCasualWorld(engine::Scene& scene, std::shared_ptr<const LevelManager> levels) {
  auto made = w2::MakeWorldObject("CasualMode");
  made->AddComponent<CasualMode>();
  // Switched off before it joins the scene, so the root is not active there while its parts are
  // still unwired.
  made->SetActive(false);
  SceneObject* root = scene.AddRoot(std::move(made));

  CasualWorld world;
  world.root = root;
  SceneObject* cameraObject =
      root->AddChild(w2::MakeCamera("Main Camera", 8.0f, w2::Camera2D::kDefaultOrder, {0, 0, -10}));
  auto& camera = cameraObject->AddComponent<CameraScript>();
  world.camera = &camera;
  SceneObject* backdrop = root->AddChild(
      w2::MakeSprite("Backdrop", {}, {40, 40}, CasualColors::kBackdrop, nullptr, CasualSorting::kBackdrop));
  camera.backdrop = backdrop->GetComponent<w2::SpriteRenderer>();
  // Drawn clear: only its box matters, to the camera's fit.
  SceneObject* playfield =
      root->AddChild(w2::MakeSprite("Playfield", {}, {9, 9}, {0, 0, 0, 0}, nullptr, CasualSorting::kGround));
  // The camera and the flow are given this same renderer, so the box that is fitted and the box
  // the flow works with cannot drift apart.
  camera.boundry = playfield->GetComponent<w2::SpriteRenderer>();

  SceneObject* boundary = root->AddChild(w2::MakeWorldObject("BoardBoundry"));
  // Off by its own switch as well as the root's: showing the mode does not turn it on, it has to
  // be activated itself.
  boundary->SetActive(false);
  SceneObject* levelContainer = root->AddChild(w2::MakeWorldObject("Levels"));
  SceneObject* lines = root->AddChild(w2::MakeWorldObject("Lines"));
  SceneObject* guides = root->AddChild(w2::MakeWorldObject("Guides"));
  SceneObject* effects = root->AddChild(w2::MakeWorldObject("Effects"));
  auto& burst = effects->AddComponent<GlowBurst>();
  burst.SetSortingOrder(CasualSorting::kBurst);

  auto& flow = root->AddComponent<GameMangerSpecial>();
  auto& creator = root->AddComponent<LineCreator>();
  // The shared pointer is moved on, so `levels` is empty from here.
  flow.levelManager = std::move(levels);
  flow.lineCreator = &creator;
  flow.levelContainer = levelContainer;
  flow.guideContainer = guides;
  flow.boardBoundry = boundary;
  flow.playfield = playfield->GetComponent<w2::SpriteRenderer>();
  flow.cameraScript = &camera;
  creator.gameMangerSpecial = &flow;
  creator.linesContainer = lines;
  creator.glowBurst = &burst;
  world.flow = &flow;
  world.lineCreator = &creator;
  return world;
}

}  // namespace Korb::Casual
