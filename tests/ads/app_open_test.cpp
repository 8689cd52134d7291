// App-open ads: none on the first launch after installation, the first ad that loads shown on every
// later launch, the three ad units tried in turn, an ad older than four hours replaced, and the
// returns from the background that change nothing (from a full-screen ad) or only reload.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ads_fixture.hpp"
#include "ads/app_open_ad_manager.hpp"
#include "core/settings/constant_s.hpp"
#include "platform/input_event.hpp"

namespace {

const ads::AdsConfig& Units() {
  static const ads::AdsConfig config = [] {
    ads::AdsConfig units;
    units.appOpenUnits = {"tier-1", "tier-2", "tier-3"};
    return units;
  }();
  return config;
}

class AppOpenTest : public ads_test::AdsFixture {
 protected:
  void Resume() {
    backend_->Inject(platform::InputEvent{.type = platform::InputEvent::Type::Pause});
    RunFrames(1);
    backend_->Inject(platform::InputEvent{.type = platform::InputEvent::Type::Resume});
    RunFrames(1);
  }
};

TEST_F(AppOpenTest, TheFirstLaunchAfterInstallationShowsNoneAndTheNextShowsTheFirstThatLoads) {
  StartAds(Units());
  ASSERT_EQ(appOpen_.loads, std::vector<std::string>{"tier-1"});
  appOpen_.Loaded();
  EXPECT_EQ(appOpen_.shows, 0);
  EXPECT_FALSE(Constant_s::IsAppFirstInstall());

  // The next launch.
  AppOpenAdManager::ResetForLaunch();
  AppOpenAdManager::Instance().LoadAd();
  appOpen_.Loaded();
  EXPECT_EQ(appOpen_.shows, 1);
}

TEST_F(AppOpenTest, AFailingUnitHandsOnToTheNextAndASuccessStartsAgainAtTheFirst) {
  Constant_s::SetIsAppFirstInstall(false);
  StartAds(Units());
  appOpen_.LoadFailed();
  EXPECT_EQ(appOpen_.loads, (std::vector<std::string>{"tier-1", "tier-2"}));
  appOpen_.Loaded();
  EXPECT_EQ(AppOpenAdManager::Instance().TierIndex(), 1);
  EXPECT_EQ(appOpen_.shows, 1);
  appOpen_.Closed();  // the next one loads, from the first unit
  EXPECT_EQ(appOpen_.loads.back(), "tier-1");
  appOpen_.LoadFailed();
  appOpen_.LoadFailed();
  appOpen_.LoadFailed();
  EXPECT_EQ(appOpen_.loads.size(), 5U) << "all three failed: the attempt ends";
  EXPECT_EQ(AppOpenAdManager::Instance().TierIndex(), 1);
}

TEST_F(AppOpenTest, AnAdHeldFourHoursIsNotShownButReplaced) {
  Constant_s::SetIsAppFirstInstall(false);
  AppOpenAdManager::ConfigOpenApp = false;  // nothing shows by itself
  StartAds(Units());
  appOpen_.Loaded();
  engine::Clock::Advance(engine::TimeSpan::FromHours(3.99));
  EXPECT_TRUE(AppOpenAdManager::Instance().IsAdAvailable());
  engine::Clock::Advance(engine::TimeSpan::FromHours(0.01));
  EXPECT_FALSE(AppOpenAdManager::Instance().IsAdAvailable());
  AppOpenAdManager::Instance().ShowAdIfAvailable();
  EXPECT_EQ(appOpen_.shows, 0);
  EXPECT_EQ(appOpen_.discards, 1);
  EXPECT_EQ(appOpen_.loads.size(), 2U);
}

TEST_F(AppOpenTest, AResumeWhileTheStartAdLoadsKeepsItFromShowingAndLaterResumesOnlyReload) {
  Constant_s::SetIsAppFirstInstall(false);
  StartAds(Units());
  Resume();
  EXPECT_FALSE(AppOpenAdManager::showAppOpenOnStart);
  appOpen_.Loaded();
  EXPECT_EQ(appOpen_.shows, 0);
  appOpen_.held = false;  // the ad went
  Resume();
  EXPECT_EQ(appOpen_.shows, 0);
  EXPECT_EQ(appOpen_.loads.size(), 2U) << "the later resume reloaded the missing ad";
}

TEST_F(AppOpenTest, ComingBackFromAFullScreenAdLeavesTheAppOpenStateAlone) {
  Constant_s::SetIsAppFirstInstall(false);
  StartAds(Units());
  AdConstants::resumeFromAds = true;
  Resume();
  EXPECT_TRUE(AppOpenAdManager::showAppOpenOnStart);
  EXPECT_EQ(appOpen_.loads.size(), 1U);
}

TEST(AdConstantsTest, TheFirstAppOpenSessionIsEverySecondLaunch) {
  testing_support::TempPreferences prefs;
  std::vector<bool> can;
  for (int launch = 1; launch <= 4; ++launch) {
    AdConstants::CountGameSession();
    can.push_back(AdConstants::CanShowFirstAppOpen());
  }
  EXPECT_EQ(can, (std::vector<bool>{false, true, false, true}));
}

}  // namespace
