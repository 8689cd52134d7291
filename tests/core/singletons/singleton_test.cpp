// The locked singleton: one instance even when two threads ask at once, the persistent object it
// creates, the error for two in the scene, and no second life after destruction.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/singletons/singleton.hpp"
#include "support/engine_fixture.hpp"
#include "support/log_capture.hpp"

namespace singleton_test {

using engine::LogLevel;
using testing_support::EngineFixture;
using testing_support::LogCapture;

std::atomic<int> gSlowCreated{0};

// A slow construction (before the new component can be found) widens the window in which an
// unlocked accessor would create two.
class SlowLauncher : public OrvoAdmobOpenAds::Singleton<SlowLauncher> {
 public:
  SlowLauncher() {
    ++gSlowCreated;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
};

class Launcher : public OrvoAdmobOpenAds::Singleton<Launcher> {};
class Placed : public OrvoAdmobOpenAds::Singleton<Placed> {};
class Twin : public OrvoAdmobOpenAds::Singleton<Twin> {};
class Mortal : public OrvoAdmobOpenAds::Singleton<Mortal> {};

// Its creation hook asks for the instance again, on the same thread, while the first call still
// holds the lock.
class SelfAsking : public OrvoAdmobOpenAds::Singleton<SelfAsking> {
 public:
  SelfAsking* seenInAwake = nullptr;

 protected:
  void Awake() override { seenInAwake = Instance(); }
};

// Each test has its own singleton type: the per-type state lives for the whole process (a destroyed
// locked singleton never comes back), so running a test twice in one process (--gtest_repeat) fails.
using SingletonTest = EngineFixture;

TEST_F(SingletonTest, TwoThreadsAskingAtOnceGetOneInstance) {
  std::atomic<bool> go{false};
  SlowLauncher* seen[2] = {nullptr, nullptr};
  auto ask = [&](int slot) {
    while (!go.load()) std::this_thread::yield();
    seen[slot] = SlowLauncher::Instance();
  };
  std::thread a(ask, 0);
  std::thread b(ask, 1);
  go.store(true);
  a.join();
  b.join();
  ASSERT_NE(seen[0], nullptr);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(gSlowCreated.load(), 1);
  EXPECT_EQ(engine::CountObjectsOfType<SlowLauncher>(), 1u);
}

TEST_F(SingletonTest, AMissingInstanceIsCreatedOnAPersistentObjectNamedAfterTheFullType) {
  LogCapture log;
  Launcher* instance = Launcher::Instance();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->Object().Name(), "~singleton_test::Launcher");
  EXPECT_EQ(instance->Object().GetScene(), &engine_->Runtime().PersistentScene());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
  EXPECT_EQ(log.Lines()[0].text,
            "[Singleton] An instance of singleton_test::Launcher is needed in the scene, so "
            "'~singleton_test::Launcher' was created with DontDestroyOnLoad.");

  log.Clear();
  EXPECT_EQ(Launcher::Instance(), instance);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonTest, AnInstanceInTheSceneIsUsed) {
  Placed& placed = ActiveScene().CreateObject("launcher")->AddComponent<Placed>();
  LogCapture log;
  EXPECT_EQ(Placed::Instance(), &placed);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[Singleton] Using instance already created: launcher"));
  EXPECT_EQ(engine::CountObjectsOfType<Placed>(), 1u);
}

TEST_F(SingletonTest, TwoInTheSceneIsAnErrorAndTheFirstIsReturned) {
  Twin& first = ActiveScene().CreateObject("one")->AddComponent<Twin>();
  ActiveScene().CreateObject("two")->AddComponent<Twin>();
  LogCapture log;
  EXPECT_EQ(Twin::Instance(), &first);
  ASSERT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_EQ(log.Lines().back().text,
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning "
            "the scene might fix it.");
  EXPECT_EQ(engine::CountObjectsOfType<Twin>(), 2u);
}

// A lock that is not re-entrant would hang here.
TEST_F(SingletonTest, TheCreationHookMayAskForTheInstanceBeingCreated) {
  LogCapture log;
  SelfAsking* instance = SelfAsking::Instance();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->seenInAwake, instance);
  EXPECT_EQ(engine::CountObjectsOfType<SelfAsking>(), 1u);
  ASSERT_EQ(log.Lines().size(), 1u);  // one creation, and no second search
  EXPECT_TRUE(log.Lines()[0].text.starts_with("[Singleton] An instance of singleton_test::SelfAsking is needed"));
}

TEST_F(SingletonTest, OnceDestroyedItIsNullForTheRestOfTheRun) {
  Mortal* instance = Mortal::Instance();
  ASSERT_NE(instance, nullptr);
  engine::Destroy(&instance->Object());
  RunFrames(1);

  LogCapture log;
  EXPECT_EQ(Mortal::Instance(), nullptr);
  EXPECT_EQ(engine::CountObjectsOfType<Mortal>(), 0u);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
  EXPECT_EQ(log.Lines()[0].text,
            "[Singleton] Instance 'singleton_test::Mortal' already destroyed on application quit. Won't create again "
            "- returning null.");
}

}  // namespace singleton_test
