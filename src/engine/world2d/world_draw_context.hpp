#pragma once
// What a world renderer draws with: the UI's draw context (the renderer, here the camera's
// recorder, and the sprite textures) and the camera's map from world units to window pixels.

#include "engine/ui/draw_context.hpp"
#include "engine/world2d/transform2d.hpp"

namespace engine::world2d {

struct WorldDrawContext {
  ui::DrawContext& ui;
  Affine2 worldToScreen;
};

}  // namespace engine::world2d
