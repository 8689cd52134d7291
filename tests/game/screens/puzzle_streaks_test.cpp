// The home screen's streak labels: filled from the challenge that was just finished (its streak
// preference over "Day" or "Weeks", its streak count), the weekly texts winning when both are
// active, nothing written while neither is, and all four emptied when the home screen shows.

#include <gtest/gtest.h>

#include "engine/prefs/preferences.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/flow/game_flow_fixture.hpp"
#include "game/screens/puzzle_streaks.hpp"

namespace {

using game_testing::GameFlowTest;
using Korb::Pintara::PuzzleStreaks;

class PuzzleStreaksTest : public GameFlowTest {
 protected:
  PuzzleStreaksTest() {
    Build();
    engine::SceneObject* canvas = ActiveScene().AddRoot(engine::ui::MakeCanvas("StreaksCanvas"));
    streaks_ = &canvas->AddComponent<PuzzleStreaks>();
    for (auto* label : {&streaks_->streak, &streaks_->streakText, &streaks_->bestStreak, &streaks_->bestStreakText}) {
      *label = canvas->AddChild(engine::ui::MakeLabel("Label", "old"))->GetComponent<engine::ui::Label>();
    }
    engine::Preferences::SetInt("DailyStreak", 1);
    engine::Preferences::SetInt("WeeklyStreak", 1);
  }
  [[nodiscard]] std::vector<std::string> Texts() const {
    return {streaks_->streak->Text(), streaks_->streakText->Text(), streaks_->bestStreak->Text(),
            streaks_->bestStreakText->Text()};
  }
  PuzzleStreaks* streaks_ = nullptr;
};

TEST_F(PuzzleStreaksTest, TheFinishedChallengeFillsTheLabelsAndTheHomeScreenEmptiesThem) {
  bool daily = false;
  bool weekly = false;
  streaks_->daily = {[&] { return daily; }, [] { return 4; }};
  streaks_->weekly = {[&] { return weekly; }, [] { return 2; }};

  streaks_->SetStreakTexts();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"old", "old", "old", "old"})) << "no challenge was played";

  daily = true;
  streaks_->SetStreakTexts();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Current Streak", "1\nDay", "Total Streak", "4\nDay"}));

  weekly = true;
  streaks_->SetStreakTexts();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Current Streak", "1\nWeeks", "Total Streak", "2\nWeeks"}));

  streaks_->HideStreakTexts();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", "", ""}));
}

}  // namespace
