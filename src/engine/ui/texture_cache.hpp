#pragma once
// The textures of sprites on one renderer. Canvases share one cache while any of them lives, so its
// textures are released while the renderer still exists (canvases die with the engine's world,
// before the backend); a sprite that dies first gives its texture back at once.

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "platform/renderer.hpp"

namespace engine::ui {

class Sprite;

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The cache of the canvases alive now, made when there is none.
  static std::shared_ptr<TextureCache> Acquire();

  /// The sprite's texture, uploaded on first use and after the sprite's picture changed.
  platform::TextureId Get(Sprite& sprite, platform::Renderer& renderer);
  [[nodiscard]] std::size_t TextureCount() const { return textures_.size(); }

 private:
  friend class Sprite;
  /// Called by a dying sprite whose texture this cache (identified by `serial`) made.
  static void Forget(std::uint64_t serial, platform::TextureId texture);
  static platform::TextureId Upload(const Sprite& sprite, platform::Renderer& renderer);

  std::uint64_t serial_;
  platform::Renderer* renderer_ = nullptr;
  std::unordered_set<platform::TextureId> textures_;
};

}  // namespace engine::ui
