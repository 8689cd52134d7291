/*
 * Keeps the picture and its revision, and hands the texture back to the cache on destruction.
 */
#include "engine/ui/sprite.hpp"

#include "engine/ui/texture_cache.hpp"

namespace engine::ui {

Sprite::Sprite(platform::PixelImage picture, Border border, float pixelsPerUnit)
    : picture_(std::move(picture)), border_(border), pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f) {}

Sprite::~Sprite() {
  if (texture_ != platform::kNoTexture) TextureCache::Forget(textureCache_, texture_);
}

void Sprite::SetPicture(platform::PixelImage picture) {
  picture_ = std::move(picture);
  // TextureCache::Get compares this with the uploaded revision and uploads again.
  ++revision_;
}

}  // namespace engine::ui
