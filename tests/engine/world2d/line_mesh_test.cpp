// The line's pieces: everything within half the width of the polyline is covered and nothing
// further out, at every kind of corner; gentle corners cover nothing twice; and an update after a
// change gives exactly the pieces of a mesh made afresh, redoing only the end of the line.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/world2d/line_mesh.hpp"
#include "engine/world2d/shape_geometry.hpp"

namespace {

using engine::Vec3;
using engine::world2d::LineMesh;
using engine::world2d::LinePiece;
using engine::world2d::LineStyle;
using engine::world2d::Vec2;
using engine::world2d::operator-;  // NOLINT(misc-unused-using-decls): the check misses operator calls
namespace geometry = engine::world2d::geometry;

std::vector<Vec3> Points(const std::vector<Vec2>& points) {
  std::vector<Vec3> out;
  for (Vec2 p : points) out.push_back({p.x, p.y, 0});
  return out;
}

int TimesCovered(const std::vector<LinePiece>& pieces, Vec2 p) {
  int count = 0;
  for (const LinePiece& piece : pieces) {
    const std::size_t corners = piece.triangle ? 3 : 4;
    if (geometry::OutlineContains(std::span<const Vec2>(piece.corners, corners), p)) ++count;
  }
  return count;
}

float DistanceToPolyline(const std::vector<Vec2>& polyline, Vec2 p) {
  float best = engine::world2d::Length(p - polyline[0]);
  for (std::size_t i = 1; i < polyline.size(); ++i) {
    best = std::min(best, std::sqrt(engine::world2d::SegmentDistanceSquared(p, polyline[i - 1], polyline[i])));
  }
  return best;
}

struct CoverCase {
  const char* name;
  std::vector<Vec2> polyline;
  float width;
};

void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.name; }

class LineCoverTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(LineCoverTest, CoversHalfTheWidthAroundThePolylineAndNoMore) {
  const CoverCase& c = GetParam();
  LineStyle style;
  style.startWidth = style.endWidth = c.width;
  LineMesh mesh;
  mesh.Update(Points(c.polyline), style, 0);
  const float half = c.width * 0.5f;
  // Eight arc segments a half turn fall short of the circle by under 2 % of its radius.
  const float inner = half * 0.97f;
  const float outer = half * 1.01f;
  Vec2 lo = c.polyline[0];
  Vec2 hi = c.polyline[0];
  for (Vec2 p : c.polyline) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const float step = half / 9.0f;
  int checked = 0;
  const int columns = static_cast<int>((hi.x - lo.x + 2 * c.width) / step);
  const int rows = static_cast<int>((hi.y - lo.y + 2 * c.width) / step);
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const float x = lo.x - c.width + static_cast<float>(column) * step;
      const float y = lo.y - c.width + static_cast<float>(row) * step;
      const Vec2 p{x, y};
      const float distance = DistanceToPolyline(c.polyline, p);
      if (distance < inner) {
        ASSERT_GE(TimesCovered(mesh.Pieces(), p), 1) << "a gap at " << x << ", " << y << " (" << distance << " away)";
        ++checked;
      } else if (distance > outer) {
        ASSERT_EQ(TimesCovered(mesh.Pieces(), p), 0) << "drawn at " << x << ", " << y << " (" << distance << " away)";
      }
    }
  }
  EXPECT_GT(checked, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, LineCoverTest,
    ::testing::Values(CoverCase{"Straight", {{0, 0}, {3, 0}}, 0.5f},
                      CoverCase{"RightAngles", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 0.6f},
                      CoverCase{"AcuteTurn", {{0, 0}, {3, 0}, {0.3f, 0.8f}}, 0.5f},
                      CoverCase{"HairpinBackOnItself", {{0, 0}, {2, 0}, {0.5f, 0}}, 0.4f},
                      // Points 0.1 apart, as the casual line takes them, in a tight zigzag and a curve.
                      CoverCase{"DenseZigzag", {{0, 0}, {0.1f, 0.1f}, {0.2f, 0}, {0.3f, 0.1f}, {0.4f, 0}}, 0.3f},
                      CoverCase{"DenseCurve",
                                {{0, 0}, {0.1f, 0.01f}, {0.2f, 0.04f}, {0.3f, 0.09f}, {0.4f, 0.16f}, {0.5f, 0.25f}},
                                0.2f},
                      CoverCase{"RepeatedPoints", {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}}, 0.3f},
                      CoverCase{"OnePoint", {{1, 1}}, 0.5f}),
    [](const auto& each) { return std::string(each.param.name); });

TEST(LineMeshTest, GentleCornersCoverNothingTwice) {
  // An arc of wide-apart points: every corner is gentle, so a see-through line shows no seams.
  std::vector<Vec2> arc;
  for (int i = 0; i <= 12; ++i) {
    const float angle = static_cast<float>(i) * 0.12f;
    arc.push_back({4 * std::cos(angle), 4 * std::sin(angle)});
  }
  LineStyle style;
  style.startWidth = style.endWidth = 0.4f;
  LineMesh mesh;
  mesh.Update(Points(arc), style, 0);
  int covered = 0;
  constexpr float kStep = 0.013f;
  for (int row = 0; static_cast<float>(row) * kStep <= 5.0f; ++row) {
    for (int column = 0; static_cast<float>(column) * kStep <= 4.0f; ++column) {
      const float x = 0.5f + static_cast<float>(column) * kStep;
      const float y = -0.5f + static_cast<float>(row) * kStep;
      const int times = TimesCovered(mesh.Pieces(), {x, y});
      ASSERT_LE(times, 1) << x << ", " << y;
      covered += times;
    }
  }
  EXPECT_GT(covered, 1000);
}

void ExpectSamePieces(const LineMesh& actual, const LineMesh& expected) {
  ASSERT_EQ(actual.Pieces().size(), expected.Pieces().size());
  for (std::size_t i = 0; i < actual.Pieces().size(); ++i) {
    const LinePiece& a = actual.Pieces()[i];
    const LinePiece& b = expected.Pieces()[i];
    ASSERT_TRUE(a.triangle == b.triangle && a.color == b.color && a.corners[0] == b.corners[0] &&
                a.corners[1] == b.corners[1] && a.corners[2] == b.corners[2] && a.corners[3] == b.corners[3])
        << "piece " << i;
  }
}

// A wavy stroke with sharp and gentle corners and a repeated point, as a finger draws it.
std::vector<Vec3> Stroke(std::size_t count) {
  std::vector<Vec3> points;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i);
    points.push_back({0.1f * t, (i % 7 == 3) ? 0.0f : 0.3f * std::sin(t * 0.9f), 0});
    if (i == 40) points.push_back(points.back());
  }
  return points;
}

TEST(LineMeshTest, UpdatesMatchAMeshMadeAfreshAndRedoOnlyTheEnd) {
  LineStyle style;
  style.startWidth = style.endWidth = 0.25f;
  std::vector<Vec3> points = Stroke(300);
  LineMesh growing;
  std::vector<Vec3> sofar;
  std::size_t mostRebuilt = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    sofar.push_back(points[i]);
    growing.Update(sofar, style, sofar.size() - 1);
    if (i > 10) mostRebuilt = std::max(mostRebuilt, growing.PiecesRebuilt());
  }
  LineMesh fresh;
  fresh.Update(points, style, 0);
  ExpectSamePieces(growing, fresh);
  // Two segments, a corner and the end cap, whatever the length.
  EXPECT_LE(mostRebuilt, 2u + 2 * 8 + 8);

  // A point moved in the middle, then the line cut short.
  points[150].y += 0.5f;
  growing.Update(points, style, 150);
  LineMesh moved;
  moved.Update(points, style, 0);
  ExpectSamePieces(growing, moved);
  EXPECT_LT(growing.PiecesRebuilt(), fresh.Pieces().size() / 2 + 20);
  points.resize(120);
  growing.Update(points, style, 120);
  LineMesh cut;
  cut.Update(points, style, 0);
  ExpectSamePieces(growing, cut);
}

TEST(LineMeshTest, AWidthOrColourAlongTheLineIsRedoneWholeAndEndsFollowTheStyle) {
  LineStyle style;
  style.startWidth = 0.1f;
  style.endWidth = 0.5f;
  style.startColor = {1, 0, 0, 1};
  style.endColor = {0, 0, 1, 1};
  std::vector<Vec3> points = Stroke(50);
  LineMesh mesh;
  mesh.Update(points, style, 0);
  points.push_back({5.2f, 0, 0});
  mesh.Update(points, style, points.size() - 1);
  LineMesh fresh;
  fresh.Update(points, style, 0);
  ExpectSamePieces(mesh, fresh);
  EXPECT_EQ(mesh.PiecesRebuilt(), mesh.Pieces().size());
  EXPECT_EQ(mesh.Pieces().front().color, style.startColor);
  EXPECT_EQ(mesh.Pieces().back().color, style.endColor);

  // Flat ends and bevelled corners: a quad per segment and a triangle per corner, nothing more.
  style.capSegments = 0;
  style.joinSegments = 0;
  mesh.Update(points, style, LineMesh::kUnchanged);  // a new style redoes the line by itself
  std::size_t quads = 0;
  for (const LinePiece& piece : mesh.Pieces()) quads += piece.triangle ? 0 : 1;
  EXPECT_EQ(quads, points.size() - 2);  // one repeated point
  EXPECT_LE(mesh.Pieces().size(), 2 * quads);
  mesh.Update(Points({{1, 1}}), style, 0);
  EXPECT_TRUE(mesh.Pieces().empty()) << "a single point with flat ends draws nothing";
}

}  // namespace
