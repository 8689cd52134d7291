/*
 * Tests a casual level with plain 2D geometry and returns what it finds as text. ValidateLevel
 * gathers walls, blocks and the optional rim into one list of boxes, checks the dots against it
 * and against each other, then passes the solution strokes, the hint and the tutorial to
 * CheckStroke. Strokes are centre lines, so each clearance test compares a distance with half the
 * drawn width plus the other thing's radius, and exact contact counts as touching. The distance
 * functions build on one another, from point to segment, to segment pairs, to turned boxes.
 */
#include "casual_validator.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "casual/flow/game_manger_special.hpp"

namespace casual_tools {
namespace {

using Korb::Casual::Bounds2D;
using Korb::Casual::CasualBox;
using Korb::Casual::CasualFan;
using Korb::Casual::CasualLevelData;
using Korb::Casual::CasualPair;
using Korb::Casual::CasualStroke;
using Korb::Casual::Vec2;

Vec2 Sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }

// Projects p on the line through a and b and clamps the foot to the segment. For p (5, 4), a (0,
// 0), b (2, 0), t is 10 / 4 = 2.5, clamped to 1, so the distance is taken from (2, 0) and is 5.
// When a equals b, t stays 0 and the result is the distance to a.
float PointSegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = Sub(b, a);
  const float lengthSquared = Dot(ab, ab);
  float t = lengthSquared > 0.0f ? Dot(Sub(p, a), ab) / lengthSquared : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  return Length(Sub(p, {a.x + ab.x * t, a.y + ab.y * t}));
}

// True only for a proper crossing, where each segment has its ends strictly on both sides of the
// other. Segments that merely touch or lie on one line give false here; SegmentSegmentDistance
// covers them with its end point distances.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float d1 = Cross(Sub(b, a), Sub(c, a));
  const float d2 = Cross(Sub(b, a), Sub(d, a));
  const float d3 = Cross(Sub(d, c), Sub(a, c));
  const float d4 = Cross(Sub(d, c), Sub(b, c));
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// The corners go round the box in order, so neighbours in the array share an edge, which
// SegmentBoxDistance relies on. The angle is in degrees; u and v are the half width and half
// height, turned with the box.
std::array<Vec2, 4> Corners(const CasualBox& box) {
  const float radians = box.angle * 3.14159265f / 180.0f;
  const Vec2 u{std::cos(radians) * box.size.x * 0.5f, std::sin(radians) * box.size.x * 0.5f};
  const Vec2 v{-std::sin(radians) * box.size.y * 0.5f, std::cos(radians) * box.size.y * 0.5f};
  const Vec2 c = box.center;
  return {Vec2{c.x - u.x - v.x, c.y - u.y - v.y}, Vec2{c.x + u.x - v.x, c.y + u.y - v.y},
          Vec2{c.x + u.x + v.x, c.y + u.y + v.y}, Vec2{c.x - u.x + v.x, c.y - u.y + v.y}};
}

// Turns the point back by the box's angle, so that the test becomes a plain comparison with the
// half sizes. A point on the edge counts as inside.
bool InsideBox(Vec2 p, const CasualBox& box) {
  const float radians = -box.angle * 3.14159265f / 180.0f;
  const Vec2 d = Sub(p, box.center);
  const Vec2 local{d.x * std::cos(radians) - d.y * std::sin(radians),
                   d.x * std::sin(radians) + d.y * std::cos(radians)};
  return std::fabs(local.x) <= box.size.x * 0.5f && std::fabs(local.y) <= box.size.y * 0.5f;
}

// A segment with both ends at p is a point: it crosses nothing, and the zero length case in
// PointSegmentDistance handles it.
float PointBoxDistance(Vec2 p, const CasualBox& box) { return SegmentBoxDistance(p, p, box); }

std::string At(Vec2 p) { return fmt::format("({:.3f}, {:.3f})", p.x, p.y); }

bool InsideBounds(Vec2 p, const Bounds2D& bounds, float margin) {
  return p.x >= bounds.min.x + margin && p.x <= bounds.max.x - margin && p.y >= bounds.min.y + margin &&
         p.y <= bounds.max.y - margin;
}

// The fans are borrowed from the level, not copied. The pointer must be set before CheckStroke,
// which dereferences it unchecked, and the level must outlive this struct.
struct Obstacles {
  std::vector<CasualBox> boxes;  // walls, blocks and the board boundary when the level uses it
  const std::vector<CasualFan>* fans = nullptr;
};

// A stroke drawn for `pair`, with its width: the problems of it, prefixed by `what`.
void CheckStroke(const CasualLevelData& level, const Obstacles& obstacles, const CasualStroke& stroke,
                 const std::string& what, std::vector<std::string>& problems) {
  // The tests below need the pair's dots and radius, so an unknown name ends the check here.
  const CasualPair* pair = level.FindPair(stroke.pair);
  if (pair == nullptr) {
    problems.push_back(fmt::format("{}: no pair is called \"{}\"", what, stroke.pair));
    return;
  }
  const float half = level.lineWidth * 0.5f;
  const auto within = [](Vec2 p, Vec2 centre, float radius) { return Length(Sub(p, centre)) <= radius; };
  // The stroke must have at least one point, since front() and back() on an empty vector are
  // undefined.
  const Vec2 first = stroke.points.front();
  const Vec2 last = stroke.points.back();
  // A stroke may run either way between its dots. Wrong ends are reported without returning, but
  // the first problem of the later tests ends the check, so one stroke yields at most two lines.
  const bool forwards = within(first, pair->a, pair->radius) && within(last, pair->b, pair->radius);
  const bool backwards = within(first, pair->b, pair->radius) && within(last, pair->a, pair->radius);
  if (!forwards && !backwards) {
    problems.push_back(fmt::format("{}: does not run from one {} dot to the other", what, stroke.pair));
  }
  // Testing the points is enough: the playfield less its margin is a rectangle, and a straight
  // piece between two points inside it cannot leave it.
  for (const Vec2 p : stroke.points) {
    if (!InsideBounds(p, level.bounds, half)) {
      problems.push_back(fmt::format("{}: {} leaves the playfield", what, At(p)));
      return;
    }
  }
  for (std::size_t i = 0; i + 1 < stroke.points.size(); ++i) {
    const Vec2 a = stroke.points[i];
    const Vec2 b = stroke.points[i + 1];
    for (const CasualBox& box : obstacles.boxes) {
      // With a line width of 0.5, half is 0.25, and a wall exactly 0.25 from the centre line
      // already fails.
      if (SegmentBoxDistance(a, b, box) <= half) {
        problems.push_back(
            fmt::format("{}: the piece {} - {} touches the wall at {}", what, At(a), At(b), At(box.center)));
        return;
      }
    }
    for (const CasualFan& fan : *obstacles.fans) {
      // The fan is treated as a full disc of its sweep radius, so the result does not depend on
      // how far it has turned.
      if (PointSegmentDistance(fan.center, a, b) <= fan.SweepRadius() + half) {
        problems.push_back(fmt::format("{}: the piece {} - {} touches the spinning obstacle at {}", what, At(a), At(b),
                                       At(fan.center)));
        return;
      }
    }
    for (const CasualPair& other : level.pairs) {
      // The pair's own dots are skipped because the stroke has to end in them.
      if (other.name == pair->name) continue;
      for (const Vec2 dot : {other.a, other.b}) {
        if (PointSegmentDistance(dot, a, b) <= other.radius + half) {
          problems.push_back(
              fmt::format("{}: the piece {} - {} touches the {} dot at {}", what, At(a), At(b), other.name, At(dot)));
          return;
        }
      }
    }
    for (const CasualStroke& other : level.solution) {
      // The hint and tutorial are measured against the solution strokes too, which keeps them
      // clear of every other pair's answer. Strokes of the same pair are skipped, as they share
      // their dots.
      if (other.pair == pair->name) continue;
      for (std::size_t j = 0; j + 1 < other.points.size(); ++j) {
        // Both ribbons have the same width, so their centre lines must be more than one full width
        // apart.
        if (SegmentSegmentDistance(a, b, other.points[j], other.points[j + 1]) <= 2.0f * half) {
          problems.push_back(
              fmt::format("{}: the piece {} - {} touches the {} stroke", what, At(a), At(b), other.pair));
          return;
        }
      }
    }
  }
}

}  // namespace

// When two segments do not cross, the shortest line between them starts at one of the four end
// points, so the smallest of the four point distances is the answer.
float SegmentSegmentDistance(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  if (SegmentsCross(a, b, c, d)) return 0.0f;
  return std::min({PointSegmentDistance(a, c, d), PointSegmentDistance(b, c, d), PointSegmentDistance(c, a, b),
                   PointSegmentDistance(d, a, b)});
}

float SegmentBoxDistance(Vec2 a, Vec2 b, const CasualBox& box) {
  // Needed for a segment wholly inside the box, which crosses no edge and would otherwise get a
  // distance above zero. One that passes right through crosses an edge and gets 0 below.
  if (InsideBox(a, box) || InsideBox(b, box)) return 0.0f;
  const std::array<Vec2, 4> corners = Corners(box);
  float best = 1e30f;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    best = std::min(best, SegmentSegmentDistance(a, b, corners[i], corners[(i + 1) % corners.size()]));
  }
  return best;
}

std::vector<std::string> ValidateLevel(const CasualLevelData& level, int number) {
  std::vector<std::string> problems;
  Obstacles obstacles;
  obstacles.boxes = level.walls;
  obstacles.boxes.insert(obstacles.boxes.end(), level.blocks.begin(), level.blocks.end());
  if (level.boardBoundary) {
    // The rim becomes ordinary boxes, so the dot and stroke tests cover it without a case of their
    // own.
    const std::vector<CasualBox> rim = Korb::Casual::BoardBoundaryWalls(level.bounds, level.wallThickness);
    obstacles.boxes.insert(obstacles.boxes.end(), rim.begin(), rim.end());
  }
  obstacles.fans = &level.fans;

  if (number > 0) {
    const auto& list = Korb::Casual::GameMangerSpecial::kBoundaryLevels;
    const bool listed = std::find(list.begin(), list.end(), number) != list.end();
    // Fails both ways: a listed level without the boundary, and an unlisted one with it.
    if (listed != level.boardBoundary) {
      problems.push_back(fmt::format("level {} {} the board boundary, but \"boardBoundary\" is {}", number,
                                     listed ? "shows" : "does not show", level.boardBoundary ? "true" : "false"));
    }
  }
  if (level.pairs.size() < 2) problems.push_back("a casual level needs at least two pairs");

  for (std::size_t i = 0; i < level.pairs.size(); ++i) {
    const CasualPair& pair = level.pairs[i];
    for (const Vec2 dot : {pair.a, pair.b}) {
      // Unlike the strokes, a dot is tested against everything and reports each problem it has.
      const std::string where = fmt::format("the {} dot at {}", pair.name, At(dot));
      if (!InsideBounds(dot, level.bounds, pair.radius)) problems.push_back(where + " is not inside the playfield");
      for (const CasualBox& box : obstacles.boxes) {
        if (PointBoxDistance(dot, box) <= pair.radius) {
          problems.push_back(fmt::format("{} overlaps the wall at {}", where, At(box.center)));
        }
      }
      for (const CasualFan& fan : level.fans) {
        if (Length(Sub(dot, fan.center)) <= pair.radius + fan.SweepRadius()) {
          problems.push_back(fmt::format("{} is in the sweep of the spinning obstacle at {}", where, At(fan.center)));
        }
      }
    }
  }
  // Every two dots apart, touch circles and all.
  struct Dot {
    const CasualPair* pair;
    Vec2 at;
  };
  std::vector<Dot> dots;
  for (const CasualPair& pair : level.pairs) {
    dots.push_back({&pair, pair.a});
    dots.push_back({&pair, pair.b});
  }
  for (std::size_t i = 0; i < dots.size(); ++i) {
    // Starting at i + 1 compares each two dots once and no dot with itself. A pair's own two dots
    // are compared as well.
    for (std::size_t j = i + 1; j < dots.size(); ++j) {
      if (Length(Sub(dots[i].at, dots[j].at)) <= dots[i].pair->radius + dots[j].pair->radius) {
        problems.push_back(fmt::format("the {} dot at {} overlaps the {} dot at {}", dots[i].pair->name, At(dots[i].at),
                                       dots[j].pair->name, At(dots[j].at)));
      }
    }
  }
  for (const CasualStroke& stroke : level.solution) {
    CheckStroke(level, obstacles, stroke, fmt::format("the {} solution", stroke.pair), problems);
  }
  CheckStroke(level, obstacles, level.hint, "the hint", problems);
  if (level.tutorial) CheckStroke(level, obstacles, *level.tutorial, "the tutorial", problems);
  // Ground needs no margin: a rectangle may reach exactly to the playfield's edge.
  for (const Bounds2D& rect : level.ground) {
    if (rect.min.x < level.bounds.min.x || rect.min.y < level.bounds.min.y || rect.max.x > level.bounds.max.x ||
        rect.max.y > level.bounds.max.y) {
      problems.push_back(fmt::format("a ground rectangle at {} reaches out of the playfield", At(rect.Center())));
    }
  }
  return problems;
}

}  // namespace casual_tools
