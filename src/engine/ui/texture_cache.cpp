#include "engine/ui/texture_cache.hpp"

#include <cassert>

#include "engine/ui/sprite.hpp"

namespace engine::ui {
namespace {

std::weak_ptr<TextureCache> gShared;
TextureCache* gLive = nullptr;  // the cache alive now, if any
std::uint64_t gNextSerial = 1;

}  // namespace

// A drawn sprite's pixels live only for the upload.
platform::TextureId TextureCache::Upload(const Sprite& sprite, platform::Renderer& renderer) {
  if (sprite.KeepsPixels()) {
    const platform::PixelImage& picture = sprite.picture_;
    return picture.Empty() ? platform::kNoTexture : renderer.CreateTexture(picture);
  }
  const platform::PixelImage drawn = sprite.DrawPicture();
  assert(drawn.width == sprite.Width() && drawn.height == sprite.Height() && "a drawing gives its sprite's size");
  return drawn.Empty() ? platform::kNoTexture : renderer.CreateTexture(drawn);
}

TextureCache::TextureCache() : serial_(gNextSerial++) { gLive = this; }

TextureCache::~TextureCache() {
  if (renderer_ != nullptr) {
    for (platform::TextureId texture : textures_) renderer_->DestroyTexture(texture);
  }
  if (gLive == this) gLive = nullptr;
}

std::shared_ptr<TextureCache> TextureCache::Acquire() {
  std::shared_ptr<TextureCache> cache = gShared.lock();
  if (!cache) {
    cache = std::make_shared<TextureCache>();
    gShared = cache;
  }
  return cache;
}

platform::TextureId TextureCache::Get(Sprite& sprite, platform::Renderer& renderer) {
  if (renderer_ != &renderer) {
    // A different renderer: what was made for the old one means nothing here.
    if (renderer_ != nullptr) {
      for (platform::TextureId texture : textures_) renderer_->DestroyTexture(texture);
      textures_.clear();
    }
    renderer_ = &renderer;
    serial_ = gNextSerial++;
  }
  if (sprite.textureCache_ == serial_ && sprite.textureRevision_ == sprite.revision_) return sprite.texture_;
  if (sprite.textureCache_ == serial_ && sprite.texture_ != platform::kNoTexture) {
    renderer.DestroyTexture(sprite.texture_);
    textures_.erase(sprite.texture_);
  }
  sprite.texture_ = Upload(sprite, renderer);
  sprite.textureCache_ = serial_;
  sprite.textureRevision_ = sprite.revision_;
  if (sprite.texture_ != platform::kNoTexture) textures_.insert(sprite.texture_);
  return sprite.texture_;
}

void TextureCache::Forget(std::uint64_t serial, platform::TextureId texture) {
  if (gLive == nullptr || gLive->serial_ != serial || gLive->renderer_ == nullptr) return;
  if (gLive->textures_.erase(texture) > 0) gLive->renderer_->DestroyTexture(texture);
}

}  // namespace engine::ui
