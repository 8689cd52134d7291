// Where a world object is: its local position composed with its parents' places, scales and turns,
// and a world position set through them.

#include <gtest/gtest.h>

#include "world2d_fixture.hpp"

namespace {

using engine::world2d::Transform2D;
using world2d_testing::ExpectNear;
using world2d_testing::SceneObject;

class Transform2DTest : public world2d_testing::WorldFixture {};

TEST_F(Transform2DTest, ComposesParentsAndPlacesAtAWorldPosition) {
  SceneObject* container = Place("Lines", {2, 1, 0.5f});
  container->SetLocalRotation({0, 0, 90});
  container->SetLocalScale({2, 2, 1});
  // A plain grouping object in between adds nothing.
  SceneObject* group = container->AddChild(SceneObject::Make("Group"));
  group->SetLocalScale({5, 5, 1});
  auto& child = *Place("Line", {1, 0, 0.25f}, group)->GetComponent<Transform2D>();

  ExpectNear({child.Position().x, child.Position().y}, {2, 3}, 1e-5f, "turned a quarter and doubled");
  EXPECT_FLOAT_EQ(child.Position().z, 0.75f);
  ExpectNear(child.TransformPoint({0, 1}), {0, 3}, 1e-5f);

  child.SetPosition({-1, 4, 0});
  ExpectNear({child.Position().x, child.Position().y}, {-1, 4}, 1e-5f);
  ExpectNear({child.LocalPosition().x, child.LocalPosition().y}, {1.5f, 1.5f}, 1e-5f);
  EXPECT_FLOAT_EQ(child.LocalPosition().z, -0.5f);
  ExpectNear(child.InverseTransformPoint({-1, 4}), {0, 0}, 1e-5f);

  // The parent moves: the child's world place follows at once.
  container->GetComponent<Transform2D>()->SetLocalPosition({0, 0, 0});
  ExpectNear({child.Position().x, child.Position().y}, {-3, 3}, 1e-5f);
}

}  // namespace
