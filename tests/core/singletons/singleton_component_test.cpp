// The scene-manager singleton: registration, duplicates, and searching again after destruction.

#include <gtest/gtest.h>

#include "core/singletons/singleton_component.hpp"
#include "engine/core/handle.hpp"
#include "support/engine_fixture.hpp"
#include "support/log_capture.hpp"

namespace singleton_component_test {

using engine::LogLevel;
using testing_support::EngineFixture;
using testing_support::LogCapture;

// Follows the registration of a scene manager through its life: the first component registers, a
// second is refused with a warning but keeps updating, and a lookup after the first is destroyed
// finds the second. The log is captured alongside, because the warnings are part of what is
// checked. The order of calls matters: Instance() searches and registers, while Exists() only
// reports.
class Manager : public Korb::SingletonComponent<Manager> {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

// Reaches the manager from its own creation hook, which runs before the manager's.
class EarlyCaller : public engine::Component {
 public:
  // Stays null until Awake has run, so a null here after the frame means the lookup failed.
  Manager* seen = nullptr;

 protected:
  void Awake() override { seen = Manager::Instance(); }
};

using SingletonComponentTest = EngineFixture;

// The text holds the type's full name, so renaming the class or its namespace changes what must be
// expected here.
const char kDuplicateWarning[] = "[SingletonComponent] Instance already set for type singleton_component_test::Manager";
const char kNullWarning[] =
    "[SingletonComponent] Returning null instance for component of type singleton_component_test::Manager.";

TEST_F(SingletonComponentTest, ADuplicateWarnsStaysAndRunsUnregisteredAndTakesOverWhenTheFirstIsDestroyed) {
  LogCapture log;
  Manager& first = ActiveScene().CreateObject("first")->AddComponent<Manager>();
  Manager& duplicate = ActiveScene().CreateObject("duplicate")->AddComponent<Manager>();
  // No frame has run yet, so the warning comes while the duplicate is being added.
  EXPECT_EQ(log.CountContaining(kDuplicateWarning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, kDuplicateWarning));

  RunFrames(2);
  EXPECT_EQ(Manager::Instance(), &first);
  EXPECT_GT(duplicate.updates, 0);
  EXPECT_FALSE(duplicate.SetInstance());  // still refused

  engine::Destroy(&first.Object());
  RunFrames(1);
  // Must be asked before Instance(), which registers the duplicate and turns the answer to true,
  // as the next two checks show.
  EXPECT_FALSE(Manager::Exists());
  EXPECT_EQ(Manager::Instance(), &duplicate);  // searched again
  EXPECT_TRUE(Manager::Exists());

  // Nothing left: null, with the warning; Exists() asks without a word.
  engine::Destroy(&duplicate.Object());
  RunFrames(1);
  // Drops the earlier lines, so that the single line counted below can only come from the last
  // Instance() call.
  log.Clear();
  EXPECT_FALSE(Manager::Exists());
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(Manager::Instance(), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
  EXPECT_EQ(log.Lines()[0].text, kNullWarning);
}

TEST_F(SingletonComponentTest, AManagerFoundBeforeItsOwnCreationHookRegistersWithoutAWarning) {
  engine_->Scenes().AddToBuild("game", [](engine::Scene& scene) {
    // Added first, so that its Awake asks for a manager that has not yet registered itself.
    scene.CreateObject("caller")->AddComponent<EarlyCaller>();
    scene.CreateObject("manager")->AddComponent<Manager>();
  });
  ASSERT_TRUE(engine_->Scenes().LoadScene("game"));
  // Capturing starts before the frame in which the creation hooks run, so a warning from the
  // manager's own registration would be counted.
  LogCapture log;
  RunFrames(1);
  auto* caller = engine::FindObjectOfType<EarlyCaller>();
  ASSERT_NE(caller, nullptr);
  ASSERT_NE(caller->seen, nullptr);
  EXPECT_EQ(Manager::Instance(), caller->seen);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

}  // namespace singleton_component_test
