// The interstitial after a solved level: the wrapper's interval from its start and from each close
// (boundaries included), the clock set back and forward, the capped back-off of failed loads, and no
// request that loads faster than the back-off allows.

#include <gtest/gtest.h>

#include <vector>

#include "ads/ads_fixture.hpp"

namespace {

using ads_test::AdFormat;

class InterstitialPacingTest : public ads_test::AdsFixture {
 protected:
  void SetUp() override {
    StartAds();
    mediation_.Loaded(AdFormat::Interstitial);
  }
  void LevelCompleted() { Facade().MyRequestFor_InterstitilAd(); }
  [[nodiscard]] std::size_t Shown() const { return mediation_.interstitialShows.size(); }
  void CloseTheShownOne() {
    mediation_.Opened(AdFormat::Interstitial, mediation_.interstitialShows.back());
    mediation_.Closed(AdFormat::Interstitial, mediation_.interstitialShows.back());
  }
};

struct GateCase {
  double secondsAfterStart;
  bool shown;
};

class InterstitialGateTest : public InterstitialPacingTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(InterstitialGateTest, NoneInTheFirstThirtySecondsOfTheRunOneFromThen) {
  Pass(GetParam().secondsAfterStart);
  LevelCompleted();
  EXPECT_EQ(Shown(), GetParam().shown ? 1U : 0U);
  // A level completed too early asks for no second load while one is ready.
  EXPECT_EQ(mediation_.interstitialLoads, 1);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, InterstitialGateTest,
                         ::testing::Values(GateCase{10.0, false}, GateCase{29.9, false}, GateCase{30.0, true},
                                           GateCase{31.0, true}));

TEST_F(InterstitialPacingTest, LevelsCompletedTenSecondsApartAfterACloseWaitForTheFullInterval) {
  Pass(30.0);
  LevelCompleted();
  ASSERT_EQ(Shown(), 1U);
  CloseTheShownOne();
  EXPECT_EQ(mediation_.interstitialLoads, 2) << "the next one loads at the close";
  mediation_.Loaded(AdFormat::Interstitial);
  Pass(10.0);
  LevelCompleted();
  Pass(10.0);
  LevelCompleted();
  EXPECT_EQ(Shown(), 1U);
  Pass(9.9);
  LevelCompleted();
  EXPECT_EQ(Shown(), 1U);
  Pass(0.1);
  LevelCompleted();
  EXPECT_EQ(Shown(), 2U);
}

TEST_F(InterstitialPacingTest, ANotReadyServiceIsAskedToLoadOnceWhileItsLoadIsUnderWay) {
  Pass(30.0);
  LevelCompleted();
  CloseTheShownOne();  // the next load is under way, nothing ready
  Pass(31.0);
  LevelCompleted();
  LevelCompleted();
  EXPECT_EQ(Shown(), 1U);
  EXPECT_EQ(mediation_.interstitialLoads, 2);
}

TEST_F(InterstitialPacingTest, TheClockSetBackHoldsTheGateUntilItPassesTheCloseAgainAndForwardOpensIt) {
  Pass(30.0);
  LevelCompleted();
  CloseTheShownOne();
  mediation_.Loaded(AdFormat::Interstitial);
  engine::Clock::Advance(engine::TimeSpan::FromHours(-1.0));
  Pass(40.0);
  LevelCompleted();
  EXPECT_EQ(Shown(), 1U) << "an hour before the close: held";
  engine::Clock::Advance(engine::TimeSpan::FromHours(1.0));  // 40 s after the close again
  LevelCompleted();
  EXPECT_EQ(Shown(), 2U) << "forward: open at once";
}

TEST_F(InterstitialPacingTest, FailedLoadsWaitTwoFourEightSixteenThirtyTwoThenSixtyFourSecondsAndOneSuccessResets) {
  Pass(30.0);
  LevelCompleted();
  CloseTheShownOne();  // load 2, which fails, and every load after it
  std::vector<double> waits;
  double since = 0.0;
  int loads = mediation_.interstitialLoads;
  mediation_.LoadFailed(AdFormat::Interstitial);
  while (waits.size() < 8) {
    Pass(0.5);
    since += 0.5;
    LevelCompleted();  // the player's levels ask too, and load nothing while a retry waits
    if (mediation_.interstitialLoads != loads) {
      loads = mediation_.interstitialLoads;
      waits.push_back(since);
      since = 0.0;
      mediation_.LoadFailed(AdFormat::Interstitial);
    }
  }
  const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64, 64};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_GE(waits[i], expected[i]) << "retry " << i + 1;
    EXPECT_LE(waits[i], expected[i] + 0.5) << "retry " << i + 1;
  }
  // A success, and the next failure waits two seconds again.
  mediation_.Loaded(AdFormat::Interstitial);
  Pass(30.0);
  LevelCompleted();
  CloseTheShownOne();
  loads = mediation_.interstitialLoads;
  mediation_.LoadFailed(AdFormat::Interstitial);
  Pass(1.9);
  EXPECT_EQ(mediation_.interstitialLoads, loads);
  Pass(0.2);
  EXPECT_EQ(mediation_.interstitialLoads, loads + 1);
}

TEST_F(InterstitialPacingTest, AFailedDisplayLoadsTheNextAndLeavesTheIntervalWhereItWas) {
  Pass(30.0);
  LevelCompleted();
  mediation_.ShowFailed(AdFormat::Interstitial, mediation_.interstitialShows.back());
  EXPECT_EQ(mediation_.interstitialLoads, 2);
  EXPECT_FALSE(AdConstants::resumeFromAds);
  mediation_.Loaded(AdFormat::Interstitial);
  LevelCompleted();
  EXPECT_EQ(Shown(), 2U) << "a display that failed did not restart the interval";
}

TEST_F(InterstitialPacingTest, ASecondWrapperDestroysItselfWithoutCountingALaunchOrTouchingTheService) {
  EXPECT_EQ(AdConstants::getGameSession(), 1);
  ads::StartManagersNow({});
  RunFrames(1);
  EXPECT_EQ(AdConstants::getGameSession(), 1);
  EXPECT_EQ(mediation_.initializeCalls, 1);
  EXPECT_EQ(engine::CountObjectsOfType<AdController>(), 1U);
}

}  // namespace
