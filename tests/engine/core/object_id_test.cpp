// The slot table behind every liveness check: an id stays dead once its object is gone, even after
// the slot (and perhaps the address) has been handed to a new object.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/object_id.hpp"
#include "support/engine_fixture.hpp"

namespace {

using testing_support::EngineFixture;

class Marker : public engine::Component {};

TEST(ObjectIdTest, AFreedObjectsIdStaysDeadWhenItsSlotIsReused) {
  EXPECT_FALSE(engine::ObjectId{}.IsLive());
  EXPECT_FALSE(engine::ObjectId(static_cast<const engine::Component*>(nullptr)).IsLive());

  auto first = engine::SceneObject::Make("first");
  const engine::ObjectId firstId = *first;
  engine::Handle<engine::SceneObject> firstHandle = first.get();
  EXPECT_TRUE(firstId.IsLive());
  const std::size_t live = engine::detail::LiveIdCount();
  first.reset();
  EXPECT_FALSE(firstId.IsLive());
  EXPECT_FALSE(firstHandle);
  EXPECT_EQ(engine::detail::LiveIdCount(), live - 1);

  // Many new objects: one of them takes the freed slot.
  std::vector<std::shared_ptr<engine::SceneObject>> later;
  for (int i = 0; i < 100; ++i) later.push_back(engine::SceneObject::Make("later"));
  EXPECT_FALSE(firstId.IsLive());
  EXPECT_EQ(firstHandle.Get(), nullptr);
  for (const auto& object : later) {
    EXPECT_TRUE(engine::ObjectId(*object).IsLive());
    EXPECT_NE(engine::ObjectId(*object), firstId);
  }
}

using ObjectIdEngineTest = EngineFixture;

TEST_F(ObjectIdEngineTest, DestroyingAnObjectKillsTheIdsOfItsTreeAtTheEndOfTheFrame) {
  engine::SceneObject* root = ActiveScene().CreateObject("root");
  engine::SceneObject* child = root->AddChild(engine::SceneObject::Make("child"));
  const engine::ObjectId ids[] = {*root, root->AddComponent<Marker>(), *child, child->AddComponent<Marker>()};
  engine::Destroy(root);
  for (const engine::ObjectId& id : ids) EXPECT_TRUE(id.IsLive()) << "alive until the end of the frame";
  RunFrames(1);
  for (const engine::ObjectId& id : ids) EXPECT_FALSE(id.IsLive());

  // A component held elsewhere after its object was freed reads as gone too.
  auto unborn = engine::SceneObject::Make("unborn");
  std::shared_ptr<engine::Component> kept = unborn->AddComponent<Marker>().shared_from_this();
  unborn.reset();
  EXPECT_FALSE(engine::ObjectId(*kept).IsLive());
  EXPECT_TRUE(kept->IsDestroyed());
}

}  // namespace
