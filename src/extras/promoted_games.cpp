/*
 * Holds the list of promoted games, with icons painted in code instead of loaded from image files.
 * Each drawing function starts from a Tile background and paints its shapes over it in order,
 * later ones covering earlier ones. Positions and sizes are fractions of the icon's side w, with y
 * growing downwards, so the drawings scale with kIconPixels.
 */
#include "extras/promoted_games.hpp"

#include <cmath>
#include <numbers>

#include "engine/render/painter.hpp"

namespace extras {
namespace {

using engine::Painter;
using platform::Rgba;
using platform::Vec2;

constexpr int kIconPixels = 256;

// Gives back the painter with only the background on it, for the caller to go on painting. At 256
// pixels the corner radius is about 56, and the faint white covers the upper 128 rows.
Painter Tile(Rgba color) {
  Painter painter(kIconPixels, kIconPixels);
  constexpr auto w = static_cast<float>(kIconPixels);
  painter.FillRoundedRect({0, 0, w, w}, w * 0.22f, color);
  painter.FillRoundedRect({0, 0, w, w * 0.5f}, w * 0.22f, {1, 1, 1, 0.06f});  // light from above
  return painter;
}

// A ringed planet among small moons, on deep violet.
platform::PixelImage OrbitSort() {
  Painter painter = Tile({0.24f, 0.16f, 0.46f, 1});
  constexpr auto w = static_cast<float>(kIconPixels);
  const Vec2 centre{w * 0.5f, w * 0.52f};
  // The ring takes two bands around the planet: this long one goes first, so the planet hides its
  // middle, and the shorter one goes on after the planet and passes in front of it.
  painter.FillCapsule({w * 0.16f, w * 0.62f}, {w * 0.84f, w * 0.42f}, w * 0.035f, {1.0f, 0.78f, 0.22f, 1});
  painter.FillCircle(centre, w * 0.22f, {0.98f, 0.45f, 0.36f, 1});
  painter.FillCircle({centre.x - w * 0.07f, centre.y - w * 0.07f}, w * 0.07f, {1, 1, 1, 0.25f});
  painter.FillCapsule({w * 0.36f, w * 0.60f}, {w * 0.66f, w * 0.51f}, w * 0.035f, {1.0f, 0.78f, 0.22f, 1});
  const Rgba moon{0.55f, 0.85f, 1.0f, 1};
  painter.FillCircle({w * 0.20f, w * 0.24f}, w * 0.05f, moon);
  painter.FillCircle({w * 0.80f, w * 0.22f}, w * 0.035f, moon);
  painter.FillCircle({w * 0.76f, w * 0.80f}, w * 0.045f, moon);
  return painter.Take();
}

// Tiles riding a wave, on teal.
platform::PixelImage TileTide() {
  Painter painter = Tile({0.05f, 0.40f, 0.45f, 1});
  constexpr auto w = static_cast<float>(kIconPixels);
  const Rgba tile{0.96f, 0.94f, 0.86f, 1};
  // Steps of 0.25 with tiles 0.2 wide leave gaps of 0.05, and i % 2 sets the middle tile lower: y
  // is 0.22, 0.29, 0.22.
  for (int i = 0; i < 3; ++i) {
    const float x = w * (0.14f + 0.25f * static_cast<float>(i));
    const float y = w * (0.22f + 0.07f * static_cast<float>(i % 2));
    painter.FillRoundedRect({x, y, w * 0.2f, w * 0.2f}, w * 0.04f, tile);
  }
  const Rgba foam{0.55f, 0.92f, 0.88f, 1};
  for (int band = 0; band < 2; ++band) {
    const float base = w * (0.62f + 0.15f * static_cast<float>(band));
    for (int i = 0; i < 8; ++i) {
      // Eight pieces of 0.105 run from 0.08 to 0.92 of the width. Each ends at the height for i +
      // 1, where the next begins, so the wave has no breaks; adding band shifts the second wave
      // against the first.
      const float x0 = w * (0.08f + 0.105f * static_cast<float>(i));
      const float y0 = base + w * 0.04f * std::sin(static_cast<float>(i) * 1.3f + static_cast<float>(band));
      const float y1 = base + w * 0.04f * std::sin(static_cast<float>(i + 1) * 1.3f + static_cast<float>(band));
      painter.FillCapsule({x0, y0}, {x0 + w * 0.105f, y1}, w * 0.03f, foam);
    }
  }
  return painter.Take();
}

// Folded paper mountains under a low sun, on warm orange.
platform::PixelImage PaperPeaks() {
  Painter painter = Tile({0.93f, 0.52f, 0.24f, 1});
  constexpr auto w = static_cast<float>(kIconPixels);
  painter.FillCircle({w * 0.70f, w * 0.30f}, w * 0.12f, {1.0f, 0.90f, 0.55f, 1});
  painter.FillPolygon({{w * 0.06f, w * 0.84f}, {w * 0.38f, w * 0.34f}, {w * 0.70f, w * 0.84f}},
                      {0.98f, 0.96f, 0.92f, 1});
  // Shares the peak and the right foot of the pale mountain and is painted over it, so only that
  // mountain's right side darkens.
  painter.FillPolygon({{w * 0.38f, w * 0.34f}, {w * 0.70f, w * 0.84f}, {w * 0.44f, w * 0.84f}},
                      {0.82f, 0.80f, 0.78f, 1});  // the fold in shadow
  painter.FillPolygon({{w * 0.44f, w * 0.84f}, {w * 0.68f, w * 0.48f}, {w * 0.94f, w * 0.84f}},
                      {0.42f, 0.20f, 0.28f, 1});
  return painter.Take();
}

// The sprite is given the drawing function, not pixels; the size named here has to match the one
// Tile paints.
std::shared_ptr<engine::ui::Sprite> Drawn(platform::PixelImage (*draw)()) {
  return engine::ui::Sprite::MakeDrawn({kIconPixels, kIconPixels}, [draw] { return draw(); });
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the reference stays good.
// CrossPromotion copies the list into its own games.
const std::vector<PromotedGame>& PromotedGames() {
  static const std::vector<PromotedGame> games{
      {"Orbit Sort", "https://store.example.com/apps/orbit-sort", "OrbitSort", Drawn(OrbitSort)},
      {"Tile Tide", "https://store.example.com/apps/tile-tide", "TileTide", Drawn(TileTide)},
      {"Paper Peaks", "https://store.example.com/apps/paper-peaks", "PaperPeaks", Drawn(PaperPeaks)},
  };
  return games;
}

}  // namespace extras
