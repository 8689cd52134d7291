// The drawing rules on a level made in code: where a stroke may start, what ends it, what only
// stops it, reconnecting a pair, counting pairs, the swept test against a quick flick, and what the
// finished level still lets the finger do.

#include <gtest/gtest.h>

#include <cmath>

#include "casual/level/level_builder.hpp"
#include "casual_fixture.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/world2d/circle_collider2d.hpp"
#include "engine/world2d/world_builder.hpp"

namespace {

using casual_testing::CasualFixture;
using casual_testing::LevelSketch;
using casual_testing::Vec2;
using Korb::Casual::CasualBox;
namespace w2 = engine::world2d;

// Cyan along the top, Red along the bottom with a wall across its way (round above it), Yellow
// from above Cyan's row to below it (round its left end).
LevelSketch Field() {
  LevelSketch sketch;
  sketch.pairs = {{"Cyan", {-3, 3}, {3, 3}}, {"Red", {-3, -3}, {3, -3}}, {"Yellow", {-1, 4.4f}, {-1, 1.2f}}};
  sketch.walls = {CasualBox{{0, -3}, {0.2f, 3.0f}}};
  return sketch;
}

class LineCreatorTest : public CasualFixture {
 protected:
  void SetUp() override { Play({Field().Build()}); }
};

struct PressCase {
  const char* name;
  Vec2 at;
};

class PressTest : public LineCreatorTest, public ::testing::WithParamInterface<PressCase> {};

// A press on empty ground, on a wall or on a pair's line starts nothing.
TEST_P(PressTest, StartsNoStrokeAwayFromADot) {
  Stroke({{-3, 3}, {3, 3}});  // Cyan's line along y = 3
  ASSERT_EQ(Drawing().numOfLine, 1);
  TakeEvents();
  Down(GetParam().at);
  Move({GetParam().at.x + 0.6f, GetParam().at.y});
  EXPECT_FALSE(Drawing().is_drawing);
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_EQ(Lines(), std::vector<std::string>{"Cyan"});
}

INSTANTIATE_TEST_SUITE_P(Presses, PressTest,
                         ::testing::Values(PressCase{"Ground", {2, 0}}, PressCase{"Wall", {0, -3}},
                                           PressCase{"Line", {0, 3}}),
                         [](const ::testing::TestParamInfo<PressCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(LineCreatorTest, ReachingThePartnerConnectsThePairAndKeepsItsLine) {
  Stroke({{-3, 3}, {3, 3}}, 0.25f, false);
  EXPECT_FALSE(Drawing().is_drawing);  // connected before the lift
  Up();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"started Cyan", "connected Cyan"}));
  EXPECT_EQ(Drawing().numOfLine, 1);
  const Korb::Casual::MLine* line = LineOf("Cyan");
  ASSERT_NE(line, nullptr);
  // The line runs into the partner's touch circle: its last point is on the circle's edge.
  EXPECT_NEAR(line->LastPoint().x, 3.0f - 0.5f, 0.02f);
}

TEST_F(LineCreatorTest, LettingGoBeforeThePartnerDestroysTheStroke) {
  Stroke({{-3, 3}, {1, 3}});
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"started Cyan", "destroyed Cyan"}));
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Drawing().numOfLine, 0);
}

TEST_F(LineCreatorTest, CrossingAnotherPairsLineDestroysTheStrokeAndKeepsThatLine) {
  Stroke({{-3, 3}, {3, 3}});
  TakeEvents();
  Stroke({{-1, 4.4f}, {-1, 1.2f}}, 0.25f, false);  // Yellow straight down, across y = 3
  EXPECT_FALSE(Drawing().is_drawing);
  Up();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"started Yellow", "destroyed Yellow"}));
  EXPECT_EQ(Lines(), std::vector<std::string>{"Cyan"});
  EXPECT_EQ(Drawing().numOfLine, 1);
}

TEST_F(LineCreatorTest, TouchingAnotherPairsDotDestroysTheStroke) {
  Stroke({{-3, -3}, {-3, 3}});  // Red up into Cyan's dot
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"started Red", "destroyed Red"}));
  EXPECT_TRUE(Lines().empty());
}

// Over the wall the line stops growing and the stroke goes on; back in the open it grows on from
// its last point, round the wall to the partner.
TEST_F(LineCreatorTest, AWallStopsTheLineWithoutEndingTheStroke) {
  Stroke({{-3, -3}, {0.5f, -3}}, 0.25f, false);  // into the wall and past it
  EXPECT_TRUE(Drawing().is_drawing);
  const Korb::Casual::MLine* line = LineOf("Red");
  ASSERT_NE(line, nullptr);
  const float stopped = line->LastPoint().x;
  EXPECT_LT(stopped, -0.1f);   // short of the wall's face at x = -0.1
  EXPECT_GT(stopped, -0.35f);  // but up to it
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"started Red", "blocked Red"}));

  // Back, round above the wall, down to the partner.
  for (const Vec2 p : {Vec2{-0.5f, -3}, Vec2{-0.5f, -1}, Vec2{0.5f, -1}, Vec2{3, -1}, Vec2{3, -3}}) Move(p);
  EXPECT_FALSE(Drawing().is_drawing);
  EXPECT_EQ(TakeEvents(), std::vector<std::string>{"connected Red"});
  // No point of the line lies in the wall.
  for (const Vec2 p : LineOf("Red")->Points()) EXPECT_FALSE(p.x > -0.1f && p.x < 0.1f && p.y < -1.5f) << p.x;
}

// Drawing a connected pair again: its old line goes and the count drops, so the level waits for
// the pair to be joined once more.
TEST_F(LineCreatorTest, RestartingAConnectedPairRemovesItsLineAndLowersTheCount) {
  Stroke({{-3, 3}, {3, 3}});
  Stroke({{-1, 4.4f}, {-4.4f, 4.4f}, {-4.4f, 1.2f}, {-1, 1.2f}});
  ASSERT_EQ(Drawing().numOfLine, 2);
  TakeEvents();
  Down({3, 3});  // from Cyan's other dot
  EXPECT_EQ(Drawing().numOfLine, 1);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"removed Cyan", "started Cyan"}));
  Up();
  // Red joined now: two of three, no completion.
  Stroke({{-3, -3}, {-3, -1}, {3, -1}, {3, -3}});
  EXPECT_EQ(Drawing().numOfLine, 2);
  EXPECT_FALSE(Drawing().LevelFinished());
  Stroke({{3, 3}, {-3, 3}});
  EXPECT_TRUE(Drawing().LevelFinished());
}

// The pairs are the dot holder's children halved, the odd one dropped.
TEST_F(LineCreatorTest, ADotHolderOfSevenCompletesAfterThreePairs) {
  engine::SceneObject* dots = Flow().CurrentLevelObject()->Child(0);
  engine::SceneObject* stray = dots->AddChild(engine::world2d::MakeWorldObject("Stray", {4.5f, 0, 0}));
  stray->AddComponent<engine::world2d::CircleCollider2D>().SetRadius(0.2f);
  ASSERT_EQ(dots->ChildCount(), 7u);
  EXPECT_EQ(Drawing().PairCount(), 3);
  Stroke({{-3, 3}, {3, 3}});
  Stroke({{-1, 4.4f}, {-4.4f, 4.4f}, {-4.4f, 1.2f}, {-1, 1.2f}});
  EXPECT_FALSE(Drawing().LevelFinished());
  Stroke({{-3, -3}, {-3, -1}, {3, -1}, {3, -3}});
  EXPECT_TRUE(Drawing().LevelFinished());
  EXPECT_EQ(engine::Preferences::GetInt(Korb::Casual::CasualPrefs::SpecialLevelCount), 1);
  EXPECT_EQ(engine::Preferences::GetInt("Level0isPlayed"), 1);
}

// Finished: the level waits under its panel, and pressing a connected dot changes nothing (the
// count would otherwise drop below zero and the next level could never complete).
TEST_F(LineCreatorTest, AFinishedLevelTakesNoMoreStrokes) {
  Stroke({{-3, 3}, {3, 3}});
  Stroke({{-1, 4.4f}, {-4.4f, 4.4f}, {-4.4f, 1.2f}, {-1, 1.2f}});
  Stroke({{-3, -3}, {-3, -1}, {3, -1}, {3, -3}});
  ASSERT_TRUE(Drawing().LevelFinished());
  TakeEvents();
  Stroke({{-3, 3}, {0, 3}});
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_EQ(Drawing().numOfLine, 0);
  // 1.25 s after the completion the level and its lines are gone.
  RunSeconds(1.3);
  EXPECT_EQ(Flow().CurrentLevelObject(), nullptr);
  EXPECT_TRUE(Lines().empty());
}

// A dot pressed again while it still pulses goes back to its own size, not to the pulse's.
TEST_F(LineCreatorTest, ADotPressedMidPulseSettlesAtItsRestScale) {
  engine::SceneObject* cyan = Flow().CurrentLevelObject()->Child(0)->Child(0);
  Down({-3, 3});
  Up();
  Down({-3, 3});  // a frame into the first pulse
  Up();
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(cyan->LocalScale().x, 1.0f);
}

// Only the first finger draws; a second one pressed meanwhile starts nothing.
TEST_F(LineCreatorTest, ASecondFingerDoesNotDraw) {
  Down({-3, 3}, 1);
  Move({-2, 3}, 1);
  Down({-3, -3}, 2);
  Move({-2, -3}, 2);
  EXPECT_EQ(Lines(), std::vector<std::string>{"Cyan"});
  EXPECT_EQ(Drawing().DrawingPointer(), 1);
}

// A flick of 60 window pixels a frame, straight across what lies in its way: a 4-pixel wall stops
// the line short of it, another pair's line ends the stroke, though no pointer sample lands on either.
class FlickTest : public CasualFixture {};

TEST_F(FlickTest, AQuickFlickCannotJumpAThinWallOrALine) {
  LevelSketch sketch;
  sketch.pairs = {{"Cyan", {-3, 0}, {3, 0}}, {"Red", {-3, -3}, {3, -3}}, {"Green", {0.6f, 4}, {0.6f, -4.6f}}};
  Play({sketch.Build()});
  const float perUnit = Pixel({1, 0}).x - Pixel({0, 0}).x;
  const float wallWidth = 4.0f / perUnit;
  // The thin wall across Cyan's way, between two samples of the flick.
  CasualBox wall{{0.3f, 0.0f}, {wallWidth, 3.0f}};
  Flow().CurrentLevelObject()->AddChild(Korb::Casual::MakeWallObject(wall, {1, 1, 1, 1}, 5));
  Frames();

  const auto flick = [&](Vec2 from, float toX) {
    platform::Vec2 at = Pixel(from);
    DownAtPixel(at);
    const float end = Pixel({toX, from.y}).x;
    std::vector<float> samples;
    while (at.x + 60.0f < end) {
      at.x += 60.0f;
      MoveToPixel(at);
      samples.push_back(w2::Camera2D::Main()->ScreenToWorld(at).x);
    }
    return samples;
  };
  // No sample is inside the wall: only the swept test can see it.
  const std::vector<float> cyan = flick({-3, 0}, 2.4f);
  for (const float x : cyan) EXPECT_FALSE(std::fabs(x - 0.3f) <= wallWidth * 0.5f) << x;
  const Korb::Casual::MLine* line = LineOf("Cyan");
  ASSERT_NE(line, nullptr);
  EXPECT_LT(line->LastPoint().x, 0.3f - wallWidth * 0.5f);
  EXPECT_TRUE(Drawing().is_drawing);
  Up();

  // Green's line down x = 0.6 (0.26 wide), then Red flicked across it along y = -3.
  Stroke({{0.6f, 4}, {0.6f, -4.6f}});
  ASSERT_EQ(Drawing().numOfLine, 1);
  TakeEvents();
  const std::vector<float> red = flick({-3, -3}, 2.4f);
  for (const float x : red) EXPECT_FALSE(std::fabs(x - 0.6f) <= 0.13f) << x;
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"started Red", "destroyed Red"}));
  EXPECT_EQ(Lines(), std::vector<std::string>{"Green"});
}

}  // namespace
