// Point and overlap queries: each shape where its transform puts it, which collider is on top, what
// counts as live, and shapes that change (moved objects, a ribbon rewritten point by point).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/world2d/box_collider2d.hpp"
#include "engine/world2d/circle_collider2d.hpp"
#include "engine/world2d/physics2d.hpp"
#include "engine/world2d/polygon_collider2d.hpp"
#include "world2d_fixture.hpp"

namespace {

using engine::world2d::BoxCollider2D;
using engine::world2d::CircleCollider2D;
using engine::world2d::Collider2D;
using engine::world2d::Physics2D;
using engine::world2d::PolygonCollider2D;
using engine::world2d::Transform2D;
using world2d_testing::SceneObject;
using world2d_testing::Vec2;
using world2d_testing::Vec3;

class Physics2DTest : public world2d_testing::WorldFixture {
 protected:
  CircleCollider2D& Circle(const std::string& name, Vec3 at, float radius, int order = 0) {
    auto& circle = PlaceWith<CircleCollider2D>(name, at);
    circle.SetRadius(radius);
    circle.SetOrder(order);
    return circle;
  }
  BoxCollider2D& Box(const std::string& name, Vec3 at, Vec2 size, int order = 0) {
    auto& box = PlaceWith<BoxCollider2D>(name, at);
    box.SetSize(size);
    box.SetOrder(order);
    return box;
  }
  PolygonCollider2D& Polygon(const std::string& name, Vec3 at, const std::vector<Vec2>& points) {
    auto& polygon = PlaceWith<PolygonCollider2D>(name, at);
    polygon.SetPoints(points);
    return polygon;
  }
  static std::string NameAt(Vec2 point) {
    const Collider2D* hit = Physics2D::OverlapPoint(point);
    return hit != nullptr ? hit->Object().Name() : "-";
  }
  static std::vector<std::string> AllAt(Vec2 point) {
    std::vector<Collider2D*> hits;
    Physics2D::OverlapPointAll(point, hits);
    std::vector<std::string> names;
    for (const Collider2D* hit : hits) names.push_back(hit->Object().Name());
    return names;
  }
};

TEST_F(Physics2DTest, EachShapeCoversWhatItsTransformPlaces) {
  // A circle under a group scaled unevenly: it stays a circle of radius 0.5 × 3.
  SceneObject* group = Place("Group", {-4, 0, 0});
  group->SetLocalScale({2, 3, 1});
  Circle("Circle", {0, 0, 0}, 0.5f).Object().SetParent(group);
  // A 2 × 1 box turned a quarter counter-clockwise: 1 wide and 2 high.
  Box("Box", {2, 0, 0}, {2, 1}).Object().SetLocalRotation({0, 0, 90});
  // An L of 2 × 2 with its inner corner missing, shifted by its offset.
  auto& l = Polygon("L", {0, 3, 0}, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  l.SetOffset({-1, -1});

  struct Probe {
    Vec2 at;
    const char* expected;
  };
  for (const Probe& probe : std::vector<Probe>{{{-4, 1.45f}, "Circle"},
                                               {{-2.6f, 0}, "Circle"},
                                               {{-4 + 1.1f, 1.1f}, "-"},  // inside the box around it only
                                               {{2.45f, 0.95f}, "Box"},
                                               {{2.6f, 0}, "-"},
                                               {{2, -1.0f}, "Box"},  // on the edge
                                               {{-0.5f, 2.5f}, "L"},
                                               {{0.5f, 2.5f}, "L"},
                                               {{0.5f, 3.5f}, "-"},  // the missing corner
                                               {{-0.5f, 3.9f}, "L"}}) {
    EXPECT_EQ(NameAt(probe.at), probe.expected) << probe.at.x << ", " << probe.at.y;
  }
}

TEST_F(Physics2DTest, TheHigherOrderWinsThenTheColliderEnabledFirst) {
  auto& low = Box("Low", {}, {4, 4}, 0);
  auto& older = Circle("Older", {}, 1.0f, 1);
  auto& newer = Circle("Newer", {}, 1.0f, 1);
  EXPECT_EQ(NameAt({0, 0}), "Older") << "the collider enabled later lies under the earlier one";
  EXPECT_EQ(AllAt({0, 0}), (std::vector<std::string>{"Older", "Newer", "Low"}));
  EXPECT_EQ(NameAt({1.5f, 0}), "Low");

  older.SetEnabled(false);
  older.SetEnabled(true);  // enabled again: now the newest
  EXPECT_EQ(NameAt({0, 0}), "Newer");
  newer.SetOrder(-1);
  EXPECT_EQ(AllAt({0, 0}), (std::vector<std::string>{"Older", "Low", "Newer"}));

  // Only live colliders count: not on an inactive object, not disabled, not destroyed.
  older.Object().SetActive(false);
  low.SetEnabled(false);
  EXPECT_EQ(NameAt({0, 0}), "Newer");
  engine::Handle<Collider2D> kept = &newer;
  engine::Destroy(&newer.Object());
  RunFrames(1);
  EXPECT_FALSE(kept);
  EXPECT_EQ(NameAt({0, 0}), "-");
}

TEST_F(Physics2DTest, QueriesFollowObjectsThatMoveTurnOrScale) {
  SceneObject* level = Place("Level");
  auto& dot = Circle("Dot", {1, 0, 0}, 0.5f);
  dot.Object().SetParent(level);
  EXPECT_EQ(NameAt({1, 0}), "Dot");
  level->GetComponent<Transform2D>()->SetLocalPosition({0, 2, 0});
  EXPECT_EQ(NameAt({1, 0}), "-");
  EXPECT_EQ(NameAt({1, 2}), "Dot");
  level->SetLocalRotation({0, 0, 90});  // the dot swings round to (0, 3)
  EXPECT_EQ(NameAt({0, 3}), "Dot");
  dot.Object().SetLocalScale({1.25f, 1.25f, 1});  // the pulse of a touched dot
  EXPECT_EQ(NameAt({0, 3.6f}), "Dot");
  dot.Object().SetParent(world_);
  EXPECT_EQ(NameAt({1, 0}), "Dot") << "its local position is now in the world root's space";
}

// The casual line's ribbon: each point adds one corner at the end of the outline and one at its
// front, half a width either side of the segment that ends there.
std::vector<Vec2> Ribbon(const std::vector<Vec2>& polyline, float halfWidth) {
  std::vector<Vec2> outline;
  for (std::size_t i = 0; i < polyline.size(); ++i) {
    const Vec2 p = polyline[i];
    const Vec2 q = polyline[i > 0 ? i - 1 : 0];
    const float angle = std::atan2(p.x - q.x, -(p.y - q.y));
    const Vec2 side{halfWidth * std::cos(angle), halfWidth * std::sin(angle)};
    outline.push_back({p.x + side.x, p.y + side.y});
    outline.insert(outline.begin(), Vec2{p.x - side.x, p.y - side.y});
  }
  return outline;
}

TEST_F(Physics2DTest, ARibbonRewrittenPointByPointCoversItsWholeLengthAndItsCrossings) {
  auto& line = PlaceWith<PolygonCollider2D>("Line");
  // A loop that crosses itself at (1, 0).
  std::vector<Vec2> polyline;
  for (Vec2 p : std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, -1}}) {
    polyline.push_back(p);
    line.SetPoints(Ribbon(polyline, 0.2f));
  }
  EXPECT_EQ(line.PointCount(), 10u);
  EXPECT_FLOAT_EQ(line.WorldBounds().min.y, -1.0f);
  // Along the polyline, and where it crosses itself (covered twice, which the even-odd rule would
  // leave open). The ribbon starts pinched (the first point has no direction), so probes keep off it.
  for (Vec2 covered : std::vector<Vec2>{{1.5f, 0.05f}, {2.0f, 0.5f}, {1.5f, 1.0f}, {1.0f, 0.0f}, {1.0f, -0.9f}}) {
    EXPECT_EQ(NameAt(covered), "Line") << covered.x << ", " << covered.y;
  }
  for (Vec2 open : std::vector<Vec2>{{1.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {2.5f, 0.0f}}) {
    EXPECT_EQ(NameAt(open), "-") << open.x << ", " << open.y;
  }
  line.SetPoints(std::vector<Vec2>{{5, 5}, {6, 5}});  // two points: no area
  EXPECT_EQ(NameAt({1.5f, 0.05f}), "-");
  EXPECT_TRUE(line.WorldBounds().Empty());
}

struct Shape {
  enum class Kind : std::uint8_t { Circle, Box, Polygon } kind;
  Vec3 at;
  float size = 1.0f;  // radius, or the box's width
  float height = 1.0f;
  float degrees = 0.0f;
  std::vector<Vec2> points;
};
Shape CircleAt(Vec3 at, float radius) { return {Shape::Kind::Circle, at, radius, 0, 0, {}}; }
Shape BoxAt(Vec3 at, float width, float height, float degrees = 0) {
  return {Shape::Kind::Box, at, width, height, degrees, {}};
}
Shape PolygonAt(Vec3 at, std::vector<Vec2> points) { return {Shape::Kind::Polygon, at, 0, 0, 0, std::move(points)}; }

struct OverlapCase {
  const char* name;
  Shape a;
  Shape b;
  bool overlap;
};

void PrintTo(const OverlapCase& overlap, std::ostream* out) { *out << overlap.name; }

class OverlapTest : public Physics2DTest, public ::testing::WithParamInterface<OverlapCase> {
 protected:
  Collider2D& Make(const Shape& shape, const char* name) {
    Collider2D* made = nullptr;
    switch (shape.kind) {
      case Shape::Kind::Circle:
        made = &Circle(name, shape.at, shape.size);
        break;
      case Shape::Kind::Box:
        made = &Box(name, shape.at, {shape.size, shape.height});
        break;
      case Shape::Kind::Polygon:
        made = &Polygon(name, shape.at, shape.points);
        break;
    }
    made->Object().SetLocalRotation({0, 0, shape.degrees});
    return *made;
  }
};

TEST_P(OverlapTest, TellsWhetherTwoShapesShareAPoint) {
  const OverlapCase& c = GetParam();
  Collider2D& a = Make(c.a, "A");
  Collider2D& b = Make(c.b, "B");
  EXPECT_EQ(Physics2D::Overlaps(a, b), c.overlap);
  EXPECT_EQ(Physics2D::Overlaps(b, a), c.overlap);
  std::vector<Collider2D*> found;
  Physics2D::OverlapCollider(a, found);
  EXPECT_EQ(found, c.overlap ? std::vector<Collider2D*>{&b} : std::vector<Collider2D*>{});
}

const std::vector<Vec2> kU{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};  // a U, open at the top

INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapTest,
    ::testing::Values(
        OverlapCase{"CirclesTouching", CircleAt({0, 0, 0}, 1), CircleAt({2, 0, 0}, 1), true},
        OverlapCase{"CirclesApart", CircleAt({0, 0, 0}, 1), CircleAt({2.01f, 0, 0}, 1), false},
        OverlapCase{"CircleReachesABoxEdge", CircleAt({0, 0, 0}, 1), BoxAt({1.5f, 0, 0}, 1, 4), true},
        OverlapCase{"CircleShortOfABoxCorner", CircleAt({0, 0, 0}, 1), BoxAt({2, 2, 0}, 2, 2), false},
        OverlapCase{"CircleInsideABox", CircleAt({0, 0, 0}, 0.2f), BoxAt({0, 0, 0}, 5, 5), true},
        OverlapCase{"TurnedBoxesCornerToCorner", BoxAt({0, 0, 0}, 1, 1, 45), BoxAt({1.4f, 0, 0}, 1, 1, 45), true},
        OverlapCase{"TurnedBoxesApart", BoxAt({0, 0, 0}, 1, 1, 45), BoxAt({1.45f, 0.6f, 0}, 1, 1), false},
        OverlapCase{"BoxInTheGapOfAU", BoxAt({1.5f, 2, 0}, 0.8f, 1.5f), PolygonAt({0, 0, 0}, kU), false},
        OverlapCase{"BoxAcrossTheArmOfAU", BoxAt({2.5f, 2, 0}, 2, 0.5f), PolygonAt({0, 0, 0}, kU), true},
        OverlapCase{"PolygonInsideAPolygon", PolygonAt({0.5f, 0.2f, 0}, {{0, 0}, {0.2f, 0}, {0.1f, 0.3f}}),
                    PolygonAt({0, 0, 0}, kU), true},
        OverlapCase{"CircleInTheGapOfAU", CircleAt({1.5f, 2, 0}, 0.45f), PolygonAt({0, 0, 0}, kU), false}),
    [](const auto& each) { return std::string(each.param.name); });

}  // namespace
