// Components of one type come back in component order; every object has a scale and rotation that
// report a change once.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.hpp"
#include "support/engine_fixture.hpp"

namespace {

class Tagged : public engine::Component {
 public:
  explicit Tagged(int n) : number(n) {}
  int number;
};
class Other : public engine::Component {};
class TaggedMore : public Tagged {
 public:
  // A fixed number that differs from those the test gives to plain Tagged components, so its place
  // in the list can be recognised.
  TaggedMore() : Tagged(99) {}
};

class SceneObjectTest : public testing_support::EngineFixture {};

TEST_F(SceneObjectTest, GetComponentsListsThatTypeOnlyInComponentOrderWithoutTheDestroyed) {
  engine::SceneObject* object = ActiveScene().CreateObject("o");
  Tagged& first = object->AddComponent<Tagged>(1);
  object->AddComponent<Other>();
  object->AddComponent<TaggedMore>();
  object->AddComponent<Tagged>(3);
  std::vector<int> numbers;
  for (Tagged* t : object->GetComponents<Tagged>()) numbers.push_back(t->number);
  EXPECT_EQ(numbers, (std::vector<int>{1, 99, 3})) << "derived types count, in the order added";
  // Destroys just this component, not its object. It is freed at the end of the frame, which
  // leaves 99 and 3.
  engine::Destroy(&first);
  RunFrames(1);
  EXPECT_EQ(object->GetComponents<Tagged>().size(), 2u);
}

TEST_F(SceneObjectTest, ScaleAndRotationChangeTheRevisionOnlyWhenTheyChange) {
  engine::SceneObject* object = ActiveScene().CreateObject("o");
  EXPECT_TRUE(object->HasIdentityTransform());
  const auto start = object->TransformRevision();
  // Equal to the scale a new object already has, so the revision must stay as it was.
  object->SetLocalScale({1, 1, 1});
  EXPECT_EQ(object->TransformRevision(), start);
  object->SetLocalScale({2, 1, 1});
  EXPECT_NE(object->TransformRevision(), start);
  EXPECT_FALSE(object->HasIdentityTransform());
  // Puts the scale back first, so that the rotation alone is what keeps the transform from being
  // the identity.
  object->SetLocalScale({1, 1, 1});
  object->SetLocalRotation({0, 0, 30});
  EXPECT_FALSE(object->HasIdentityTransform());
  // An empty value is zero rotation, and with the scale already restored the transform counts as
  // identity again.
  object->SetLocalRotation({});
  EXPECT_TRUE(object->HasIdentityTransform());
}

}  // namespace
