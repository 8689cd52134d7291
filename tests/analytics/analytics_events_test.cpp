// The events the manager sends: levels per mode (once per level of each mode and pack, the main
// mode to the progression service too), the level milestones, hints, ads shown, rewards, shares and
// cross-promotion clicks; what is gated by sendAnalytics and what is not.

#include <gtest/gtest.h>

#include "analytics/orvo_analysis_manager.hpp"
#include "analytics_fixture.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/flow/game_manager.hpp"
#include "game/packs/pack_catalog.hpp"
#include "support/log_capture.hpp"

namespace {

using analytics::AdType;
using analytics::BannerAdTypes;
using Korb::Pintara::LevelState;
using Strings = std::vector<std::string>;

class AnalyticsEventsTest : public analytics_test::AnalyticsTest {
 protected:
  AnalyticsEventsTest() {
    StartServices();
    manager_ = &SpawnManagers();
  }

  /// A game manager playing the shipped catalogue, so pack ids name their modes.
  void AddGameManager() {
    std::vector<std::string> problems;
    const Korb::Pintara::PackCatalog catalog = Korb::Pintara::PackCatalog::Load(LUMORA_CONTENT_DIR, problems);
    auto holder = engine::SceneObject::Make("Game");
    auto& game = holder->AddComponent<Korb::Pintara::GameManager>();
    // The pack lists are filled in before the object joins the scene, so they are in place when
    // its first frame runs.
    game.packInfosMain = catalog.packInfosMain;
    game.bundleInfos = catalog.bundleInfos;
    game.packInfosDailyPuzzles = catalog.packInfosDailyPuzzles;
    game.packInfosWeeklyPuzzles = catalog.packInfosWeeklyPuzzles;
    game.packInfosTimeTrial = catalog.packInfosTimeTrial;
    game.packInfosJigsawLvls = catalog.packInfosJigsawLvls;
    ActiveScene().AddRoot(std::move(holder));
    RunFrames(1);
  }

  analytics::OrvoAnalysisManager* manager_ = nullptr;
  testing_support::LogCapture log_;
};

// Fifteen calls give ten events. The two repeats, the pack without a mode and the two states that
// are neither a start nor an end send nothing. Because the list is compared whole, an extra event
// fails the test as surely as a lost one.
TEST_F(AnalyticsEventsTest, EachModeAndPackReportsALevelOnceAndTheMainModeAlsoToProgression) {
  AddGameManager();
  Korb::Pintara::IGameAnalytics& game = *manager_;
  game.LevelStatus_New(LevelState::LEVEL_STARTED, 3, "main");
  game.LevelStatus_New(LevelState::LEVEL_STARTED, 3, "main");  // a replay
  // Starts and ends are remembered under separate keys, StageStarted_3 and StageEnded_3, so the
  // end is still reported after the start was.
  game.LevelStatus_New(LevelState::LEVEL_ENDED, 3, "main");
  // The same level number in two daily packs counts twice, because the pack id is part of the key,
  // as in StageStarted_daily_03_3.
  game.LevelStatus_New(LevelState::LEVEL_STARTED, 3, "daily_03");
  game.LevelStatus_New(LevelState::LEVEL_STARTED, 3, "daily_04");
  // The mode's own name sends no PACK, while a pack inside a mode does: "Beginners" and
  // "starter_2" both go out as Mode_1, but the second adds its pack and keeps its own key, so
  // level 3 is reported for both.
  game.LevelStatus_New(LevelState::LEVEL_STARTED, 3, "Hard");
  game.LevelStatus_New(LevelState::LEVEL_STARTED, 3, "Beginners");
  game.LevelStatus_New(LevelState::LEVEL_STARTED, 3, "starter_2");
  game.LevelStatus_New(LevelState::LEVEL_STARTED, 2, "timetrial_4");
  game.LevelStatus_New(LevelState::LEVEL_STARTED, 9, "jigsaw");
  // An end is reported even though no start came before it. The space in the name becomes an
  // underscore in the event and in the key StageEnded_Casual_Mode_2.
  game.LevelStatus_New(LevelState::LEVEL_ENDED, 2, "Casual Mode");
  game.LevelStatus_New(LevelState::LEVEL_ENDED, 2, "Casual Mode");
  game.LevelStatus_New(LevelState::LEVEL_STARTED, 1, "tutorial");  // a pack no mode stands for
  // Neither state sends an event or marks level 4 as started, which the missing StageStarted_4 key
  // confirms further down.
  game.LevelStatus_New(LevelState::HIGH_LEVEL_STARTED, 4, "main");
  game.LevelStatus_New(LevelState::OTHER_MODES, 4, "main");

  EXPECT_EQ(Recorded(), (Strings{
                            R"(Mode_0 {"STARTED":"3"})",
                            R"(Mode_0 {"ENDED":"3"})",
                            R"(Daily_Puzzle {"STARTED":"3","PACK":"daily_03"})",
                            R"(Daily_Puzzle {"STARTED":"3","PACK":"daily_04"})",
                            R"(Mode_3 {"STARTED":"3"})",
                            R"(Mode_1 {"STARTED":"3"})",
                            R"(Mode_1 {"STARTED":"3","PACK":"starter_2"})",
                            R"(Time_Trial {"STARTED":"2","PACK":"timetrial_4"})",
                            R"(Jigsaw_Puzzle {"STARTED":"9","PACK":"jigsaw"})",
                            R"(Casual_Mode {"ENDED":"2"})",
                        }));
  // Level 3 was also started in other modes, yet one start and one end arrive here: those of the
  // main mode.
  EXPECT_EQ(Recorded("progression"), (Strings{R"(started {"environment":"Progression","stage":"3"})",
                                              R"(completed {"environment":"Progression","stage":"3"})"}));
  // The main mode keeps the keys players' preferences already hold.
  for (const char* key : {"StageStarted_3", "StageEnded_3", "StageStarted_daily_03_3", "StageStarted_Mode_3_3",
                          "StageStarted_starter_2_3", "StageEnded_Casual_Mode_2"}) {
    // The fallback is 0, so a key that was never written fails here too.
    EXPECT_EQ(engine::Preferences::GetInt(key, 0), 1) << key;
  }
  EXPECT_FALSE(engine::Preferences::HasKey("StageStarted_tutorial_1")) << "nothing was sent, nothing is used up";
  EXPECT_FALSE(engine::Preferences::HasKey("StageStarted_4"));

  // Level events do not wait for sendAnalytics; neither do milestones, once per number.
  manager_->sendAnalytics = false;
  // A level number not used so far, since the main mode's level 3 would be held back as a repeat
  // and prove nothing about the switch.
  game.LevelStatus_New(LevelState::LEVEL_STARTED, 5, "main");
  game.AdditionalCustomEvents_ForLevels(10);
  game.AdditionalCustomEvents_ForLevels(10);
  game.AdditionalCustomEvents_ForLevels(20);
  const Strings all = Recorded();
  // The record still holds everything from the start of the test, so the last three are compared.
  // The second call for 10 adds nothing, or the level event would be pushed out of these three.
  EXPECT_EQ(Strings(all.end() - 3, all.end()),
            (Strings{R"(Mode_0 {"STARTED":"5"})", "level_10_completed {}", "level_20_completed {}"}));
}

TEST_F(AnalyticsEventsTest, AdsShownRewardsHintsSharesAndCrossPromotionWhileAnalyticsSends) {
  // The hints below need it: their pack ids are turned into mode names through the game manager's
  // catalogue.
  AddGameManager();
  for (const AdType type :
       {AdType::STATIC, AdType::INTERSTITIAL, AdType::REWARDED, AdType::REWARDED_INTERSTITIAL, AdType::NO_AD,
        AdType::OPEN_AD, AdType::OPEN_AD_ALT, AdType::INTERSTITIAL_LIMITED, AdType::AUDIO}) {
    // Nine types give eight events, as AUDIO sends none. NO_AD goes out as ad_no_reward.
    manager_->AdAnalysis(type);
  }
  for (const BannerAdTypes type :
       {BannerAdTypes::BANNER, BannerAdTypes::ADAPTIVE, BannerAdTypes::NATIVE, BannerAdTypes::IDLE_NATIVE}) {
    // IDLE_NATIVE sends nothing, so the four banner types give three events.
    manager_->AdAnalysis(type);
  }
  // The ad module names its types.
  for (const char* name : {"INTERSTITIAL", "ADAPTIVE", "AudioAd", "IDLE_NATIVE", "OPEN_AD_ALT", "Interstitial"}) {
    // Three of the six names send an event: INTERSTITIAL, ADAPTIVE and OPEN_AD_ALT. The
    // differently cased "Interstitial" is logged as no ad type instead of being taken for the
    // first.
    manager_->AdAnalysis(std::string_view(name));
  }
  manager_->RewardWatched("main_Hints");
  // Rewards are not held to once per name: watching the same placement twice is reported twice.
  manager_->RewardWatched("main_Hints");
  manager_->HintUsed(7, "main");
  // The hint's event carries the mode and, for a pack inside a mode, the pack as well: "weekly_05"
  // gives both Weekly_Puzzle and PACK, where "main" gives Mode_0 alone.
  manager_->HintUsed(2, "weekly_05");
  manager_->Share();
  manager_->CrossPromotion("Blocks");
  // A click is reported once per game name, so the second "Blocks" is missing from the list below
  // while "Stars" is there.
  manager_->CrossPromotion("Blocks");
  manager_->CrossPromotion("Stars");
  EXPECT_EQ(Recorded(), (Strings{
                            "ad_static {}",
                            "ad_interstitial {}",
                            "ad_rewarded {}",
                            "ad_rewarded_interstitial {}",
                            "ad_no_reward {}",
                            "ad_app_open {}",
                            "ad_app_open_alt {}",
                            "ad_limited_interstitial {}",
                            "ad_banner {}",
                            "ad_adaptive_banner {}",
                            "ad_native {}",
                            "ad_interstitial {}",
                            "ad_adaptive_banner {}",
                            "ad_app_open_alt {}",
                            R"(RewardWatched_ {"RewardType":"main_Hints"})",
                            R"(RewardWatched_ {"RewardType":"main_Hints"})",
                            R"(Hint_Used {"LEVEL":"7","MODE":"Mode_0"})",
                            R"(Hint_Used {"LEVEL":"2","MODE":"Weekly_Puzzle","PACK":"weekly_05"})",
                            "ShareClicked {}",
                            R"(CrossPromotion {"GameName":"Blocks"})",
                            R"(CrossPromotion {"GameName":"Stars"})",
                        }));

  EXPECT_EQ(log_.CountContaining("'Interstitial' is no ad type"), 1U) << "names are matched exactly";

  // The size is taken before the switch goes off, so the calls that follow must leave it
  // unchanged.
  const std::size_t before = Recorded().size();
  manager_->sendAnalytics = false;
  manager_->AdAnalysis(AdType::INTERSTITIAL);
  manager_->RewardWatched("TimeReward");
  manager_->HintUsed(1, "main");
  manager_->Share();
  // A game not clicked before: a repeated "Blocks" would stay silent even with analytics on. Its
  // key must stay unwritten, or the first click after switching back on would be lost.
  manager_->CrossPromotion("Moons");
  EXPECT_EQ(Recorded().size(), before);
  EXPECT_FALSE(engine::Preferences::HasKey("CrossPromotion_Moons")) << "a click not reported stays to be reported";
}

}  // namespace
