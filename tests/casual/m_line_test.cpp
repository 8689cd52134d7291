// The freehand line: the points it keeps, and the ribbon collider round them.

#include <gtest/gtest.h>

#include <cmath>

#include "casual/world/m_line.hpp"
#include "engine/core/objects.hpp"
#include "engine/world2d/physics2d.hpp"
#include "support/engine_fixture.hpp"

namespace {

using engine::world2d::Vec2;
using Korb::Casual::MLine;

class MLineTest : public testing_support::EngineFixture {
 protected:
  MLineTest() {
    object_ = engine::Instantiate(MLine::MakeTemplate());
    line_ = object_->GetComponent<MLine>();
    line_->SetWidth(0.4f);  // h = 0.2
  }
  engine::SceneObject* object_ = nullptr;
  MLine* line_ = nullptr;
};

TEST_F(MLineTest, APointerRestingInPlaceAddsNothingAfterTheFirstPoint) {
  line_->Updateline({1, 1});
  for (int i = 0; i < 5; ++i) line_->Updateline({1.05f, 1.02f});
  EXPECT_EQ(line_->Points().size(), 1u);
  line_->Updateline({1.2f, 1});  // more than 0.1 away
  EXPECT_EQ(line_->Points().size(), 2u);
  EXPECT_EQ(line_->mlineRendrer->PositionCount(), 2u);
}

// Moving right along x: the ribbon's new end corner sits above the point and its front corner below
// it; the first point, with no direction yet (atan2(0, -0) = pi), has its corners to the left and right.
TEST_F(MLineTest, TheRibbonFollowsTheSegmentsLeftNormal) {
  line_->Updateline({0, 0});
  EXPECT_NEAR(line_->angle, 3.14159265f, 1e-6f);
  ASSERT_EQ(line_->polygon2DPoints.Size(), 2u);
  EXPECT_NEAR(line_->polygon2DPoints.Back().x, -0.2f, 1e-6f);
  EXPECT_NEAR(line_->polygon2DPoints.Front().x, 0.2f, 1e-6f);

  line_->Updateline({1, 0});
  EXPECT_NEAR(line_->polygon2DPoints.Back().x, 1.0f, 1e-6f);
  EXPECT_NEAR(line_->polygon2DPoints.Back().y, 0.2f, 1e-6f);
  EXPECT_NEAR(line_->polygon2DPoints.Front().x, 1.0f, 1e-6f);
  EXPECT_NEAR(line_->polygon2DPoints.Front().y, -0.2f, 1e-6f);
}

// A long line grows its ribbon at both ends; the collider covers the line (and not beside it) all
// along, and the line's object sits at the origin.
TEST_F(MLineTest, ALongLineIsCoveredByItsRibbon) {
  const std::size_t count = 400;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) * 0.15f;
    line_->Updateline({t, std::sin(t * 0.5f)});
  }
  RunFrames(1);
  ASSERT_EQ(line_->Points().size(), count);
  EXPECT_EQ(line_->polygon2DPoints.Size(), 2 * count);
  const engine::world2d::PolygonCollider2D* collider = line_->polygonCollider2D.Get();
  ASSERT_EQ(collider->PointCount(), 2 * count);
  for (std::size_t i = 1; i + 1 < count; i += 37) {
    const Vec2 p = line_->Points()[i];
    EXPECT_TRUE(collider->OverlapPoint(p)) << i;
    EXPECT_FALSE(collider->OverlapPoint({p.x, p.y + 0.5f})) << i;
  }
}

}  // namespace
