// Code-drawn pictures: coverage and compositing of the painter's shapes.

#include <gtest/gtest.h>

#include "engine/render/painter.hpp"

namespace {

using engine::Painter;

// Pixel gives a pointer to the pixel's bytes; index 3 is alpha, from 0 (clear) to 255 (opaque).
int AlphaAt(const Painter& painter, int x, int y) { return painter.Image().Pixel(x, y)[3]; }

TEST(PainterTest, ShapesAreOpaqueInsideClearOutsideAndSoftOnlyAtTheEdge) {
  Painter painter(40, 40);
  painter.FillCircle({20, 20}, 10, {1, 1, 1, 1});
  EXPECT_EQ(AlphaAt(painter, 20, 20), 255);
  EXPECT_EQ(AlphaAt(painter, 2, 2), 0);
  // The edge pixel straddling the circle is partly covered: that is the anti-aliasing.
  const int edge = AlphaAt(painter, 29, 19);
  EXPECT_GT(edge, 0);
  EXPECT_LT(edge, 255);
}

TEST(PainterTest, DistanceFunctionsAgreeWithGeometry) {
  // The offset from the centre is (3, 4), so 5 long; less the radius of 2 leaves 3.
  EXPECT_FLOAT_EQ(Painter::CircleDistance({13, 4}, {10, 0}, 2), 3.0f);
  // The nearest point of the segment is (5, 0), 3 away; less the radius of 1 leaves 2.
  EXPECT_FLOAT_EQ(Painter::CapsuleDistance({5, 3}, {0, 0}, {10, 0}, 1), 2.0f);
  EXPECT_FLOAT_EQ(Painter::CapsuleDistance({13, 4}, {0, 0}, {10, 0}, 0), 5.0f);  // past the end: to the cap
  // Distances are signed: negative inside, here 5 from every side.
  EXPECT_FLOAT_EQ(Painter::RoundedRectDistance({5, 5}, {0, 0, 10, 10}, 0), -5.0f);
  EXPECT_FLOAT_EQ(Painter::RoundedRectDistance({13, 5}, {0, 0, 10, 10}, 0), 3.0f);
  const std::vector<platform::Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_FLOAT_EQ(Painter::PolygonDistance({5, 2}, square), -2.0f);
  EXPECT_FLOAT_EQ(Painter::PolygonDistance({5, -3}, square), 3.0f);
}

TEST(PainterTest, HalfTransparentOverOpaqueMixesColoursAndStaysOpaque) {
  Painter painter(4, 4);
  painter.Clear({0, 0, 1, 1});
  painter.FillRect({0, 0, 4, 4}, {1, 0, 0, 0.5f});
  const std::uint8_t* px = painter.Image().Pixel(1, 1);
  // Red gains 0.5 * 255 = 127.5 and blue keeps as much, so the tolerance of 1 allows rounding
  // either way.
  EXPECT_NEAR(px[0], 128, 1);
  EXPECT_EQ(px[1], 0);
  EXPECT_NEAR(px[2], 127, 1);
  EXPECT_EQ(px[3], 255);
}

TEST(PainterTest, AnOpaqueShapeReplacesWhatItFullyCoversWhateverWasThere) {
  Painter painter(8, 8);
  painter.Clear({0, 1, 0, 0.3f});
  painter.FillCircle({4, 4}, 3.5f, {0.8f, 0.2f, 0.4f, 1.0f});
  const std::uint8_t* inside = painter.Image().Pixel(4, 4);
  // 0.8 * 255 = 204: under full coverage nothing of the green or its 0.3 alpha remains.
  EXPECT_EQ(inside[0], 204);
  EXPECT_EQ(inside[1], 51);
  EXPECT_EQ(inside[2], 102);
  EXPECT_EQ(inside[3], 255);
  // Its edge still blends with what is under it.
  const std::uint8_t* edge = painter.Image().Pixel(7, 4);
  // Partial coverage c keeps some green, and alpha c + 0.3 * (1 - c) stays below 1.
  EXPECT_GT(edge[1], 51);
  EXPECT_LT(edge[3], 255);
}

}  // namespace
