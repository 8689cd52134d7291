/*
 * Uploads a sprite's picture when its texture is first asked for, reuses that texture while the
 * sprite's revision is unchanged, and frees it once unused. Get stamps the sprite with the cache's
 * serial, the uploaded revision and the current frame; ReleaseUnusedSince and Forget rely on those
 * stamps to drop textures. The serial changes with the renderer, so ids made for an earlier one
 * are not reused.
 */
#include "engine/ui/texture_cache.hpp"

#include <cassert>

#include "engine/time/time.hpp"
#include "engine/ui/sprite.hpp"

namespace engine::ui {
namespace {

std::weak_ptr<TextureCache> gShared;
TextureCache* gLive = nullptr;  // the cache alive now, if any
// Starts at 1 because a textureCache_ of 0 in a sprite means no cache holds its texture.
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
    for (const auto& entry : textures_) renderer_->DestroyTexture(entry.first);
  }
  if (gLive == this) gLive = nullptr;
}

// Only a weak reference stays here, so the cache and its textures go when the last holder lets go.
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
      for (const auto& entry : textures_) renderer_->DestroyTexture(entry.first);
      textures_.clear();
    }
    renderer_ = &renderer;
    serial_ = gNextSerial++;
  }
  sprite.textureUsedFrame_ = Time::FrameCount();
  // An empty picture's kNoTexture is also returned here, so no upload is tried again until the
  // revision changes.
  if (sprite.textureCache_ == serial_ && sprite.textureRevision_ == sprite.revision_) return sprite.texture_;
  if (sprite.textureCache_ == serial_ && sprite.texture_ != platform::kNoTexture) {
    renderer.DestroyTexture(sprite.texture_);
    textures_.erase(sprite.texture_);
  }
  sprite.texture_ = Upload(sprite, renderer);
  sprite.textureCache_ = serial_;
  sprite.textureRevision_ = sprite.revision_;
  // The map holds a bare pointer; the sprite's destructor removes the entry through Forget.
  if (sprite.texture_ != platform::kNoTexture) textures_[sprite.texture_] = &sprite;
  return sprite.texture_;
}

std::size_t TextureCache::ReleaseUnusedSince(std::uint64_t frame) {
  TextureCache* cache = gLive;
  if (cache == nullptr || cache->renderer_ == nullptr) return 0;
  std::size_t released = 0;
  for (auto it = cache->textures_.begin(); it != cache->textures_.end();) {
    Sprite& sprite = *it->second;
    // With frame 100, a sprite last asked for in frame 100 stays and one from 99 is released.
    if (sprite.textureUsedFrame_ >= frame) {
      ++it;
      continue;
    }
    cache->renderer_->DestroyTexture(it->first);
    // The sprite holds no texture of this cache now: its next draw uploads it again.
    sprite.texture_ = platform::kNoTexture;
    // Without this reset, Get would find serial and revision matching and return kNoTexture
    // without uploading.
    sprite.textureCache_ = 0;
    it = cache->textures_.erase(it);
    ++released;
  }
  return released;
}

std::size_t TextureCache::LiveTextureCount() { return gLive != nullptr ? gLive->textures_.size() : 0; }

void TextureCache::Forget(std::uint64_t serial, platform::TextureId texture) {
  if (gLive == nullptr || gLive->serial_ != serial || gLive->renderer_ == nullptr) return;
  if (gLive->textures_.erase(texture) > 0) gLive->renderer_->DestroyTexture(texture);
}

}  // namespace engine::ui
