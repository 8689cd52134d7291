// The start-up scene: the frame cap, the managers spread evenly over 2.5 s (each kept across the
// scene load), the next scene at 3 s with or without managers, and the loading screen's bar on the
// way; and the plain delayed loader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/objects.hpp"
#include "engine/core/scene.hpp"
#include "engine/time/time.hpp"
#include "extras/load_scene_manager.hpp"
#include "extras/loading.hpp"
#include "extras/startup_scene.hpp"
#include "support/engine_fixture.hpp"

namespace {

class StartupSceneTest : public testing_support::EngineFixture {
 protected:
  // A manager that notes the game time it was made at and keeps itself across scene loads.
  engine::Template Manager(std::string name) {
    return {name, [this, name] {
              auto object = engine::SceneObject::Make(name);
              made_.push_back(engine::Time::GameTime());
              return object;
            }};
  }
  void Build(std::vector<engine::Template> managers) {
    engine_->Scenes().AddToBuild(
        "startup", [managers](engine::Scene& scene) { extras::BuildStartupScene(scene, managers, "game"); });
    engine_->Scenes().AddToBuild("game",
                                 [this](engine::Scene& /*scene*/) { gameLoadedAt_ = engine::Time::GameTime(); });
    engine::Time::SetTargetFrameRate(0);
    engine_->Scenes().LoadScene("startup");
  }

  std::vector<double> made_;
  double gameLoadedAt_ = -1.0;
};

TEST_F(StartupSceneTest, FourManagersComeAtQuarterStepsOfTwoAndAHalfSecondsAndTheGameSceneAtThree) {
  Build({Manager("A"), Manager("B"), Manager("C"), Manager("D")});
  RunFrames(2);  // the scene loads at the end of the first frame and starts in the second
  ASSERT_EQ(made_.size(), 1U) << "the first at once";
  const double start = made_[0];
  RunGameSeconds(1.0);
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  auto* loading = engine::FindObjectOfType<extras::Loading>();
  ASSERT_NE(loading, nullptr);
  EXPECT_NEAR(loading->Progress(), 1.0 / 3.0, 0.02);
  RunGameSeconds(2.1);
  ASSERT_EQ(made_.size(), 4U);
  const double frame = 1.0 / 60.0;
  const std::vector<double> expected{0.0, 0.625, 1.25, 1.875};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(made_[i] - start, expected[i], frame + 1e-6) << i;
  EXPECT_NEAR(gameLoadedAt_ - start, 3.0, 2 * frame);
}

TEST_F(StartupSceneTest, WithoutManagersTheGameSceneStillLoadsAtThreeSeconds) {
  Build({});
  RunFrames(2);
  const double start = engine::Time::GameTime();
  RunGameSeconds(2.9);
  EXPECT_LT(gameLoadedAt_, 0.0);
  RunGameSeconds(0.2);
  EXPECT_NEAR(gameLoadedAt_ - start, 3.0, 2.0 / 60.0);
}

TEST_F(StartupSceneTest, ThePlainLoaderLoadsItsSceneAfterItsDelay) {
  engine_->Scenes().AddToBuild("here", [](engine::Scene& scene) {
    auto& loader = scene.CreateObject("Loader")->AddComponent<extras::LoadSceneManager>();
    loader.delay = 1.0f;
    loader.sceneName = "MainMenu";
  });
  int loads = 0;
  engine_->Scenes().AddToBuild("MainMenu", [&loads](engine::Scene& /*scene*/) { ++loads; });
  engine_->Scenes().LoadScene("here");
  RunFrames(1);
  RunGameSeconds(0.9);
  EXPECT_EQ(loads, 0);
  RunGameSeconds(0.2);
  EXPECT_EQ(loads, 1);
}

}  // namespace
