/*
 * Breaks a label's text into lines and draws each piece of a line as one textured quad. Setters
 * that affect line breaking mark the layout stale, and Draw rebuilds it through Relayout before
 * placing anything, since only then are the renderer and the pixel size known. Positions are
 * worked out in output pixels with y upwards, divided by the pixels per unit, and then sent
 * through the screen transform.
 */
#include "engine/ui/label.hpp"

#include <cmath>

#include "engine/ui/rich_text.hpp"

namespace engine::ui {
namespace {

// Column and Row depend on TextAlignment listing three columns per row in order: MiddleRight is 5,
// so column 2 and row 1.
int Column(TextAlignment anchor) { return static_cast<int>(anchor) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAlignment anchor) { return static_cast<int>(anchor) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // Both marks are needed: SetDirty gets the label drawn again, but without layoutDirty_ that draw
  // could reuse the old lines.
  layoutDirty_ = true;
  SetDirty();
}

void Label::SetFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  layoutDirty_ = true;
  SetDirty();
}

void Label::SetBold(bool bold) {
  if (bold == bold_) return;
  bold_ = bold;
  layoutDirty_ = true;
  SetDirty();
}

void Label::SetWrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  layoutDirty_ = true;
  SetDirty();
}

void Label::SetRichText(bool enabled) {
  if (enabled == richText_) return;
  richText_ = enabled;
  layoutDirty_ = true;
  SetDirty();
}

void Label::Relayout(platform::Renderer& renderer, int pixelSize, float widthPixels) {
  std::vector<TextSpan> spans;
  if (richText_) {
    spans = ParseRichText(text_);
  } else if (!text_.empty()) {
    spans.push_back(TextSpan{text_, false, {}});
  }
  const bool bold = bold_;
  // Measuring with the same pixel size and weight that Draw rasterises with makes the breaks match
  // the drawn text.
  lines_ = LayoutText(spans, widthPixels, [&](std::string_view piece) {
    return static_cast<float>(renderer.MeasureText(piece, pixelSize, bold).width);
  });
  // A fixed sample gives all lines the same height, whatever letters they hold.
  lineHeight_ = static_cast<float>(renderer.MeasureText("Ag", pixelSize, bold).height);
  // Draw compares these with its current values to decide whether the lines still hold.
  layoutPixelSize_ = pixelSize;
  layoutWidth_ = widthPixels;
  layoutDirty_ = false;
}

void Label::Draw(DrawContext& context, const LayoutFrame& frame, float groupAlpha) {
  if (text_.empty()) return;
  const float ppu = frame.PixelsPerUnit();
  // Written as a negation so that NaN is turned away too.
  if (!(ppu > 0.0f)) return;
  const int pixelSize = static_cast<int>(std::lround(fontSize_ * ppu));
  if (pixelSize < 1) return;
  const platform::Rgba base = DrawColor(groupAlpha);
  // Returning here leaves layoutDirty_ as it was, so text changed while transparent is laid out
  // once it shows again.
  if (base.a <= 0.0f) return;

  const Rectangle& r = frame.rect;
  // A width of 0 stands for no wrapping.
  const float widthPixels = wrap_ ? r.width * ppu : 0.0f;
  // The half pixel of tolerance keeps tiny float differences in the width from causing a new
  // layout.
  if (layoutDirty_ || pixelSize != layoutPixelSize_ || std::fabs(widthPixels - layoutWidth_) > 0.5f) {
    Relayout(context.renderer, pixelSize, widthPixels);
  }
  if (lines_.empty()) return;

  // Everything below is in output pixels along the local axes, turned into local units at the end.
  const float step = lineHeight_ * lineSpacing_;
  std::size_t visible = lines_.size();
  if (truncate_) {
    // Counts whole lines that fit, with half a pixel of slack for rounding. With line height and
    // step 20 in a height of 50, lines end at 20, 40 and 60, so two remain.
    const float room = r.height * ppu + 0.5f;
    visible = 0;
    while (visible < lines_.size() && lineHeight_ + static_cast<float>(visible) * step <= room) ++visible;
  }
  if (visible == 0) return;
  // Only visible lines count, so truncated text is aligned by what is shown. Three lines of height
  // 20 with a step of 30 make a block of 80.
  const float block = lineHeight_ + static_cast<float>(visible - 1) * step;
  float top = r.YMax() * ppu;
  if (Row(alignment_) == 1) top = r.Center().y * ppu + block * 0.5f;
  if (Row(alignment_) == 2) top = r.y * ppu + block;

  // Axis-aligned text snaps to whole pixels so the glyphs land one texel per pixel.
  const Affine2& screen = frame.screen;
  const bool snap = screen.b == 0.0f && screen.c == 0.0f;

  for (std::size_t k = 0; k < visible; ++k) {
    const TextLine& line = lines_[k];
    float left = r.x * ppu;
    // Each line is placed by its own width, so centred lines of different lengths share a middle.
    if (Column(alignment_) == 1) left = r.Center().x * ppu - line.width * 0.5f;
    if (Column(alignment_) == 2) left = r.XMax() * ppu - line.width;
    const float lineTop = top - static_cast<float>(k) * step;
    for (const TextPiece& piece : line.pieces) {
      if (piece.text.empty()) continue;
      const platform::TextureId texture = context.renderer.TextTexture(piece.text, pixelSize, bold_);
      const platform::SizeI size = context.renderer.TextureSize(texture);
      if (size.width <= 0 || size.height <= 0) continue;
      // The quad takes its size from the texture, not from the layout's measurements, so the
      // glyphs are not stretched.
      const float w = static_cast<float>(size.width) / ppu;
      const float h = static_cast<float>(size.height) / ppu;
      const float x = (left + piece.x) / ppu;
      const float y = lineTop / ppu;
      platform::Quad quad;
      quad.corners[0] = screen.Apply({x, y});
      quad.corners[1] = screen.Apply({x + w, y});
      quad.corners[2] = screen.Apply({x + w, y - h});
      quad.corners[3] = screen.Apply({x, y - h});
      if (snap) {
        // One offset, taken from the upper left corner, moves all four. Rounding each corner
        // separately could change the quad's size and blur the text.
        const float dx = std::round(quad.corners[0].x) - quad.corners[0].x;
        const float dy = std::round(quad.corners[0].y) - quad.corners[0].y;
        for (platform::Vec2& corner : quad.corners) {
          corner.x += dx;
          corner.y += dy;
        }
      }
      platform::Rgba color = base;
      if (piece.hasColor) {
        const platform::Rgba tint = TransitionTint();
        // The tag's colour still takes the transition tint. base.a already holds the label's, the
        // tint's and the groups' alpha, so a tag alpha of 0.5 over a base of 0.5 draws at 0.25.
        color = platform::Rgba{piece.color.r * tint.r, piece.color.g * tint.g, piece.color.b * tint.b,
                               piece.color.a * base.a};
      }
      quad.color = color;
      quad.texture = texture;
      context.renderer.DrawQuad(quad);
    }
  }
}

}  // namespace engine::ui
