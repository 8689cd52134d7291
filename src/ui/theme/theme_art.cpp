#include "ui/theme/theme_art.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.hpp"
#include "ui/theme/metrics.hpp"

namespace Korb::Theme {
namespace {

using engine::Painter;
using engine::ui::Sprite;
using platform::RectF;
using platform::Vec2;

constexpr platform::Rgba kWhite{1, 1, 1, 1};
// The lip under buttons: white tinted by the button's colour, this much darker.
constexpr platform::Rgba kLip{0.62f, 0.62f, 0.66f, 1.0f};
// A sliced picture needs a little middle to stretch.
constexpr int kMiddle = 4;

int Px(float units) { return static_cast<int>(std::lround(units)); }

// A shape's soft shadow: full strength inside, falling off smoothly over `blur` outside. The
// painter turns a distance into coverage (0.5 - d), so the field returns the coverage we want.
void FillShadow(Painter& painter, RectF body, float radius, float blur, float alpha) {
  const RectF bounds{body.x - blur, body.y - blur, body.w + blur * 2, body.h + blur * 2};
  painter.FillField(
      [&](Vec2 p) {
        const float d = Painter::RoundedRectDistance(p, body, radius);
        const float t = std::clamp(d / blur, 0.0f, 1.0f);
        const float coverage = (1.0f - t) * (1.0f - t);
        return 0.5f - coverage;
      },
      bounds, {0, 0, 0, alpha});
}

ThemeArt::SpritePtr RoundedCard(float radius) {
  const int r = Px(radius);
  const int n = r * 2 + kMiddle;
  const auto border = static_cast<float>(r);
  return Sprite::MakePainted({n, n}, {border, border, border, border}, [n, radius](Painter& painter) {
    painter.FillRoundedRect({0, 0, static_cast<float>(n), static_cast<float>(n)}, radius, kWhite);
  });
}

ThemeArt::SpritePtr RoundedOutline(float radius, float width) {
  const int r = Px(radius);
  const int n = r * 2 + kMiddle;
  const auto size = static_cast<float>(n);
  const auto border = static_cast<float>(r);
  return Sprite::MakePainted({n, n}, {border, border, border, border}, [size, radius, width](Painter& painter) {
    painter.FillField(
        [&](Vec2 p) {
          const float d = Painter::RoundedRectDistance(p, {0, 0, size, size}, radius);
          return std::max(d, -(d + width));
        },
        {0, 0, size, size}, kWhite);
  });
}

}  // namespace

float ThemeArt::PanelPad() { return Shadow::kPanelBlur + Shadow::kPanelOffsetY; }

const ThemeArt& ThemeArt::Get() {
  static const ThemeArt art;
  return art;
}

ThemeArt::ThemeArt() {
  {
    // The shadow sits lower than the body, so the middle is tall enough for rows where both run
    // straight, and the top border reaches past the shadow's upper corners.
    const float pad = PanelPad();
    const float r = Radius::kLarge;
    const float offset = Shadow::kPanelOffsetY;
    const float middle = offset + kMiddle;
    const float body = r * 2 + middle;
    const int n = Px(body + pad * 2);
    const float side = pad + r;
    panel = Sprite::MakePainted({n, n}, {side, side, side, side + offset}, [=](Painter& painter) {
      const RectF rect{pad, pad, body, body};
      FillShadow(painter, {rect.x, rect.y + offset, rect.w, rect.h}, r, Shadow::kPanelBlur, Shadow::kPanelAlpha);
      painter.FillRoundedRect(rect, r, kWhite);
    });
  }
  {
    const float r = Radius::kButton;
    const float lip = Shadow::kButtonLip;
    const int w = Px(r * 2 + kMiddle);
    const int h = Px(r * 2 + lip + kMiddle);
    button = Sprite::MakePainted({w, h}, {r, r + lip, r, r}, [=](Painter& painter) {
      const auto fw = static_cast<float>(w);
      const auto fh = static_cast<float>(h);
      painter.FillRoundedRect({0, 0, fw, fh}, r, kLip);
      painter.FillRoundedRect({0, 0, fw, fh - lip}, r, kWhite);
    });
  }
  {
    const int n = 128;
    const float lip = Shadow::kButtonLip * 0.8f;
    const float radius = (static_cast<float>(n) - lip) * 0.5f;
    disc = Sprite::MakePainted({n, n}, {}, [=](Painter& painter) {
      painter.FillCircle({64, radius + lip}, radius, kLip);
      painter.FillCircle({64, radius}, radius, kWhite);
    });
  }
  card = RoundedCard(Radius::kMedium);
  cardOutline = RoundedOutline(Radius::kMedium, 4.0f);
  cell = RoundedCard(Radius::kSmall);
  {
    const float r = kPillPixels * 0.5f;
    const int w = Px(kPillPixels) + kMiddle;
    const int h = Px(kPillPixels);
    pill = Sprite::MakePainted({w, h}, {r, 0, r, 0}, [=](Painter& painter) {
      painter.FillRoundedRect({0, 0, static_cast<float>(w), static_cast<float>(h)}, r, kWhite);
    });
  }
  {
    const int n = 128;
    glow = Sprite::MakeDrawn({n, n}, [] {
      Painter painter(n, n);
      FillShadow(painter, {64, 64, 0, 0}, 0, 64, 1.0f);
      // The shadow routine draws black; a glow is white.
      platform::PixelImage image = painter.Take();
      for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
      return image;
    });
  }
  for (std::size_t i = 0; i < kIconCount; ++i) {
    const auto icon = static_cast<Icon>(i);
    icons_[i] = Sprite::MakeDrawn({kIconPixels, kIconPixels}, [icon] { return DrawIcon(icon, kIconPixels); });
  }
}

}  // namespace Korb::Theme
