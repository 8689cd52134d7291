/*
 * Turns an image's settings into textured rectangles and triangles in the element's local space,
 * where y grows upwards, and passes the screen transform along with each one. Draw works out the
 * final colour and the texture, then picks one path by image type. Simple and filled images go
 * through the aspect fit first, while a sliced one uses the whole rectangle. Texture v runs the
 * other way from y, 0 at the top of the picture, so each path flips it.
 */
#include "engine/ui/image.hpp"

#include <cmath>

#include "engine/ui/quad_emit.hpp"

namespace engine::ui {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// Sprites are authored at 100 pixels per unit, like the canvas's reference.
constexpr float kReferencePixelsPerUnit = 100.0f;

// Angles are in radians, counter-clockwise from the right with y upwards, which puts Bottom at -90
// degrees.
float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom:
      return -0.5f * kPi;
    case FillOrigin::Right:
      return 0.0f;
    case FillOrigin::Top:
      return 0.5f * kPi;
    case FillOrigin::Left:
      return kPi;
  }
  return 0.0f;
}

/// Where a ray from the centre at `angle` leaves the square [-1, 1]².
Vec2 SquareEdge(float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  // Dividing by the larger component pushes the point out to the nearest side: 30 degrees gives
  // (0.866, 0.5) and becomes (1, 0.577). The larger one is at least about 0.707, so this cannot
  // divide by zero.
  const float m = std::fmax(std::fabs(c), std::fabs(s));
  return {c / m, s / m};
}

}  // namespace

Rectangle Image::AspectFitted(const Rectangle& r) const {
  if (!preserveAspect_ || !sprite_ || sprite_->Width() <= 0 || sprite_->Height() <= 0 || r.width <= 0 ||
      r.height <= 0) {
    return r;
  }
  // The fitted picture keeps its place at the pivot, as the rectangle would.
  const float pivotX = -r.x / r.width;
  const float pivotY = -r.y / r.height;
  const float spriteRatio = static_cast<float>(sprite_->Width()) / static_cast<float>(sprite_->Height());
  Rectangle out = r;
  // The rectangle is too wide for the sprite, so the height stays and the width shrinks. A square
  // sprite in a 200 by 100 rectangle at x -100 gets width 100, and with the pivot at 0.5 x moves
  // to -50.
  if (r.width / r.height > spriteRatio) {
    out.width = r.height * spriteRatio;
    out.x += (r.width - out.width) * pivotX;
  } else {
    out.height = r.width / spriteRatio;
    out.y += (r.height - out.height) * pivotY;
  }
  return out;
}

void Image::Draw(DrawContext& context, const LayoutFrame& frame, float groupAlpha) {
  const platform::Rgba color = DrawColor(groupAlpha);
  // Leaving before SpriteTexture means a fully transparent image notes no sprite for the retained
  // drawing.
  if (color.a <= 0.0f) return;
  const platform::TextureId texture = SpriteTexture(context, sprite_);
  switch (type_) {
    case ImageType::Simple: {
      const Rectangle r = AspectFitted(frame.rect);
      EmitRect(context.renderer, frame.screen, r, 0, 0, 1, 1, color, texture);
      return;
    }
    case ImageType::Sliced:
      DrawSliced(context.renderer, frame, color, texture);
      return;
    case ImageType::Filled:
      DrawFilled(context.renderer, frame.screen, AspectFitted(frame.rect), color, texture);
      return;
  }
}

void Image::DrawSliced(platform::Renderer& renderer, const LayoutFrame& frame, platform::Rgba color,
                       platform::TextureId texture) const {
  const Rectangle& r = frame.rect;
  // Without a picture or a border there is nothing to slice, so one stretched rectangle does.
  if (!sprite_ || texture == platform::kNoTexture || sprite_->GetBorder().Empty()) {
    EmitRect(renderer, frame.screen, r, 0, 0, 1, 1, color, texture);
    return;
  }
  const Sprite::Border& border = sprite_->GetBorder();
  const float texW = static_cast<float>(sprite_->Width());
  const float texH = static_cast<float>(sprite_->Height());
  // Border sizes come from the sprite and borderScale_, not from the rectangle, which keeps the
  // corners from stretching. At 200 pixels per unit and scale 1, a 10 pixel border is 5 units
  // wide.
  const float unitsPerPixel = kReferencePixelsPerUnit / sprite_->PixelsPerUnit() * borderScale_;
  float left = border.left * unitsPerPixel;
  float right = border.right * unitsPerPixel;
  float bottom = border.bottom * unitsPerPixel;
  float top = border.top * unitsPerPixel;
  // A rectangle smaller than its borders shrinks them in proportion.
  if (left + right > r.width && left + right > 0) {
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  float xs[4] = {r.x, r.x + left, r.XMax() - right, r.XMax()};
  float ys[4] = {r.y, r.y + bottom, r.YMax() - top, r.YMax()};
  // The nine pieces meet on whole pixels: where an edge falls between two, a renderer that rounds
  // each piece on its own (SDL's software one) leaves a line of background between them.
  const Affine2& m = frame.screen;
  // Only an unrotated, unskewed transform can be undone per axis, and the division needs a nonzero
  // scale. Each edge goes to the screen, is rounded and comes back: x 3 at scale 1.5 lands on 4.5,
  // rounds to 5 and returns as 3.333. Neighbouring pieces read the same array entry, so they stay
  // joined.
  if (m.b == 0.0f && m.c == 0.0f && m.a != 0.0f && m.d != 0.0f) {
    for (float& x : xs) x = (std::round(m.a * x + m.tx) - m.tx) / m.a;
    for (float& y : ys) y = (std::round(m.d * y + m.ty) - m.ty) / m.d;
  }
  // The cuts use the border's source pixels, not the scaled or shrunk sizes, so a squeezed border
  // still shows its whole artwork. A 16 pixel border on a 64 pixel wide texture cuts at 0.25.
  const float us[4] = {0.0f, border.left / texW, 1.0f - border.right / texW, 1.0f};
  const float vs[4] = {1.0f, 1.0f - border.bottom / texH, border.top / texH, 0.0f};  // v of each y
  for (int j = 0; j < 3; ++j) {
    // A missing border, or edges rounded onto each other, leaves an empty row or column, which is
    // skipped.
    if (ys[j + 1] <= ys[j]) continue;
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i]) continue;
      EmitRect(renderer, frame.screen, Rectangle{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, us[i], vs[j + 1],
               us[i + 1], vs[j], color, texture);
    }
  }
}

void Image::DrawFilled(platform::Renderer& renderer, const Affine2& screen, const Rectangle& r, platform::Rgba color,
                       platform::TextureId texture) const {
  const float f = fillAmount_;
  if (f <= 0.0f) return;
  if (f >= 1.0f) {
    EmitRect(renderer, screen, r, 0, 0, 1, 1, color, texture);
    return;
  }
  switch (fillMethod_) {
    case FillMethod::Horizontal: {
      const float w = r.width * f;
      // Any origin other than Right fills from the left. The texture range is cut along with the
      // rectangle, so the picture is uncovered, not squeezed: 0.25 from the right shows u 0.75 to
      // 1.
      if (fillOrigin_ == FillOrigin::Right) {
        EmitRect(renderer, screen, Rectangle{r.XMax() - w, r.y, w, r.height}, 1.0f - f, 0, 1, 1, color, texture);
      } else {
        EmitRect(renderer, screen, Rectangle{r.x, r.y, w, r.height}, 0, 0, f, 1, color, texture);
      }
      return;
    }
    case FillMethod::Vertical: {
      const float h = r.height * f;
      // Any origin other than Top fills from the bottom, which shows the lower part of the
      // picture, v from 1 - f to 1.
      if (fillOrigin_ == FillOrigin::Top) {
        EmitRect(renderer, screen, Rectangle{r.x, r.YMax() - h, r.width, h}, 0, 0, 1, f, color, texture);
      } else {
        EmitRect(renderer, screen, Rectangle{r.x, r.y, r.width, h}, 0, 1.0f - f, 1, 1, color, texture);
      }
      return;
    }
    case FillMethod::Radial360:
      break;
  }
  // A fan round the centre in the unit square, through every corner the sweep passes.
  const float direction = fillClockwise_ ? -1.0f : 1.0f;
  const float start = StartAngle(fillOrigin_);
  const float sweep = f * 2.0f * kPi;
  // Room for the start, at most four corners and the end.
  Vec2 points[6];
  int count = 0;
  points[count++] = SquareEdge(start);
  // The square's corners the sweep passes, at 45, 135, 225 and 315 degrees from the start.
  for (int corner = 0; corner < 4 && (0.25f + 0.5f * static_cast<float>(corner)) * kPi < sweep; ++corner) {
    // Every start is the middle of a side, so these angles hit the corners exactly. Without them
    // the fan would cut straight across each corner.
    points[count++] = SquareEdge(start + direction * (0.25f + 0.5f * static_cast<float>(corner)) * kPi);
  }
  // At a fill of 0.5 the sweep is 180 degrees and passes the corners at 45 and 135, giving four
  // points and three triangles.
  points[count++] = SquareEdge(start + direction * sweep);

  const Vec2 centre = r.Center();
  const Vec2 half{r.width * 0.5f, r.height * 0.5f};
  // Sweeping in the unit square and stretching afterwards keeps the corners at the same angles for
  // any rectangle shape.
  auto toLocal = [&](Vec2 n) { return Vec2{centre.x + n.x * half.x, centre.y + n.y * half.y}; };
  auto toUv = [](Vec2 n) { return Vec2{(n.x + 1.0f) * 0.5f, 1.0f - (n.y + 1.0f) * 0.5f}; };
  for (int i = 0; i + 1 < count; ++i) {
    const Vec2 local[3] = {centre, toLocal(points[i]), toLocal(points[i + 1])};
    const Vec2 uv[3] = {Vec2{0.5f, 0.5f}, toUv(points[i]), toUv(points[i + 1])};
    EmitTriangle(renderer, screen, local, uv, color, texture);
  }
}

}  // namespace engine::ui
