/*
 * Stands in for a renderer by keeping only bookkeeping: ids, sizes and a quad count. Created and
 * text textures draw ids from one counter and share one size table. BeginFrame must run once per
 * frame, since it also expires unused text.
 */
#include "platform/headless/null_renderer.hpp"

namespace platform {

TextureId NullRenderer::CreateTexture(const PixelImage& image) {
  const TextureId id = next_++;
  sizes_[id] = SizeI{image.width, image.height};
  return id;
}

SizeI NullRenderer::TextureSize(TextureId texture) const {
  auto found = sizes_.find(texture);
  return found != sizes_.end() ? found->second : SizeI{};
}

TextMetrics NullRenderer::MeasureText(std::string_view utf8, int pixelSize, bool /*bold*/) {
  // Roughly a proportional font: 0.55 em per character, 1.2 em per line.
  const auto em = static_cast<float>(pixelSize);
  // Length counts bytes: 4 bytes at size 10 measure 22 by 12.
  return TextMetrics{static_cast<int>(static_cast<float>(utf8.size()) * em * 0.55f), static_cast<int>(em * 1.2f),
                     pixelSize};
}

void NullRenderer::BeginFrame(Rgba) {
  quadsThisFrame_ = 0;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // Text asked for last frame survives with its mark cleared; if nobody asks again, the next
    // BeginFrame drops it and its size.
    if (it->second.usedThisFrame) {
      it->second.usedThisFrame = false;
      ++it;
    } else {
      sizes_.erase(it->second.id);
      it = texts_.erase(it);
    }
  }
}

TextureId NullRenderer::TextTexture(std::string_view utf8, int pixelSize, bool bold) {
  if (utf8.empty()) return kNoTexture;
  // Size and weight lead the key, so "24b:Hi" and "24:Hi" get separate textures.
  std::string key = std::to_string(pixelSize) + (bold ? "b:" : ":");
  key += utf8;
  TextEntry& entry = texts_[key];
  entry.usedThisFrame = true;
  // A new map entry starts with kNoTexture, which marks it as still needing an id.
  if (entry.id == kNoTexture) {
    const TextMetrics metrics = MeasureText(utf8, pixelSize, bold);
    entry.id = next_++;
    sizes_[entry.id] = SizeI{metrics.width, metrics.height};
  }
  return entry.id;
}

bool NullRenderer::SaveScreenshot(const std::string& /*path*/, std::string& error) {
  error = "this renderer draws nothing";
  return false;
}

}  // namespace platform
