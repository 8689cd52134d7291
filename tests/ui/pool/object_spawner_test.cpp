// The timed spawner: the first copy in the first frame, then one every spawnRate seconds, copies
// reused once they die, a fade-out that ends with the copy back in the pool, and a loop that sleeps
// between spawns.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "support/engine_fixture.hpp"
#include "support/sleeping_backend.hpp"
#include "ui/pool/object_spawner.hpp"
#include "ui/pool/pool_object.hpp"

namespace {

// Counts its Spawned calls, which tells a reused copy from one that was spawned once.
class Spark : public Korb::SpawnObject {
 public:
  int spawned = 0;
  void Spawned() override { ++spawned; }
};

Korb::ObjectSpawner& AddSpawner(engine::Scene& scene, float rate) {
  auto& spawner = scene.CreateObject("Spawner")->AddComponent<Korb::ObjectSpawner>();
  spawner.spawnObjectTemplate = engine::Template("Spark", [] {
    auto object = engine::SceneObject::Make("Spark");
    object->AddComponent<Spark>();
    return object;
  });
  spawner.spawnRate = rate;
  return spawner;
}

std::size_t Out(const Korb::ObjectSpawner& spawner) {
  std::size_t out = 0;
  for (engine::SceneObject* copy : spawner.SpawnObjectPool()->Objects()) {
    if (!copy->GetComponent<Korb::PoolObject>()->isInPool) ++out;
  }
  return out;
}

class ObjectSpawnerTest : public testing_support::EngineFixture {
 protected:
  Korb::ObjectSpawner& NewSpawner(float rate) { return AddSpawner(ActiveScene(), rate); }
};

TEST_F(ObjectSpawnerTest, SpawnsInTheFirstFrameThenEverySpawnRateSeconds) {
  Korb::ObjectSpawner& spawner = NewSpawner(0.5f);
  RunFrames(1);
  EXPECT_EQ(Out(spawner), 1u);
  RunGameSeconds(0.45);
  EXPECT_EQ(Out(spawner), 1u);
  // This makes 0.55 s since the first frame, just past the 0.5 s rate; the check before it, at
  // 0.45 s, was just short.
  RunGameSeconds(0.1);
  EXPECT_EQ(Out(spawner), 2u);
  EXPECT_EQ(spawner.Object().ChildCount(), 2u) << "the copies live under the spawner";
  EXPECT_EQ(spawner.SpawnObjectPool()->Objects()[0]->GetComponent<Spark>()->ParentRectT(), nullptr);
}

TEST_F(ObjectSpawnerTest, ACopyThatDiesIsReusedAndSpawnedAgain) {
  Korb::ObjectSpawner& spawner = NewSpawner(0.5f);
  RunFrames(1);
  Spark* first = spawner.SpawnObjectPool()->Objects()[0]->GetComponent<Spark>();
  first->Die();
  // Checked without running a frame: a copy that dies is back in the pool at once.
  EXPECT_EQ(Out(spawner), 0u);
  RunGameSeconds(0.55);
  EXPECT_EQ(spawner.SpawnObjectPool()->Objects().size(), 1u) << "no new copy while one is free";
  // The same component counts both spawns, so the second one reused this copy.
  EXPECT_EQ(first->spawned, 2);
}

TEST_F(ObjectSpawnerTest, AFadeOutEndsInThePoolAndAFadeInStartsInvisible) {
  // A rate of 10 s keeps a second copy from appearing during the fades, so Out speaks for this
  // spark alone.
  Korb::ObjectSpawner& spawner = NewSpawner(10.0f);
  RunFrames(1);
  Spark* spark = spawner.SpawnObjectPool()->Objects()[0]->GetComponent<Spark>();
  auto* group = spark->GetComponent<engine::ui::CanvasGroup>();
  spark->FadeIn(0.2f);
  EXPECT_EQ(group->alpha, 0.0f);
  RunGameSeconds(0.1);
  // Halfway through the 0.2 s fade. The wide bounds leave room for the easing curve and for frame
  // steps.
  EXPECT_GT(group->alpha, 0.2f);
  EXPECT_LT(group->alpha, 0.8f);
  RunGameSeconds(0.15);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  spark->FadeOut(0.2f);
  RunGameSeconds(0.1);
  EXPECT_EQ(Out(spawner), 1u) << "still out while it fades";
  // With 0.25 s gone the fade is over, and its end is what returns the copy to the pool.
  RunGameSeconds(0.15);
  EXPECT_EQ(Out(spawner), 0u);
  EXPECT_EQ(group->alpha, 0.0f);
}

// Between spawns a window's loop sleeps to the next one (it asks for no frames), and the copy comes
// on time after the sleep: game time counts the time slept, where no frame's delta does.
TEST(ObjectSpawnerSleepTest, TheLoopSleepsToTheNextSpawnWhichComesOnTime) {
  testing_support::SleepingBackend backend;
  engine::Engine engine(backend);
  Korb::ObjectSpawner& spawner = AddSpawner(engine.Runtime().ActiveScene(), 2.0f);
  engine.RunFrame();
  const double spawnedAt = engine::Time::UnscaledTime();
  engine.RunFrame();  // the copy starts
  ASSERT_EQ(Out(spawner), 1u);
  EXPECT_NEAR(engine.IdleUntil() - spawnedAt, 2.0, 1e-5);
  engine.WaitWhileIdle();
  engine.RunFrame();
  EXPECT_EQ(backend.waits.size(), 1u);
  EXPECT_EQ(Out(spawner), 2u) << "the loop woke at the spawn's time, and the spawner did not spawn";
}

}  // namespace
