#pragma once
// A renderer that keeps the quads sent to it instead of drawing them, and asks the real renderer
// for everything else (sizes, textures, text): how a camera records the frame it then resends
// while nothing in the world changes.

#include <vector>

#include "platform/renderer.hpp"

namespace engine::world2d {

class QuadRecorder final : public platform::Renderer {
 public:
  QuadRecorder(platform::Renderer& target, std::vector<platform::Quad>& out) : target_(target), out_(out) {}

  [[nodiscard]] platform::SizeI OutputSize() const override { return target_.OutputSize(); }
  void BeginFrame(platform::Rgba /*clearColor*/) override {}
  platform::TextureId CreateTexture(const platform::PixelImage& image) override { return target_.CreateTexture(image); }
  void DestroyTexture(platform::TextureId texture) override { target_.DestroyTexture(texture); }
  [[nodiscard]] platform::SizeI TextureSize(platform::TextureId texture) const override {
    return target_.TextureSize(texture);
  }
  void DrawQuad(const platform::Quad& quad) override { out_.push_back(quad); }
  platform::TextMetrics MeasureText(std::string_view utf8, int pixelSize, bool bold) override {
    return target_.MeasureText(utf8, pixelSize, bold);
  }
  platform::TextureId TextTexture(std::string_view utf8, int pixelSize, bool bold) override {
    return target_.TextTexture(utf8, pixelSize, bold);
  }
  // The world draws no clipped parts.
  void PushClip(platform::RectI /*rect*/) override {}
  void PopClip() override {}
  bool SaveScreenshot(const std::string& path, std::string& error) override {
    return target_.SaveScreenshot(path, error);
  }

 private:
  platform::Renderer& target_;
  std::vector<platform::Quad>& out_;
};

}  // namespace engine::world2d
