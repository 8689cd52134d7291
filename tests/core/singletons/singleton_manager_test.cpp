// The start-up spawner: the managers are created in order, named after their templates, spread
// evenly over 2.5 seconds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/singletons/singleton_manager.hpp"
#include "engine/core/objects.hpp"
#include "support/engine_fixture.hpp"
#include "support/log_capture.hpp"

namespace {

// Runs the spawner with templates whose factories note the name and game time of each creation. A
// test fills the spawner's list, calls onAwake by hand and lets game time pass, then compares the
// notes with the list. The fixture's record is shared by the factories, which reach it through the
// captured this.
class SingletonManagerTest : public testing_support::EngineFixture {
 protected:
  engine::Template Manager(const char* name) {
    return engine::Template(name, [this, name] {
      // The object starts under another name, so finding it later by the template's name shows
      // that the spawner renamed it.
      auto object = engine::SceneObject::Make("unnamed");
      created.emplace_back(name, engine_->GetTime().time);
      return object;
    });
  }
  std::vector<std::pair<std::string, double>> created;
};

TEST_F(SingletonManagerTest, FourManagersAreCreatedInOrderAQuarterOfTheSpreadApart) {
  testing_support::LogCapture log;
  auto& spawner = ActiveScene().CreateObject("SingletonManager")->AddComponent<Korb::SingletonManager>();
  spawner.values = {Manager("AdsManager"), Manager("Analytics"), Manager("AppOpen"), Manager("Audio")};
  RunFrames(1);
  spawner.onAwake();
  // Four templates over 2.5 s are 0.625 s apart, so the last comes 1.875 s after the first, well
  // within 3 s.
  RunGameSeconds(3.0);
  ASSERT_EQ(created.size(), 4u);
  const double start = created[0].second;
  for (std::size_t i = 0; i < created.size(); ++i) {
    EXPECT_EQ(created[i].first, spawner.values[i].Name());
    // Times are measured from the first creation. A creation can only fall on a frame, hence the
    // tolerance of one frame at 60 per second plus a little for rounding.
    EXPECT_NEAR(created[i].second - start, 0.625 * static_cast<double>(i), 1.0 / 60.0 + 1e-9) << i;
    EXPECT_NE(engine::FindObject(created[i].first), nullptr) << "named after its template";
  }
  EXPECT_TRUE(log.Contains("[SingletonManager] Created Analytics"));
}

TEST_F(SingletonManagerTest, WithoutTemplatesNothingIsCreated) {
  auto& spawner = ActiveScene().CreateObject("SingletonManager")->AddComponent<Korb::SingletonManager>();
  RunFrames(1);
  spawner.onAwake();
  RunGameSeconds(3.0);
  EXPECT_TRUE(created.empty());
  // The one root left is the spawner's own object.
  EXPECT_EQ(ActiveScene().Roots().size(), 1u);
}

}  // namespace
