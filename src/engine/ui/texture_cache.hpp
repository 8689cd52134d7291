#pragma once
// The textures of sprites on one renderer. Canvases share one cache while any of them lives, so its
// textures are released while the renderer still exists (canvases die with the engine's world,
// before the backend); a sprite that dies first gives its texture back at once.

#include <cstdint>
#include <memory>
#include <unordered_map>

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

  /// Gives back the textures of the live cache that no draw asked for since `frame` (what hidden
  /// screens and closed popups showed); each is uploaded again, from its sprite, the next time it is
  /// drawn. Returns how many went; 0 without a live cache.
  static std::size_t ReleaseUnusedSince(std::uint64_t frame);
  /// Textures of the live cache (0 without one).
  [[nodiscard]] static std::size_t LiveTextureCount();

 private:
  friend class Sprite;
  /// Called by a dying sprite whose texture this cache (identified by `serial`) made.
  static void Forget(std::uint64_t serial, platform::TextureId texture);
  static platform::TextureId Upload(const Sprite& sprite, platform::Renderer& renderer);

  std::uint64_t serial_;
  platform::Renderer* renderer_ = nullptr;
  // Each texture with the sprite it shows (a dying sprite forgets its texture first).
  std::unordered_map<platform::TextureId, Sprite*> textures_;
};

}  // namespace engine::ui
