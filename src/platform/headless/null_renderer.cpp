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
  return TextMetrics{static_cast<int>(static_cast<float>(utf8.size()) * pixelSize * 0.55f),
                     static_cast<int>(pixelSize * 1.2f), pixelSize};
}

TextureId NullRenderer::TextTexture(std::string_view utf8, int pixelSize, bool bold) {
  const TextMetrics metrics = MeasureText(utf8, pixelSize, bold);
  PixelImage placeholder;
  placeholder.width = metrics.width;
  placeholder.height = metrics.height;
  const TextureId id = next_++;
  sizes_[id] = SizeI{metrics.width, metrics.height};
  return id;
}

bool NullRenderer::SaveScreenshot(const std::string& /*path*/, std::string& error) {
  error = "this renderer draws nothing";
  return false;
}

}  // namespace platform
