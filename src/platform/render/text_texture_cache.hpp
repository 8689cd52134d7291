#pragma once
// Which text textures exist, keyed by (text, pixel size, bold), and in which frame each was last
// asked for. Labels ask for their texture every frame; one not asked for during a whole frame is
// dropped at the start of the next, so a counter that changes every frame keeps two textures
// alive, not one per value it ever showed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/renderer.hpp"

namespace platform {

class TextTextureCache {
 public:
  /// The texture made earlier for this text (kNoTexture if it could not be made), marked as used in `frame`.
  std::optional<TextureId> Find(std::string_view utf8, int pixelSize, bool bold, std::uint64_t frame);
  void Insert(std::string_view utf8, int pixelSize, bool bold, TextureId texture, std::uint64_t frame);
  /// Forgets every entry not used in `frame` or later and appends its texture to `evicted`.
  void EvictUnusedSince(std::uint64_t frame, std::vector<TextureId>& evicted);
  void Clear(std::vector<TextureId>& evicted);

  [[nodiscard]] std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    TextureId texture = kNoTexture;
    std::uint64_t lastUsedFrame = 0;
  };
  const std::string& KeyFor(std::string_view utf8, int pixelSize, bool bold);

  std::unordered_map<std::string, Entry> entries_;
  std::string key_;  // reused so that a hit allocates nothing
};

}  // namespace platform
