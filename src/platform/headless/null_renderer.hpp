#pragma once
// A renderer that draws nothing: for tests and benchmarks that measure the engine, not the pixels.
// It still hands out texture ids and sizes, and measures text with a fixed advance per character.

#include <string>
#include <unordered_map>

#include "platform/renderer.hpp"

namespace platform {

class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(SizeI size) : size_(size) {}

  [[nodiscard]] SizeI OutputSize() const override { return size_; }
  void SetOutputSize(SizeI size) { size_ = size; }
  void BeginFrame(Rgba) override;
  TextureId CreateTexture(const PixelImage& image) override;
  void DestroyTexture(TextureId texture) override { sizes_.erase(texture); }
  [[nodiscard]] SizeI TextureSize(TextureId texture) const override;
  void DrawQuad(const Quad&) override { ++quadsThisFrame_; }
  /// Counts the quads without looking at them; only the texts are asked for, so they are kept.
  void DrawRetained(RetainedDrawing& drawing) override {
    quadsThisFrame_ += static_cast<int>(drawing.QuadCount() + drawing.AskTexts(*this));
  }
  TextMetrics MeasureText(std::string_view utf8, int pixelSize, bool bold) override;
  TextureId TextTexture(std::string_view utf8, int pixelSize, bool bold) override;
  void PushClip(RectI) override {}
  void PopClip() override {}
  bool SaveScreenshot(const std::string& path, std::string& error) override;

  [[nodiscard]] int QuadsThisFrame() const { return quadsThisFrame_; }

 private:
  SizeI size_;
  struct TextEntry {
    TextureId id = kNoTexture;
    bool usedThisFrame = true;
  };
  std::unordered_map<TextureId, SizeI> sizes_;
  // Like the real renderer: text textures live while they are asked for every frame.
  std::unordered_map<std::string, TextEntry> texts_;
  TextureId next_ = 1;
  int quadsThisFrame_ = 0;
};

}  // namespace platform
