// The screen manager: the back stack after each kind of navigation, the swipe's directions, unknown
// ids, the home screen's refresh and the seam that code below the UI layer navigates through.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui_test_fixture.hpp"
#include "support/log_capture.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/services/home_screen_services.hpp"

namespace {

using engine::SceneObject;
using Korb::Screen;
using Korb::ScreenManager;
using Stack = std::vector<std::string>;

class RecordingHome final : public Korb::IHomeScreenServices {
 public:
  void ClearPuzzleModeFlags() override { ++cleared; }
  void HideStreakTexts() override { ++hidden; }
  // The home label shows one more than this position: 41 gives "LEVEL 42".
  [[nodiscard]] int MainPackPosition() const override { return 41; }
  int cleared = 0;
  int hidden = 0;
};

class ScreenManagerTest : public ui_testing::UiFixture {
 protected:
  ScreenManagerTest() {
    SceneObject* canvas = MakeCanvas();
    auto managerObject = engine::SceneObject::Make("Screens");
    auto& manager = managerObject->AddComponent<ScreenManager>();
    for (const char* id : {"main", "bundles", "pack_levels", "game"}) {
      SceneObject* object = canvas->AddChild(engine::ui::MakeRect(id));
      engine::ui::Stretch(engine::ui::RectOf(*object));
      auto& screen = object->AddComponent<Screen>();
      screen.id = id;
      // Show and hide share one timing, and the linear style makes distance follow time: 0.25 of
      // 0.5 seconds is half the width.
      for (Screen::TransitionInfo* info : {&screen.showTransition, &screen.hideTransition}) {
        info->animate = true;
        info->animationType = Screen::TransitionInfo::Type::Swipe;
        info->animationDuration = 0.5f;
        info->animationStyle = Korb::UIAnimation::Style::Linear;
      }
      manager.screens.emplace_back(&screen);
      screens_.push_back(&screen);
    }
    SceneObject* label = canvas->AddChild(engine::ui::MakeLabel("Progress", ""));
    manager.totalLevelProgression = label->GetComponent<engine::ui::Label>();
    manager_ = &manager;
    ActiveScene().AddRoot(std::move(managerObject));
    home_.Provide(recordingHome_);
    RunFrames(1);
  }
  // Gives null for an id the fixture did not create. The tests dereference the result unchecked,
  // so they may pass only the four ids above.
  Screen* ScreenById(const std::string& id) {
    for (Screen* s : screens_) {
      if (s->id == id) return s;
    }
    return nullptr;
  }
  // 0 is in place, plus one width is off to the right and minus one width off to the left.
  float X(const std::string& id) { return engine::ui::RectOf(ScreenById(id)->Object()).AnchoredPosition().x; }

  ScreenManager* manager_ = nullptr;
  std::vector<Screen*> screens_;
  RecordingHome recordingHome_;
  // Declared after the service it is given, so it is destroyed first, while that service still
  // exists.
  Korb::HomeScreenServicesRegistration home_;
};

// One row of the table: the steps start from main with an empty stack, and the expected stack is
// listed oldest first.
struct Navigation {
  const char* name;
  std::function<void(ScreenManager&)> steps;
  const char* current;
  Stack stack;
};

TEST_F(ScreenManagerTest, EachNavigationLeavesTheBackStackAndTheCurrentScreenItShould) {
  // Leaves game current over {main, bundles, pack_levels}. A Show of main then pushes game as
  // well, and BackTo("pack_levels") takes off both game and pack_levels, which leaves {main,
  // bundles}.
  auto deep = [](ScreenManager& m) {
    m.Show("bundles");
    m.Show("pack_levels");
    m.Show("game");
  };
  const std::vector<Navigation> cases = {
      {"forward pushes the screen left", [](ScreenManager& m) { m.Show("game"); }, "game", {"main"}},
      {"back pops and pushes nothing", [](ScreenManager& m) { m.Show("game"), m.Back(); }, "main", {}},
      {"the current screen again changes nothing", [](ScreenManager& m) { m.Show("main"); }, "main", {}},
      {"forward to home pushes like any other",
       [](ScreenManager& m) { m.Show("game"), m.Show("main"); },
       "main",
       {"main", "game"}},
      {"back to one on the stack drops what is above it",
       [deep](ScreenManager& m) { deep(m), m.Show("main"), m.BackTo("pack_levels"); },
       "pack_levels",
       {"main", "bundles"}},
      {"back to one not on the stack goes home and empties it",
       [deep](ScreenManager& m) { deep(m), m.BackTo("shapes"); },
       "main",
       {}},
      {"home from deep forgets the stack", [deep](ScreenManager& m) { deep(m), m.Home(); }, "main", {}},
      {"an unknown id changes nothing", [](ScreenManager& m) { m.Show("game"), m.Show("nowhere"); }, "game", {"main"}},
  };
  for (const Navigation& c : cases) {
    SCOPED_TRACE(c.name);
    // Home should already empty the stack, as one of the rows checks. The loop and the second Home
    // keep the starting point of the other rows from depending on that.
    manager_->Home();
    RunGameSeconds(1);
    while (!manager_->BackStack().empty()) manager_->Back();  // a clean start
    manager_->Home();
    c.steps(*manager_);
    // A missing current id becomes an empty string, which fails the comparison instead of
    // throwing.
    EXPECT_EQ(manager_->CurrentScreenId().value_or(""), c.current);
    EXPECT_EQ(manager_->BackStack(), c.stack);
    // Lets the half-second swipe end, so the next row does not start in the middle of it.
    RunGameSeconds(1);
  }
}

TEST_F(ScreenManagerTest, ForwardSwipesInFromTheRightAndBackFromTheLeftAndOnlyTheShownStaysVisible) {
  const float width = engine::ui::RectOf(ScreenById("main")->Object()).Size().x;
  manager_->Show("game");
  // No frame has run since Show, so the navigation itself must put the screen at its starting
  // position.
  EXPECT_FLOAT_EQ(X("game"), width) << "enters from the right";
  EXPECT_FLOAT_EQ(X("main"), 0.0f);
  RunGameSeconds(0.25);
  // The 5% margin allows for time advancing in whole frames.
  EXPECT_NEAR(X("game"), width * 0.5f, width * 0.05f);
  EXPECT_NEAR(X("main"), -width * 0.5f, width * 0.05f) << "leaves to the left";
  EXPECT_TRUE(ScreenById("main")->IsVisible()) << "visible until its hide ends";
  // 0.55 seconds in all, just past the end of the swipe.
  RunGameSeconds(0.3);
  EXPECT_FALSE(ScreenById("main")->IsVisible());

  manager_->Back();
  EXPECT_FLOAT_EQ(X("main"), -width) << "returning comes in from the left";
  RunGameSeconds(0.25);
  EXPECT_NEAR(X("game"), width * 0.5f, width * 0.05f) << "and the screen left goes right";
  // Going forward again before the return ends: the game screen's running hide is replaced by a
  // show, and it must end visible.
  manager_->Show("game");
  RunGameSeconds(0.6);
  EXPECT_TRUE(ScreenById("game")->IsVisible());
  EXPECT_FLOAT_EQ(X("game"), 0.0f);
  for (Screen* screen : screens_) {
    if (screen->id != "game") {
      EXPECT_FALSE(screen->IsVisible()) << screen->id;
    }
  }
}

TEST_F(ScreenManagerTest, UnknownIdsAndAnEmptyStackSayWhatWentWrong) {
  testing_support::LogCapture log;
  manager_->Show("shapes");
  // A single Show of an unknown id logs two errors, so a change to either message's level shows up
  // here.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << "the lookup's and the navigation's";
  EXPECT_TRUE(log.Contains("[ScreenController] Could not find screen with the given screenId: shapes"));
  // The failed Show pushed nothing, so the stack is still empty.
  manager_->Back();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no screen on the back stack"));
}

TEST_F(ScreenManagerTest, ShowingHomeRefreshesItsLabelsAndCodeBelowNavigatesThroughTheSeam) {
  EXPECT_EQ(manager_->totalLevelProgression->Text(), "LEVEL 42");
  // A baseline, because showing main during the fixture's setup may already have counted.
  const int cleared = recordingHome_.cleared;
  Korb::ScreenNavigations::Get().Show("game");
  EXPECT_EQ(manager_->CurrentScreenId(), "game");
  Korb::ScreenNavigations::Get().Home();
  EXPECT_EQ(recordingHome_.cleared, cleared + 1);
  // Measured against the baseline of the other counter, so it also needs both counts to have been
  // equal before this Home.
  EXPECT_EQ(recordingHome_.hidden, cleared + 1);
  EXPECT_EQ(Korb::ScreenNavigations::Get().CurrentScreenId(), "main");
}

}  // namespace
