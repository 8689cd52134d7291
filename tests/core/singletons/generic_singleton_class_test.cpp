// The always-present manager singleton: created on demand, kept across scene loads, copies removed.

#include <gtest/gtest.h>

#include "core/singletons/generic_singleton_class.hpp"
#include "engine/core/handle.hpp"
#include "support/engine_fixture.hpp"

namespace generic_singleton_test {

using testing_support::EngineFixture;

// Drives the singleton through its three ways into being: made by the accessor, placed twice by a
// scene, and looked up before its own Awake. Each test uses its own type, and so its own
// instantiation of the base template. Scenes are registered by name with a builder and then loaded
// through the fixture's helper.
class CreatedOnDemand : public GenericSingletonClass<CreatedOnDemand> {};
class SceneManaged : public GenericSingletonClass<SceneManaged> {};
class FoundEarly : public GenericSingletonClass<FoundEarly> {};

class EarlyCaller : public engine::Component {
 protected:
  // The result is dropped because the lookup itself is what matters: it happens before the Awake
  // of FoundEarly.
  void Awake() override { (void)FoundEarly::Instance(); }
};

class GenericSingletonClassTest : public EngineFixture {
 protected:
  GenericSingletonClassTest() {
    engine_->Scenes().AddToBuild("empty", [](engine::Scene&) {});
  }
  // The return type must stay void, because ASSERT_TRUE returns from the function it stands in. A
  // failed load therefore ends this helper and not the calling test.
  void LoadScene(const char* name) {
    ASSERT_TRUE(engine_->Scenes().LoadScene(name));
    RunFrames(1);
  }
};

TEST_F(GenericSingletonClassTest, AMissingInstanceIsCreatedOnAnObjectNamedAfterTheTypeAndSurvivesSceneLoads) {
  CreatedOnDemand* instance = CreatedOnDemand::Instance();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->Object().Name(), "CreatedOnDemand");
  EXPECT_EQ(instance->Object().GetScene(), &engine_->Runtime().PersistentScene());
  EXPECT_EQ(CreatedOnDemand::Instance(), instance);

  // The raw pointer would keep its value even if the component were gone, so survival is asked of
  // a handle.
  engine::Handle<CreatedOnDemand> handle = instance;
  LoadScene("empty");
  EXPECT_EQ(handle.Get(), instance);
  EXPECT_EQ(CreatedOnDemand::Instance(), instance);
  EXPECT_EQ(engine::CountObjectsOfType<CreatedOnDemand>(), 1u);
}

TEST_F(GenericSingletonClassTest, ASecondCopyDestroysItsWholeObjectAndTheFirstStays) {
  engine_->Scenes().AddToBuild("game", [](engine::Scene& scene) {
    scene.CreateObject("first")->AddComponent<SceneManaged>();
    scene.CreateObject("second")->AddComponent<SceneManaged>();
  });
  LoadScene("game");
  engine::SceneObject* first = engine::FindObject("first");
  ASSERT_NE(first, nullptr);
  // One more frame lets the removal of the second copy take effect before it is looked for.
  RunFrames(1);
  EXPECT_EQ(engine::FindObject("second"), nullptr);
  EXPECT_EQ(engine::CountObjectsOfType<SceneManaged>(), 1u);
  EXPECT_EQ(SceneManaged::Instance(), first->GetComponent<SceneManaged>());

  // The scene loaded again brings a new copy; the kept instance wins again.
  LoadScene("game");
  RunFrames(1);
  // The builder ran again and added two new components beside the kept one, so a count of one
  // means both were removed.
  EXPECT_EQ(engine::CountObjectsOfType<SceneManaged>(), 1u);
  EXPECT_EQ(SceneManaged::Instance(), first->GetComponent<SceneManaged>());
}

TEST_F(GenericSingletonClassTest, AnInstanceFoundBeforeItsOwnCreationHookIsNotTakenForACopy) {
  engine_->Scenes().AddToBuild("game", [](engine::Scene& scene) {
    // The caller must be added before the manager, otherwise its lookup would no longer come
    // first.
    scene.CreateObject("caller")->AddComponent<EarlyCaller>();
    scene.CreateObject("manager")->AddComponent<FoundEarly>();
  });
  LoadScene("game");
  RunFrames(1);
  ASSERT_NE(engine::FindObject("manager"), nullptr);
  EXPECT_EQ(FoundEarly::Instance(), engine::FindObject("manager")->GetComponent<FoundEarly>());
  // A count of one also shows that the early lookup found the scene's component and did not create
  // another.
  EXPECT_EQ(engine::CountObjectsOfType<FoundEarly>(), 1u);
}

}  // namespace generic_singleton_test
