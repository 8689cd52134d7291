#pragma once
// What a graphic draws with: the frame's renderer and the textures of sprites.

#include "platform/renderer.hpp"

namespace engine::ui {

class TextureCache;

struct DrawContext {
  platform::Renderer& renderer;
  TextureCache& textures;
};

}  // namespace engine::ui
