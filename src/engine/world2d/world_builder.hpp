#pragma once
// Building the 2D world in scene code. Each Make* returns a new unborn object with a Transform2D
// at `position` and its component configured; attach it under the world root with AddChild (or
// AddRoot for the root itself), then add colliders as needed.
//
//   SceneObject* world = scene.AddRoot(world2d::MakeWorldObject("World"));
//   world->AddChild(world2d::MakeCamera("Main Camera", 6.0f));
//   SceneObject* dot = world->AddChild(world2d::MakeSprite("Cyan", {1, 2, 0}, {0.8f, 0.8f}, cyan, dotSprite));
//   dot->AddComponent<world2d::CircleCollider2D>().SetRadius(0.4f);

#include <memory>
#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/core/vec3.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world2d/line_style.hpp"
#include "engine/world2d/vec2_math.hpp"

namespace engine::world2d {

/// An object with just a Transform2D (the world root, a group, a level).
std::shared_ptr<SceneObject> MakeWorldObject(std::string name, Vec3 position = {});
/// A camera showing 2 × `orthographicSize` units of height, drawn at `renderOrder`.
std::shared_ptr<SceneObject> MakeCamera(std::string name, float orthographicSize = 5.0f, int renderOrder = -100,
                                        Vec3 position = {});
/// A sprite of `size` world units (a solid rectangle without a sprite).
std::shared_ptr<SceneObject> MakeSprite(std::string name, Vec3 position, Vec2 size, platform::Rgba color,
                                        std::shared_ptr<ui::Sprite> sprite = nullptr, int sortingOrder = 0);
/// An empty line drawn in `style`.
std::shared_ptr<SceneObject> MakeLine(std::string name, const LineStyle& style, int sortingOrder = 0);

}  // namespace engine::world2d
