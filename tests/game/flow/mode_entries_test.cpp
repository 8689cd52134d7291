// The bundles screen's entries of the challenge modes: each announces its mode's pack and tells the
// mode it was entered; an index outside the mode's packs is one warning, no pack and no flag.

#include <gtest/gtest.h>

#include "game/flow/game_event_manager.hpp"
#include "game/screens/bundle_screen.hpp"
#include "game_flow_fixture.hpp"
#include "support/log_capture.hpp"

namespace {

using game_testing::GameFlowTest;
using Korb::Pintara::BundleScreen;
using Korb::Pintara::GameEventManager;
using Korb::Pintara::GameManager;
using Korb::Pintara::PackInfo;

// Checks how the bundles screen turns a day, week or time-trial number into a pack. The
// constructor builds a game with ten daily, eleven weekly and five time-trial packs, then
// registers a handler that appends the id of each announced pack to a list. The tests set the day
// or week in the fixture's services, call an entry, and compare that list and the services' flags.
class ModeEntriesTest : public GameFlowTest {
 protected:
  ModeEntriesTest() {
    Build([](GameManager& g) {
      for (int i = 0; i < 10; ++i) g.packInfosDailyPuzzles.push_back(MakePack("d" + std::to_string(i), 3));
      for (int i = 0; i <= 10; ++i) g.packInfosWeeklyPuzzles.push_back(MakePack("w" + std::to_string(i), 3));
      for (int i = 0; i < 5; ++i) g.packInfosTimeTrial.push_back(MakePack("t" + std::to_string(i), 3));
    });
    engine::SceneObject* object = ActiveScene().CreateObject("Bundles");
    bundles = &object->AddComponent<BundleScreen>();
    GameEventManager::Instance()->RegisterEventHandler(
        GameEventManager::EventId_PackSelected,
        Korb::EventHandler(bundles->Id(), [this](const std::string&, const Korb::EventPayload& data) {
          // An announcement that carries no pack is recorded as "?", so it still shows up as a
          // mismatch in the list.
          const PackInfo* pack = data.empty() ? nullptr : data[0].Get<PackInfo>();
          announced.push_back(pack != nullptr ? pack->packId : "?");
        }));
    services.ProvideDay(1);
    services.ProvideWeek(0);
  }

  BundleScreen* bundles = nullptr;
  std::vector<std::string> announced;
};

TEST_F(ModeEntriesTest, EachEntryAnnouncesItsModesPackAndSetsItsFlag) {
  // Days count from 1, so day 10 takes index 9, the last daily pack "d9"; weeks below are used as
  // the index unchanged.
  services.dayNumber = 10;
  EXPECT_TRUE(bundles->DailyPuzzles());
  EXPECT_TRUE(services.dailyMode);
  for (int week : {0, 10}) {
    services.weekIndex = week;
    EXPECT_TRUE(bundles->WeeklyPuzzles()) << week;
  }
  EXPECT_TRUE(services.weeklyMode);
  EXPECT_TRUE(bundles->TimeTrialChallenges(2));
  EXPECT_TRUE(services.timeTrialActive);
  EXPECT_EQ(services.timer, std::vector<std::string>{"select 2"});
  EXPECT_EQ(announced, (std::vector<std::string>{"d9", "w0", "w10", "t2"}));
}

TEST_F(ModeEntriesTest, AnIndexOutsideTheModesPacksStartsNothing) {
  testing_support::LogCapture log;
  // Day 0 becomes index -1 and day 11 becomes index 10, one past the last of ten packs.
  for (int day : {0, 11, -3}) {
    services.dayNumber = day;
    EXPECT_FALSE(bundles->DailyPuzzles()) << day;
  }
  services.weekIndex = 11;
  EXPECT_FALSE(bundles->WeeklyPuzzles());
  for (int index : {5, -1}) EXPECT_FALSE(bundles->TimeTrialChallenges(index)) << index;
  EXPECT_TRUE(announced.empty());
  EXPECT_FALSE(services.dailyMode || services.weeklyMode || services.timeTrialActive);
  EXPECT_TRUE(services.timer.empty());
  // Three days, one week and two time-trial indexes are refused, with one message each.
  EXPECT_EQ(log.CountContaining("[BundleScreen] There is no"), 6u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "There is no daily pack at index 10 (there are 10)"));
}

}  // namespace
