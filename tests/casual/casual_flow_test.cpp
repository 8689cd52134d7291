// The casual level flow: which level a stored position plays (and the mended ones), the title and
// the board boundary, hints once per attempt, skipping, a solved level's end reported however it is
// left, and the casual progress bar.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "casual/guides/hint_hand_casual.hpp"
#include "casual/ui/fill_bar_controller.hpp"
#include "casual_fixture.hpp"
#include "engine/core/objects.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/label.hpp"
#include "engine/world2d/world_builder.hpp"
#include "game/services/ads_facade.hpp"
#include "game/services/analytics_facade.hpp"
#include "support/log_capture.hpp"

namespace {

using casual_testing::CasualFixture;
using casual_testing::LevelSketch;
using Korb::Casual::CasualLevelData;
using Korb::Casual::CasualPrefs::SpecialLevelCount;

// Levels told apart by their ids, each with two pairs.
std::vector<CasualLevelData> List(int count) {
  LevelSketch sketch;
  sketch.pairs = {{"Cyan", {-3, 3}, {3, 3}}, {"Red", {-3, -3}, {3, -3}}};
  std::vector<CasualLevelData> levels;
  for (int i = 0; i < count; ++i) levels.push_back(sketch.Build("level_" + std::to_string(i)));
  return levels;
}

class CasualFlowTest : public CasualFixture {
 protected:
  [[nodiscard]] std::string PlayedId() const {
    return Flow().CurrentLevelData() != nullptr ? Flow().CurrentLevelData()->id : "";
  }
};

TEST_F(CasualFlowTest, StoredPositionFourPlaysTheFifthLevelWithItsTitleAndTheBoardBoundary) {
  std::shared_ptr<engine::SceneObject> titleObject = engine::SceneObject::Make("Title");
  auto& title = titleObject->AddComponent<engine::ui::Label>();
  ActiveScene().AddRoot(titleObject);
  Play(List(10), 4);
  Flow().titleText = &title;
  Flow().StartLevel();
  Frames();
  EXPECT_EQ(PlayedId(), "level_4");
  EXPECT_EQ(title.Text(), "Level 5");
  EXPECT_TRUE(Flow().boardBoundry->ActiveSelf());  // 5 is on the list
  EXPECT_EQ(Flow().boardBoundry->ChildCount(), 4u);

  engine::Preferences::SetInt(SpecialLevelCount, 1);  // level 2 is not on it
  Flow().StartLevel();
  EXPECT_FALSE(Flow().boardBoundry->ActiveSelf());
  EXPECT_FALSE(Flow().tutorial);  // only the first level has the tutorial
}

struct Position {
  int stored;
  int played;
};

class MendedPositionTest : public CasualFlowTest, public ::testing::WithParamInterface<Position> {};

// Of a list of 5, the last entry (4), anything past it and a negative position all play the first
// level, and store 0 again; positions inside the list play as stored.
TEST_P(MendedPositionTest, APositionOutsideThePlayedListStartsTheListAgain) {
  Play(List(5), GetParam().stored);
  EXPECT_EQ(PlayedId(), "level_" + std::to_string(GetParam().played));
  EXPECT_EQ(engine::Preferences::GetInt(SpecialLevelCount), GetParam().played);
  EXPECT_EQ(Flow().currentlvl, GetParam().played);
  // The first level comes with its tutorial.
  EXPECT_EQ(static_cast<bool>(Flow().tutorial), GetParam().played == 0);
}

INSTANTIATE_TEST_SUITE_P(Positions, MendedPositionTest,
                         ::testing::Values(Position{0, 0}, Position{3, 3}, Position{4, 0}, Position{5, 0},
                                           Position{1000, 0}, Position{-1, 0}, Position{-2147483647, 0}));

TEST_F(CasualFlowTest, ASecondHintOnTheSameAttemptDoesNothing) {
  Play(List(3), 0);
  ASSERT_TRUE(Flow().tutorial->ActiveSelf());
  Flow().ShowHint();
  engine::SceneObject* hint = Flow().currentHint.Get();
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(Flow().tutorial->ActiveSelf());  // the first level's hint takes the tutorial's place
  Flow().ShowHint();
  Frames();
  EXPECT_EQ(Flow().currentHint.Get(), hint);
  EXPECT_EQ(engine::FindObjectsOfType<Korb::Casual::HintHand_Casual>().size(), 1u);
}

// A position that never reaches the list (the list grew shorter) has no hint to index.
TEST_F(CasualFlowTest, AHintPastTheListShowsNothing) {
  Play(List(3), 1);
  testing_support::LogCapture log;
  Flow().currentlvl = 7;
  Flow().ShowHint();
  EXPECT_FALSE(Flow().isHintShow);
  EXPECT_EQ(Flow().currentHint.Get(), nullptr);
  EXPECT_TRUE(log.Contains("No hint"));
}

TEST_F(CasualFlowTest, SkippingMarksTheLevelPlayedAndMovesOn) {
  Play(List(5), 3);
  Flow().SkipLevel();
  EXPECT_EQ(engine::Preferences::GetInt("Level3isPlayed"), 1);
  EXPECT_EQ(engine::Preferences::GetInt(SpecialLevelCount), 4);
  EXPECT_TRUE(Korb::Casual::LineCreator::Get_isPlayed(3));
  // From the last entry (never played through the flow) it goes back to the first.
  engine::Preferences::SetInt(SpecialLevelCount, 4);
  Flow().SkipLevel();
  EXPECT_EQ(engine::Preferences::GetInt(SpecialLevelCount), 0);
  EXPECT_FALSE(Korb::Casual::LineCreator::Get_isPlayed(4));
}

TEST_F(CasualFlowTest, TheNextLevelFollowsACompletionAndKeepsItsObjects) {
  Play(List(5), 1);
  Stroke({{-3, 3}, {3, 3}});
  Stroke({{-3, -3}, {3, -3}});
  ASSERT_TRUE(Drawing().LevelFinished());
  EXPECT_EQ(engine::Preferences::GetInt(SpecialLevelCount), 2);
  EXPECT_TRUE(Korb::Casual::LineCreator::Get_isPlayed(1));
  // Next as soon as the panel answers, before the end of the level has cleared it: what that end
  // clears is the finished level, never the one started now.
  RunSeconds(1.05);
  Flow().NextLevel();
  EXPECT_EQ(PlayedId(), "level_2");
  EXPECT_FALSE(Drawing().LevelFinished());
  RunSeconds(0.5);
  ASSERT_NE(Flow().CurrentLevelObject(), nullptr);
  Stroke({{-3, 3}, {3, 3}});
  EXPECT_EQ(Drawing().numOfLine, 1);
}

// What the end of a level tells the ad pacing and the analytics.
class RecordedReports final : public Korb::Pintara::IGameAds, public Korb::Pintara::IGameAnalytics {
 public:
  RecordedReports() {
    ads_.Provide(*this);
    analytics_.Provide(*this);
  }
  void CallForAudioAdElseBanner(int /*levelNumber*/) override {}
  void MyRequestFor_InterstitilAd() override { lines.emplace_back("interstitial"); }
  void MyRequestFor_NativeRateUs() override {}
  void LevelStatus_New(Korb::Pintara::LevelState state, int levelNumber, std::string_view modeName) override {
    const char* what = state == Korb::Pintara::LevelState::LEVEL_ENDED ? "ended " : "other ";
    lines.push_back(what + std::to_string(levelNumber) + " " + std::string(modeName));
  }
  void AdditionalCustomEvents_ForLevels(int /*levelNumber*/) override {}

  std::vector<std::string> lines;

 private:
  Korb::Pintara::GameAdsRegistration ads_;
  Korb::Pintara::GameAnalyticsRegistration analytics_;
};

enum class Leave { Not, TheMode, ForTheNextLevel };

struct LeaveCase {
  const char* name;
  double after;  // seconds after the solve
  Leave leave;
};

class EndOfLevelTest : public CasualFlowTest, public ::testing::WithParamInterface<LeaveCase> {};

// The second level solved (the position moves to 2), then left at once, as its panel opens or never:
// the completion is reported exactly once, as the third casual level's end, with one interstitial.
TEST_P(EndOfLevelTest, ASolvedLevelIsReportedOnceHoweverItIsLeft) {
  RecordedReports reports;
  Play(List(5), 1);
  Stroke({{-3, 3}, {3, 3}});
  Stroke({{-3, -3}, {3, -3}});
  ASSERT_TRUE(Drawing().LevelFinished());
  RunSeconds(GetParam().after);
  if (GetParam().leave == Leave::TheMode) Drawing().DestroyOnSkip();  // what leaving the mode does
  if (GetParam().leave == Leave::ForTheNextLevel) Flow().NextLevel();
  RunSeconds(2.0);
  EXPECT_EQ(reports.lines, (std::vector<std::string>{"interstitial", "ended 3 Casual Mode"}));
}

INSTANTIATE_TEST_SUITE_P(Leaves, EndOfLevelTest,
                         ::testing::Values(LeaveCase{"PlayedOut", 0.0, Leave::Not},
                                           LeaveCase{"LeftBeforeItsPanel", 0.3, Leave::TheMode},
                                           LeaveCase{"LeftUnderItsPanel", 1.05, Leave::TheMode},
                                           LeaveCase{"NextUnderItsPanel", 1.05, Leave::ForTheNextLevel}),
                         [](const ::testing::TestParamInfo<LeaveCase>& param) {
                           return std::string(param.param.name);
                         });

// Connecting Cyan on the first level hides its tutorial.
TEST_F(CasualFlowTest, ConnectingCyanOnTheFirstLevelHidesTheTutorial) {
  Play(List(3), 0);
  ASSERT_TRUE(Flow().tutorial->ActiveSelf());
  Stroke({{-3, -3}, {3, -3}});  // Red first: the tutorial stays
  EXPECT_TRUE(Flow().tutorial->ActiveSelf());
  Stroke({{-3, 3}, {3, 3}});
  EXPECT_FALSE(Flow().tutorial && Flow().tutorial->ActiveSelf());
}

struct BarCase {
  int position;
  int total;
  float fill;
};

class FillBarTest : public CasualFlowTest, public ::testing::WithParamInterface<BarCase> {};

// (position + 1) / total inside the list; at or past its end the bar keeps what it showed.
TEST_P(FillBarTest, ShowsTheLevelBeingPlayedOutOfAll) {
  const BarCase& bar = GetParam();
  engine::SceneObject* object = ActiveScene().AddRoot(engine::SceneObject::Make("Bar"));
  auto& controller = object->AddComponent<Korb::Casual::FillBarController>();
  controller.totalLevels = bar.total;
  controller.UpdateFillBar();  // at 0
  engine::Preferences::SetInt(SpecialLevelCount, bar.position);
  controller.FillBarCompletedLevels();
  EXPECT_FLOAT_EQ(controller.Fill(), bar.fill);
}

INSTANTIATE_TEST_SUITE_P(Bars, FillBarTest,
                         ::testing::Values(BarCase{4, 20, 0.25f}, BarCase{0, 90, 1.0f / 90.0f}, BarCase{19, 20, 1.0f},
                                           BarCase{20, 20, 0.0f}, BarCase{-5, 20, 0.05f}, BarCase{3, 0, 0.0f}));

}  // namespace
