#pragma once
// What a graphic draws with: the frame's renderer and the textures of sprites. While a canvas
// records a subtree for its retained drawing, `renderer` is its recorder, `output` the renderer the
// textures belong to and `sprites` notes the sprites drawn, so a change of their pictures is
// noticed: graphics take sprite textures through SpriteTexture, never from `textures` directly.

#include <memory>

#include "platform/renderer.hpp"

namespace engine::ui {

class RetainedSprites;
class Sprite;
class TextureCache;

struct DrawContext {
  platform::Renderer& renderer;
  TextureCache& textures;
  RetainedSprites* sprites = nullptr;
  platform::Renderer* output = nullptr;  // null: `renderer` itself
};

/// The sprite's texture (none for no sprite), noted for the canvas's retained drawing.
platform::TextureId SpriteTexture(DrawContext& context, const std::shared_ptr<Sprite>& sprite);

}  // namespace engine::ui
