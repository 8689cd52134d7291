#pragma once
// The drawing surface the engine renders into. One frame: BeginFrame, draw calls, then the backend
// hands it over (SubmitFrame) and presents it.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/geometry.hpp"
#include "platform/pixel_image.hpp"
#include "platform/retained_drawing.hpp"

namespace platform {

using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

/// One textured or solid quad in output pixels. Corners go top-left, top-right, bottom-right,
/// bottom-left, so rotated and skewed rectangles draw without special cases.
struct Quad {
  Vec2 corners[4];
  Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Rgba color;  // multiplies the texture; the fill colour when texture is none
  TextureId texture = kNoTexture;
};

struct TextMetrics {
  int width = 0;   // pixels of the widest line
  int height = 0;  // line height in pixels
  int ascent = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  [[nodiscard]] virtual SizeI OutputSize() const = 0;
  virtual void BeginFrame(Rgba clearColor) = 0;

  virtual TextureId CreateTexture(const PixelImage& image) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  [[nodiscard]] virtual SizeI TextureSize(TextureId texture) const = 0;

  virtual void DrawQuad(const Quad& quad) = 0;
  /// A retained drawing as this frame's next commands; by default replayed call by call.
  virtual void DrawRetained(RetainedDrawing& drawing) { drawing.Replay(*this); }

  /// Text is one line of UTF-8; `pixelSize` is the font's em size in output pixels.
  virtual TextMetrics MeasureText(std::string_view utf8, int pixelSize, bool bold) = 0;
  /// A white, alpha-shaped texture of one line of text, to be drawn with DrawQuad and tinted by its
  /// colour. The renderer owns and caches it; it stays valid until the end of the next frame in
  /// which it is not asked for again, so callers ask every frame instead of keeping it.
  virtual TextureId TextTexture(std::string_view utf8, int pixelSize, bool bold) = 0;

  /// Restricts drawing to a rectangle in output pixels until PopClip; clips nest by intersection.
  virtual void PushClip(RectI rect) = 0;
  virtual void PopClip() = 0;

  /// Hands the frame drawn since BeginFrame to the output. A renderer that keeps frames may find it
  /// equal to the last one it handed over, and then draws nothing and returns false (unless
  /// `evenIfUnchanged`), so a window can leave the picture it shows; true when the output now
  /// holds the frame.
  virtual bool SubmitFrame(bool /*evenIfUnchanged*/) { return true; }

  /// Writes what was drawn so far this frame as a PNG. Returns false (and says why in `error`) on failure.
  virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
};

}  // namespace platform
