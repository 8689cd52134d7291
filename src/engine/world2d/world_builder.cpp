/*
 * Assembles ready-made world objects, with the camera, sprite and line builders all starting from
 * MakeWorldObject. That gives each of them a Transform2D before its drawing component is added, so
 * placement is in place from the start. The caller receives the object and has to keep or attach
 * it.
 */
#include "engine/world2d/world_builder.hpp"

#include "engine/world2d/camera2d.hpp"
#include "engine/world2d/line_renderer.hpp"
#include "engine/world2d/sprite_renderer.hpp"
#include "engine/world2d/transform2d.hpp"

namespace engine::world2d {

std::shared_ptr<SceneObject> MakeWorldObject(std::string name, Vec3 position) {
  auto object = SceneObject::Make(std::move(name));
  object->AddComponent<Transform2D>().SetLocalPosition(position);
  return object;
}

std::shared_ptr<SceneObject> MakeCamera(std::string name, float orthographicSize, int renderOrder, Vec3 position) {
  auto object = MakeWorldObject(std::move(name), position);
  auto& camera = object->AddComponent<Camera2D>();
  camera.SetOrthographicSize(orthographicSize);
  camera.SetRenderOrder(renderOrder);
  return object;
}

std::shared_ptr<SceneObject> MakeSprite(std::string name, Vec3 position, Vec2 size, platform::Rgba color,
                                        std::shared_ptr<ui::Sprite> sprite, int sortingOrder) {
  auto object = MakeWorldObject(std::move(name), position);
  auto& renderer = object->AddComponent<SpriteRenderer>();
  renderer.SetSprite(std::move(sprite));
  // The size is always set explicitly, so the picture's pixel dimensions do not affect it; a zero
  // side draws nothing until ResetSize or a new size.
  renderer.SetSize(size);
  renderer.SetColor(color);
  renderer.SetSortingOrder(sortingOrder);
  return object;
}

std::shared_ptr<SceneObject> MakeLine(std::string name, const LineStyle& style, int sortingOrder) {
  // No position is passed, so the line's object starts at its parent's origin.
  auto object = MakeWorldObject(std::move(name));
  auto& line = object->AddComponent<LineRenderer>();
  line.SetStyle(style);
  line.SetSortingOrder(sortingOrder);
  return object;
}

}  // namespace engine::world2d
