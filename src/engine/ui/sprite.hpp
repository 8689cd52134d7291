#pragma once
// A picture for images: a CPU-side PixelImage (our art is drawn by code), shared by every image that
// shows it and uploaded to a texture the first time it is drawn. An optional border (in the
// picture's pixels) lets a sliced image stretch the middle and keep the corners.

#include <cstdint>
#include <memory>

#include "platform/pixel_image.hpp"
#include "platform/renderer.hpp"

namespace engine::ui {

/// A sliced sprite's border, in the picture's pixels.
struct SpriteBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  [[nodiscard]] bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Sprite {
 public:
  using Border = SpriteBorder;

  /// `pixelsPerUnit`: how finely the picture is drawn; at 100 a border pixel is one canvas unit.
  explicit Sprite(platform::PixelImage picture, Border border = {}, float pixelsPerUnit = 100.0f);
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  static std::shared_ptr<Sprite> Make(platform::PixelImage picture, Border border = {}, float pixelsPerUnit = 100.0f) {
    return std::make_shared<Sprite>(std::move(picture), border, pixelsPerUnit);
  }

  [[nodiscard]] const platform::PixelImage& Picture() const { return picture_; }
  [[nodiscard]] int Width() const { return picture_.width; }
  [[nodiscard]] int Height() const { return picture_.height; }
  [[nodiscard]] const Border& GetBorder() const { return border_; }
  void SetBorder(Border border) { border_ = border; }
  [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit_; }

  /// Replaces the picture; the texture is uploaded again at the next draw.
  void SetPicture(platform::PixelImage picture);
  [[nodiscard]] std::uint64_t Revision() const { return revision_; }

 private:
  friend class TextureCache;

  platform::PixelImage picture_;
  Border border_;
  float pixelsPerUnit_;
  std::uint64_t revision_ = 1;
  // The texture of the cache that uploaded it last (one renderer per process at a time).
  std::uint64_t textureCache_ = 0;
  std::uint64_t textureRevision_ = 0;
  platform::TextureId texture_ = platform::kNoTexture;
};

}  // namespace engine::ui
