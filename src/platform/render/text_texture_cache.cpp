/*
 * Maps a text, size and weight to a texture id and the frame that last asked for it. No texture is
 * destroyed here: dropped ids are appended to a list for the caller to release.
 */
#include "platform/render/text_texture_cache.hpp"

namespace platform {

// Returns key_ itself, so the next call overwrites the result.
const std::string& TextTextureCache::KeyFor(std::string_view utf8, int pixelSize, bool bold) {
  // Size and weight first, then the text: the text may hold any byte, the prefix has a fixed shape.
  key_.clear();
  key_.append(reinterpret_cast<const char*>(&pixelSize), sizeof pixelSize);
  key_.push_back(bold ? 'b' : 'r');
  key_.append(utf8);
  return key_;
}

std::optional<TextureId> TextTextureCache::Find(std::string_view utf8, int pixelSize, bool bold, std::uint64_t frame) {
  auto found = entries_.find(KeyFor(utf8, pixelSize, bold));
  if (found == entries_.end()) return std::nullopt;
  found->second.lastUsedFrame = frame;
  return found->second.texture;
}

void TextTextureCache::Insert(std::string_view utf8, int pixelSize, bool bold, TextureId texture, std::uint64_t frame) {
  // Replaces an existing entry without reporting its texture, so Find should miss first.
  entries_[KeyFor(utf8, pixelSize, bold)] = Entry{texture, frame};
}

void TextTextureCache::EvictUnusedSince(std::uint64_t frame, std::vector<TextureId>& evicted) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With frame 7, an entry last used in 6 goes; one used in 7 stays.
    if (it->second.lastUsedFrame < frame) {
      if (it->second.texture != kNoTexture) evicted.push_back(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextTextureCache::Clear(std::vector<TextureId>& evicted) {
  for (const auto& [key, entry] : entries_) {
    if (entry.texture != kNoTexture) evicted.push_back(entry.texture);
  }
  entries_.clear();
}

}  // namespace platform
