// The shapes screen as a player uses it: taps on its cards through the real pointer routing, the
// rewarded video that unlocks a shape (the ads' real reward flow over the simulated mediation), and
// what the screen shows after each step. Set LUMORA_SHAPES_SHOTS to a folder to keep pictures of
// the screen and the video panel for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_config.hpp"
#include "ads/ads_launch.hpp"
#include "app/virtual_wall_clock.hpp"
#include "board/end_point_shapes.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/shapes/shapes_screen.hpp"
#include "platform/headless/headless_backend.hpp"
#include "simulated/service_host.hpp"
#include "support/log_capture.hpp"
#include "support/temp_preferences.hpp"
#include "ui/screens/scene_parts.hpp"

namespace {

using Korb::Pintara::EndPointShapes;
using Korb::Pintara::ShapeSelectionManager;

constexpr const char* kVideo = "SimulatedAds/Rewarded";
constexpr const char* kClose = "SimulatedAds/Rewarded/Panel/Close";
constexpr const char* kSkip = "SimulatedAds/Rewarded/Panel/Skip";
constexpr const char* kCountdown = "SimulatedAds/Rewarded/Panel/Countdown";

class ShapesScreenTest : public ::testing::Test {
 protected:
  /// `rewardedFailCodes`: the first video loads fail with these codes.
  void Build(const std::string& rewardedFailCodes = "[]") {
    backend_ = platform::HeadlessBackend::WithSoftwareRenderer({540, 960});
    engine_ = std::make_unique<engine::Engine>(*backend_);
    simulated::ServiceSettings settings;
    settings.ApplyOverrides({"ads.rewarded.fill_rate=1", "ads.rewarded.fail_codes=" + rewardedFailCodes});
    services_ = std::make_unique<simulated::ServiceHost>(
        *engine_, settings, simulated::ServiceHostPaths{prefs_.Folder(), LUMORA_CONTENT_DIR, "/"});
    app::VirtualWallClock::Install();  // the ads' timers read the game's clock
    ads::BeginLaunch();
    ads::StartManagersNow(ads::AdsConfig{});
    auto canvas = engine::ui::MakeCanvas("Canvas");
    // The screen alone: the managers it lists itself with stay out of the scene.
    detached_ = engine::SceneObject::Make("Managers");
    Korb::SceneParts parts{engine_->Runtime().ActiveScene(),
                           *canvas,
                           *detached_,
                           detached_->AddComponent<Korb::ScreenManager>(),
                           detached_->AddComponent<Korb::PopupManager>(),
                           ""};
    screen_ = &Korb::Pintara::BuildShapesScreen(parts);
    engine_->Runtime().ActiveScene().AddRoot(std::move(canvas));
    engine_->RunFrame();
    screen_->Show(false, true);
    Seconds(2.5);  // the mediation has started and its first video has loaded (or failed)
  }
  void TearDown() override {
    if (engine_) engine_->Shutdown();
    services_.reset();
    engine_.reset();
  }
  void Seconds(double seconds) {
    const double until = engine_->GetTime().time + seconds;
    while (engine_->GetTime().time < until) engine_->RunFrame();
  }
  void Tap(const std::string& path) {
    engine::SceneObject* object = engine::FindObject(path);
    ASSERT_NE(object, nullptr) << path;
    const engine::ui::Vec2 centre = object->GetComponent<engine::ui::LayoutRect>()->ScreenCenter();
    backend_->InjectPointer(platform::InputEvent::Type::PointerDown, centre.x, centre.y);
    backend_->InjectPointer(platform::InputEvent::Type::PointerUp, centre.x, centre.y);
    engine_->RunFrame();
  }
  static std::string Card(int shape) {
    return "Canvas/Screen_shapes/Shape_" + EndPointShapes::Names()[static_cast<std::size_t>(shape)];
  }
  // Which check marks and which video covers are shown, by shape.
  std::vector<int> Checked() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < screen_->CheckMarks.size(); ++i) {
      if (screen_->CheckMarks[i]->ActiveSelf()) shown.push_back(static_cast<int>(i));
    }
    return shown;
  }
  std::vector<int> Locked() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < screen_->AdButtons.size(); ++i) {
      if (screen_->AdButtons[i]->ActiveSelf()) shown.push_back(static_cast<int>(i) + 1);
    }
    return shown;
  }
  std::string Status() const { return screen_->statusText->Text(); }
  static bool VideoShown() { return engine::FindObject(kVideo) != nullptr; }
  static std::string Countdown() {
    engine::SceneObject* label = engine::FindObject(kCountdown);
    return label != nullptr ? label->GetComponent<engine::ui::Label>()->Text() : "";
  }
  void Shot(const std::string& name) {
    const char* folder = std::getenv("LUMORA_SHAPES_SHOTS");
    if (folder == nullptr) return;
    std::string error;
    EXPECT_TRUE(backend_->GetRenderer().SaveScreenshot((std::filesystem::path(folder) / name).string(), error))
        << error;
  }

  testing_support::TempPreferences prefs_;
  std::unique_ptr<platform::HeadlessBackend> backend_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<simulated::ServiceHost> services_;
  std::shared_ptr<engine::SceneObject> detached_;
  ShapeSelectionManager* screen_ = nullptr;
};

std::vector<int> AllButTheCircle() {
  std::vector<int> shapes;
  for (int i = 1; i < EndPointShapes::Count(); ++i) shapes.push_back(i);
  return shapes;
}

TEST_F(ShapesScreenTest, AFirstStartChecksTheCircleAndLocksTheRest) {
  Build();
  Shot("shapes_first_start.png");
  EXPECT_EQ(Checked(), std::vector<int>{0});
  EXPECT_EQ(Locked(), AllButTheCircle());
  Tap(Card(2));  // a locked card asks for its video, it does not select
  EXPECT_TRUE(VideoShown());
  EXPECT_EQ(Checked(), std::vector<int>{0});
  // Reads 0 whether nothing was stored or the circle was; either way the locked shape was not.
  EXPECT_EQ(engine::Preferences::GetInt(EndPointShapes::kSelectedShapeKey, 0), 0);
}

TEST_F(ShapesScreenTest, AVideoWatchedToTheEndUnlocksTheShapeWithoutSelectingIt) {
  Build();
  Tap(Card(2));
  ASSERT_TRUE(VideoShown());
  EXPECT_EQ(Countdown(), "Reward in 5");
  Tap(Card(3));  // the panel covers the screen: nothing else starts
  Seconds(1.0);
  EXPECT_EQ(Countdown(), "Reward in 4");
  Shot("shapes_video.png");
  EXPECT_EQ(Locked(), AllButTheCircle()) << "no reward before the end";
  EXPECT_EQ(engine::FindObject(kClose), nullptr) << "no way out with the reward before the end";
  Seconds(4.2);
  Tap(kClose);
  EXPECT_FALSE(VideoShown());
  std::vector<int> locked = AllButTheCircle();
  locked.erase(locked.begin() + 1);
  EXPECT_EQ(Locked(), locked);
  EXPECT_EQ(engine::Preferences::GetInt(screen_->prefShapes[2], 0), 1);
  EXPECT_EQ(Checked(), std::vector<int>{0}) << "an unlock selects nothing";
  EXPECT_EQ(Status(), "");

  Tap(Card(2));  // now the card itself: selected
  EXPECT_EQ(Checked(), std::vector<int>{2});
  EXPECT_EQ(engine::Preferences::GetInt(EndPointShapes::kSelectedShapeKey, 0), 2);
  Shot("shapes_unlocked.png");
}

TEST_F(ShapesScreenTest, NoFillOrClosingEarlyPaysNothingAndSaysWhy) {
  Build("[1001]");  // the first video finds no fill; the service tries again 2 s later
  Tap(Card(4));
  Seconds(1.0);
  EXPECT_FALSE(VideoShown());
  EXPECT_EQ(Status(), ShapeSelectionManager::kNoVideoText);
  EXPECT_EQ(Locked(), AllButTheCircle());

  Seconds(3.0);  // past the 3 s between two requests, and the next video has loaded
  Tap(Card(4));
  EXPECT_EQ(Status(), "") << "a new request clears the old reason";
  ASSERT_TRUE(VideoShown());
  Seconds(2.0);
  Tap(kSkip);
  EXPECT_FALSE(VideoShown());
  EXPECT_EQ(Status(), ShapeSelectionManager::kClosedEarlyText);
  EXPECT_EQ(Locked(), AllButTheCircle());
  Seconds(6.0);
  EXPECT_EQ(Locked(), AllButTheCircle()) << "the closed video pays nothing later either";
}

TEST_F(ShapesScreenTest, SelectingMovesTheCheckMarkAndUnlocksSurviveARestart) {
  // Stored before Build, as an earlier run would have left them: shapes 1 and 3 unlocked, shape 1
  // selected. Closing the preferences makes the screen read them back from storage.
  engine::Preferences::SetInt(ShapeSelectionManager::DefaultPrefShapes()[3], 1);
  engine::Preferences::SetInt(ShapeSelectionManager::DefaultPrefShapes()[1], 1);
  engine::Preferences::SetInt(EndPointShapes::kSelectedShapeKey, 1);
  engine::Preferences::Close();
  Build();
  EXPECT_EQ(Checked(), std::vector<int>{1});
  std::vector<int> locked = AllButTheCircle();
  // std::erase removes by value, so these are shape numbers, not positions: 1, 2, 3, 4 becomes 2,
  // 4.
  std::erase(locked, 1);
  std::erase(locked, 3);
  EXPECT_EQ(Locked(), locked);
  Tap(Card(3));
  EXPECT_EQ(Checked(), std::vector<int>{3});
  EXPECT_EQ(engine::Preferences::GetInt(EndPointShapes::kSelectedShapeKey, 0), 3);
}

TEST_F(ShapesScreenTest, AStoredSelectionNamingNoShapeChecksNothingUntilAShapeIsChosen) {
  // The last valid shape is Count() - 1, so this index lies past the end.
  engine::Preferences::SetInt(EndPointShapes::kSelectedShapeKey, EndPointShapes::Count() + 7);
  // The capture has to start before Build, since the complaint is logged while the screen is being
  // built and shown.
  testing_support::LogCapture log;
  Build();
  EXPECT_TRUE(Checked().empty());
  EXPECT_EQ(log.CountContaining("is not one of the"), 1U);
  Tap(Card(0));
  EXPECT_EQ(Checked(), std::vector<int>{0});
  // The fallback is -1 here, so a 0 can only come from the stored choice of the circle.
  EXPECT_EQ(engine::Preferences::GetInt(EndPointShapes::kSelectedShapeKey, -1), 0);
}

}  // namespace
