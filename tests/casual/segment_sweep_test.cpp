// The swept test: what a segment meets, in the order it meets it.

#include <gtest/gtest.h>

#include "casual/world/segment_sweep.hpp"
#include "engine/world2d/box_collider2d.hpp"
#include "engine/world2d/circle_collider2d.hpp"
#include "engine/world2d/world_builder.hpp"
#include "support/engine_fixture.hpp"

namespace {

namespace w2 = engine::world2d;
using Korb::Casual::SegmentSweep;
using Korb::Casual::SweepHit;

// Puts boxes and circles into a live scene and runs one sweep over them, checking which colliders
// the segment meets and at what fraction t of its length. The helpers return references, so tests
// compare hits by address. The one hit list serves every run, and the index checks rely on Run
// replacing its contents.
class SegmentSweepTest : public testing_support::EngineFixture {
 protected:
  w2::Collider2D& Box(engine::Vec3 at, w2::Vec2 size, float degrees = 0.0f, int order = 0) {
    engine::SceneObject* object = ActiveScene().AddRoot(w2::MakeWorldObject("Box", at));
    object->SetLocalRotation({0, 0, degrees});
    auto& box = object->AddComponent<w2::BoxCollider2D>();
    box.SetSize(size);
    box.SetOrder(order);
    return box;
  }
  w2::Collider2D& Circle(engine::Vec3 at, float radius, int order = 0) {
    engine::SceneObject* object = ActiveScene().AddRoot(w2::MakeWorldObject("Circle", at));
    auto& circle = object->AddComponent<w2::CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetOrder(order);
    return circle;
  }
  SegmentSweep sweep_;
  std::vector<SweepHit> hits_;
};

TEST_F(SegmentSweepTest, ListsWhatTheSegmentMeetsNearestFirst) {
  w2::Collider2D& far = Circle({8, 0, 0}, 1.0f);
  w2::Collider2D& thin = Box({2, 0, 0}, {0.02f, 4.0f});
  // Turned 45 degrees, the 0.1 wide box is about 0.14 wide along y = 0, so it is entered near x =
  // 4.93, between the other two.
  w2::Collider2D& turned = Box({5, 0, 0}, {0.1f, 3.0f}, 45.0f);
  Box({3, 5, 0}, {1, 1});  // off the way
  ASSERT_EQ(sweep_.Run({0, 0}, {10, 0}, nullptr, hits_), 3u);
  EXPECT_EQ(hits_[0].collider, &thin);
  // The near face is at x = 2 - 0.01 = 1.99, and 1.99 / 10 = 0.199.
  EXPECT_NEAR(hits_[0].t, 0.199f, 1e-3f);
  EXPECT_EQ(hits_[1].collider, &turned);
  EXPECT_EQ(hits_[2].collider, &far);
  EXPECT_NEAR(hits_[2].t, 0.7f, 1e-4f);
  // Left out before any geometry; nothing at all when the way is clear.
  EXPECT_EQ(sweep_.Run(
                {0, 0}, {10, 0}, [&](const w2::Collider2D& c) { return &c == &thin; }, hits_),
            2u);
  // At y = 1.9 the thin box, which reaches y = 2, is in line, but the segment ends at x = 1.5,
  // short of its face.
  EXPECT_EQ(sweep_.Run({0, 1.9f}, {1.5f, 1.9f}, nullptr, hits_), 0u);
}

TEST_F(SegmentSweepTest, AStartInsideIsMetAtOnceAndTheTopColliderComesFirst) {
  w2::Collider2D& under = Box({0, 0, 0}, {2, 2}, 0.0f, 1);
  w2::Collider2D& over = Circle({0, 0, 0}, 0.5f, 3);
  ASSERT_EQ(sweep_.Run({0, 0}, {3, 0}, nullptr, hits_), 2u);
  // Both hits have t = 0, so distance cannot sort them: order 3 goes before order 1, though the
  // box was made first.
  EXPECT_EQ(hits_[0].collider, &over);
  EXPECT_EQ(hits_[1].collider, &under);
  EXPECT_EQ(hits_[0].t, 0.0f);
  // A segment of no length is the point test.
  EXPECT_EQ(sweep_.Run({0.9f, 0}, {0.9f, 0}, nullptr, hits_), 1u);
  // x = 0.9 is inside the box (half width 1) but outside the circle of radius 0.5.
  EXPECT_EQ(hits_[0].collider, &under);
}

}  // namespace
