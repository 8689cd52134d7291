#pragma once
// A picture for images, shared by every image that shows it and uploaded to a texture the first
// time it is drawn. Our art is drawn by code, so most sprites keep only how to draw their picture:
// the pixels are made for an upload and let go once the texture has them, and are made again when
// a new renderer (or a test) needs them. A sprite made from a PixelImage keeps that image. An
// optional border (in the picture's pixels) lets a sliced image stretch the middle and keep the
// corners.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/geometry.hpp"
#include "platform/pixel_image.hpp"
#include "platform/renderer.hpp"

namespace engine {
class Painter;
}

namespace engine::ui {

/// A sliced sprite's border, in the picture's pixels.
struct SpriteBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  [[nodiscard]] bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
  bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
 public:
  using Border = SpriteBorder;
  /// Draws the picture; every call gives the same pixels, at the size the sprite was made with.
  using Drawing = std::function<platform::PixelImage()>;

  /// Keeps `picture` for the sprite's life. `pixelsPerUnit`: how finely the picture is drawn; at
  /// 100 a border pixel is one canvas unit.
  explicit Sprite(platform::PixelImage picture, Border border = {}, float pixelsPerUnit = 100.0f);
  /// Keeps no pixels: `draw` makes a `size` picture whenever a texture is made.
  Sprite(platform::SizeI size, Drawing draw, Border border = {}, float pixelsPerUnit = 100.0f);
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  static std::shared_ptr<Sprite> Make(platform::PixelImage picture, Border border = {}, float pixelsPerUnit = 100.0f) {
    return std::make_shared<Sprite>(std::move(picture), border, pixelsPerUnit);
  }
  static std::shared_ptr<Sprite> MakeDrawn(platform::SizeI size, Border border, float pixelsPerUnit, Drawing draw) {
    return std::make_shared<Sprite>(size, std::move(draw), border, pixelsPerUnit);
  }
  static std::shared_ptr<Sprite> MakeDrawn(platform::SizeI size, Drawing draw) {
    return MakeDrawn(size, {}, 100.0f, std::move(draw));
  }

  /// A drawn sprite whose picture `paint` draws on a clear `size` painter.
  static std::shared_ptr<Sprite> MakePainted(platform::SizeI size, Border border, std::function<void(Painter&)> paint);

  /// The picture's pixels: a copy of the kept picture, or a fresh drawing.
  [[nodiscard]] platform::PixelImage DrawPicture() const;
  /// Whether the sprite holds pixels (made from a PixelImage) rather than drawing them on demand.
  [[nodiscard]] bool KeepsPixels() const { return !draw_; }
  [[nodiscard]] int Width() const { return size_.width; }
  [[nodiscard]] int Height() const { return size_.height; }
  [[nodiscard]] const Border& GetBorder() const { return border_; }
  void SetBorder(Border border) { border_ = border; }
  [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit_; }

  /// Replaces the picture; the texture is uploaded again at the next draw.
  void SetPicture(platform::PixelImage picture);
  /// Replaces the picture with one drawn on demand, as the second constructor.
  void SetDrawing(platform::SizeI size, Drawing draw);
  [[nodiscard]] std::uint64_t Revision() const { return revision_; }

 private:
  friend class TextureCache;

  platform::PixelImage picture_;  // empty while draw_ is set
  Drawing draw_;
  platform::SizeI size_;
  Border border_;
  float pixelsPerUnit_;
  std::uint64_t revision_ = 1;
  // The texture of the cache that uploaded it last (one renderer per process at a time).
  std::uint64_t textureCache_ = 0;
  std::uint64_t textureRevision_ = 0;
  platform::TextureId texture_ = platform::kNoTexture;
  std::uint64_t textureUsedFrame_ = 0;  // the last frame a draw asked for the texture
};

}  // namespace engine::ui
