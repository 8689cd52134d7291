/*
 * Keeps a sprite's picture as pixels or as a function that makes them; replacing either bumps the
 * revision the texture cache compares before reusing a texture, and destruction gives the texture
 * up.
 */
#include "engine/ui/sprite.hpp"

#include "engine/render/painter.hpp"
#include "engine/ui/texture_cache.hpp"

namespace engine::ui {
namespace {

// Zero, negative and NaN all give 100.
float OrDefault(float pixelsPerUnit) { return pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f; }

}  // namespace

// size_ reads picture_, not the moved-from parameter, which works because picture_ is declared
// first.
Sprite::Sprite(platform::PixelImage picture, Border border, float pixelsPerUnit)
    : picture_(std::move(picture)),
      size_{picture_.width, picture_.height},
      border_(border),
      pixelsPerUnit_(OrDefault(pixelsPerUnit)) {}

Sprite::Sprite(platform::SizeI size, Drawing draw, Border border, float pixelsPerUnit)
    : draw_(std::move(draw)), size_(size), border_(border), pixelsPerUnit_(OrDefault(pixelsPerUnit)) {}

// The stored serial lets Forget ignore an id from a cache or renderer no longer in use.
Sprite::~Sprite() {
  if (texture_ != platform::kNoTexture) TextureCache::Forget(textureCache_, texture_);
}

std::shared_ptr<Sprite> Sprite::MakePainted(platform::SizeI size, Border border, std::function<void(Painter&)> paint) {
  return MakeDrawn(size, border, 100.0f, [size, paint = std::move(paint)] {
    Painter painter(size.width, size.height);
    paint(painter);
    return painter.Take();
  });
}

platform::PixelImage Sprite::DrawPicture() const { return draw_ ? draw_() : picture_; }

void Sprite::SetPicture(platform::PixelImage picture) {
  picture_ = std::move(picture);
  draw_ = nullptr;
  size_ = {picture_.width, picture_.height};
  ++revision_;
}

void Sprite::SetDrawing(platform::SizeI size, Drawing draw) {
  picture_ = {};
  draw_ = std::move(draw);
  size_ = size;
  ++revision_;
}

}  // namespace engine::ui
