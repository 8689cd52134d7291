/*
 * Paints the settings icons from signed distance fields: a field function takes a point on a
 * 128-unit square and returns a distance, negative inside the shape and positive outside. Union
 * and Subtract combine simple shapes into one icon, and Crossed wraps a finished field for the off
 * picture. Draw turns a field into a sprite; SettingIconSprite paints the whole set on its first
 * call and afterwards only looks sprites up.
 */
#include "game/settings/settings_icons.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/render/painter.hpp"
#include "ui/theme/theme_art.hpp"

namespace Korb::Mosskey {
namespace {

using engine::Painter;
using platform::Vec2;

constexpr float kStroke = 9.0f;  // half the theme's stroke weight, in 128ths

float Capsule(Vec2 p, Vec2 a, Vec2 b, float radius = kStroke) { return Painter::CapsuleDistance(p, a, b, radius); }
float Union(float a, float b) { return std::min(a, b); }
// The larger distance wins, so a point stays inside only where it is in a and outside b.
float Subtract(float a, float b) { return std::max(a, -b); }

float MusicField(Vec2 p) {
  // Two notes joined by a beam.
  const float heads = Union(Painter::CircleDistance(p, {38, 98}, 16), Painter::CircleDistance(p, {90, 88}, 16));
  const float stems = Union(Capsule(p, {50, 96}, {50, 34}, 7), Capsule(p, {102, 86}, {102, 24}, 7));
  static const std::vector<Vec2> beam = {{43, 28}, {109, 14}, {109, 36}, {43, 50}};
  // Taking 2 from the polygon's distance grows the beam by 2 units and rounds its corners.
  return Union(Union(heads, stems), Painter::PolygonDistance(p, beam) - 2.0f);
}

float SoundField(Vec2 p) {
  static const std::vector<Vec2> cone = {{14, 48}, {38, 48}, {66, 22}, {66, 106}, {38, 80}, {14, 80}};
  const float speaker = Painter::PolygonDistance(p, cone) - 4.0f;
  // Two arcs to the right of the cone, within 50 degrees of the axis.
  const Vec2 centre{66, 64};
  const float dx = p.x - centre.x;
  const float dy = p.y - centre.y;
  // Negative where |dy| is less than dx times about 1.19, so points left of the centre are out
  // too. At dx 20, dy 10 it gives about -13.8: inside.
  const float inCone = std::fabs(dy) - dx * std::tan(50.0f * std::numbers::pi_v<float> / 180.0f);
  float waves = 1e9f;
  for (const float radius : {22.0f, 46.0f}) {
    const float ring = std::fabs(std::hypot(dx, dy) - radius) - 7.0f;
    waves = Union(waves, std::max(ring, inCone));
  }
  return Union(speaker, waves);
}

float VibrationField(Vec2 p) {
  const float body = Painter::RoundedRectDistance(p, {38, 14, 52, 100}, 12);
  const float screen = Painter::RoundedRectDistance(p, {48, 28, 32, 66}, 4);
  const float phone = Subtract(body, screen);
  const float left = Union(Capsule(p, {22, 44}, {22, 84}, 6), Capsule(p, {8, 54}, {8, 74}, 6));
  const float right = Union(Capsule(p, {106, 44}, {106, 84}, 6), Capsule(p, {120, 54}, {120, 74}, 6));
  return Union(phone, Union(left, right));
}

float ColorBlindField(Vec2 p) {
  // An eye: the lens-shaped outline and its iris, with the pupil left clear.
  const float upper = Painter::CircleDistance(p, {64, 110}, 72);
  const float lower = Painter::CircleDistance(p, {64, 18}, 72);
  // The overlap of the two circles, from y = 110 - 72 = 38 down to 18 + 72 = 90.
  const float lens = std::max(upper, lower);
  // A band 14 units thick, from 11 inside the lens's edge to 3 outside it.
  const float outline = std::fabs(lens + 4.0f) - 7.0f;
  const float iris = Subtract(Painter::CircleDistance(p, {64, 64}, 22), Painter::CircleDistance(p, {64, 64}, 8));
  return Union(outline, iris);
}

float ShapesField(Vec2 p) {
  // A circle, a square and a triangle: the shapes a dot can take.
  const float circle = Painter::CircleDistance(p, {38, 40}, 24);
  const float square = Painter::RoundedRectDistance(p, {70, 18, 44, 44}, 6);
  static const std::vector<Vec2> triangle = {{64, 70}, {98, 116}, {30, 116}};
  return Union(Union(circle, square), Painter::PolygonDistance(p, triangle) - 3.0f);
}

// Crossed out: a slash from corner to corner, with a clear gap on either side of it.
float Crossed(const std::function<float(Vec2)>& field, Vec2 p) {
  const Vec2 a{22, 16};
  const Vec2 b{106, 112};
  const float slash = Capsule(p, a, b);
  // The field is cut 17 units either side of the slash's line and the slash fills 9 of them,
  // leaving a gap of 8. Cutting after the union would erase the slash too.
  return Union(Subtract(field(p), Capsule(p, a, b, kStroke + 8.0f)), slash);
}

std::shared_ptr<engine::ui::Sprite> Draw(const std::function<float(Vec2)>& field, bool on) {
  const int n = Korb::Theme::ThemeArt::kIconPixels;
  return engine::ui::Sprite::MakePainted({n, n}, {}, [field, on](Painter& painter) {
    const float scale = 128.0f / static_cast<float>(n);
    painter.FillField(
        [&](Vec2 pixel) {
          const Vec2 p{pixel.x * scale, pixel.y * scale};
          // The field measures in 128ths; dividing by scale gives the painter its distance in
          // pixels.
          return (on ? field(p) : Crossed(field, p)) / scale;
        },
        {0, 0, static_cast<float>(n), static_cast<float>(n)}, {1, 1, 1, 1});
  });
}

}  // namespace

const std::shared_ptr<engine::ui::Sprite>& SettingIconSprite(SettingIcon icon, bool on) {
  constexpr std::size_t kIcons = 5;
  static const std::array<std::shared_ptr<engine::ui::Sprite>, 2 * kIcons> sprites = [] {
    // In the order of SettingIcon, whose value picks the slots: ColorBlind is 3, so its on picture
    // is at 6 and its off picture at 7.
    const std::function<float(Vec2)> fields[kIcons] = {MusicField, SoundField, VibrationField, ColorBlindField,
                                                       ShapesField};
    std::array<std::shared_ptr<engine::ui::Sprite>, 2 * kIcons> drawn;
    for (std::size_t i = 0; i < kIcons; ++i) {
      drawn[2 * i] = Draw(fields[i], true);
      drawn[2 * i + 1] = Draw(fields[i], false);
    }
    return drawn;
  }();
  return sprites[2 * static_cast<std::size_t>(icon) + (on ? 0 : 1)];
}

}  // namespace Korb::Mosskey
