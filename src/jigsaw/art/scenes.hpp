#pragma once
// The scenes of the jigsaw pictures, each drawn on a SceneBrush in picture units. Landscapes,
// animals and patterns, every one in its own file's group; the catalogue lists them in play order.

#include "jigsaw/art/scene_brush.hpp"

namespace Korb::Pintara::jigsaw_art {

// Landscapes (scenes_landscapes.cpp).
void PaintMountainDawn(SceneBrush& brush);
void PaintSunsetSea(SceneBrush& brush);
void PaintDesertDunes(SceneBrush& brush);
void PaintHotAirBalloons(SceneBrush& brush);
void PaintMoonlitForest(SceneBrush& brush);
void PaintNorthernLights(SceneBrush& brush);

// Animals (scenes_animals.cpp).
void PaintRedFox(SceneBrush& brush);
void PaintNightOwl(SceneBrush& brush);
void PaintBlueWhale(SceneBrush& brush);
void PaintKoiPond(SceneBrush& brush);

// Patterns (scenes_patterns.cpp).
void PaintOceanWaves(SceneBrush& brush);
void PaintSunMosaic(SceneBrush& brush);

// Pieces several scenes share (scene_parts.cpp).
/// A fir: a trunk under three stacked tiers, `height` tall from its foot at `foot`.
void PineTree(SceneBrush& brush, Vec2 foot, float height, Rgba color);
/// Small stars over `area`, brighter ones with a glow.
void StarField(SceneBrush& brush, platform::RectF area, int count, std::uint32_t seed);
/// A cloud of overlapping puffs on a flat base, `width` wide.
void Cloud(SceneBrush& brush, Vec2 centre, float width, Rgba color);

}  // namespace Korb::Pintara::jigsaw_art
