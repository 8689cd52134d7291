// The rating prompt at its moment (the start of a level once one level has been solved): five
// stars go on to the platform's review sheet and the prompt never comes again; three stars only
// close it and it comes again next time. The "More games" panel opens the promoted game's store
// page each tap and reports only the first tap on each game.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ads/ad_constants.hpp"
#include "e2e/game_session.hpp"
#include "engine/time/time.hpp"
#include "platform/headless/headless_backend.hpp"
#include "simulated/json_lines_file.hpp"
#include "simulated/simulated_analytics.hpp"
#include "simulated/simulated_in_app_review.hpp"

namespace {

const std::string kDialog = "Canvas/Rating/RateDialog";
const std::string kStars = kDialog + "/Panel/Stars/";
const std::string kWait = "Canvas/Rating/ReviewWait";
const std::string kSheet = "SimulatedAds/ReviewSheet";
const std::string kNext = "Canvas/LevelCompletePopup/Panel/Buttons/Next";
const std::string kPanel = "Canvas/Popup_cross_promotion/Panel";

e2e::GameSession::Start WithRating() {
  e2e::GameSession::Start start;
  start.ratingPrompt = true;
  return start;
}

/// Frames until `shown` says so, at most `frames`; whether it did. Game time may stand still here.
bool FramesUntil(e2e::GameSession& game, const std::function<bool()>& shown, int frames = 240) {
  for (int i = 0; i < frames; ++i) {
    if (shown()) return true;
    game.Frames(1);
  }
  return shown();
}

/// Level 1 solved and level 2 started: the moment the game asks for a rating.
void PlayToTheRatingMoment(e2e::GameSession& game) {
  game.Wait(1.4);
  game.SolveLevel();
  ASSERT_TRUE(game.TapWhenReady(kNext));
  ASSERT_TRUE(FramesUntil(game, [&] { return game.IsShown(kDialog); })) << "no rating dialog at level 2";
  game.Frames(30);  // the level's screen has swiped in, and the game stands still
}

std::vector<std::string> ReviewEvents(const e2e::GameSession& game) {
  std::vector<std::string> events;
  for (const auto& line : simulated::JsonLinesFile::ReadAll(game.DataFolder() / simulated::kReviewsRecordName)) {
    events.push_back(line["event"]);
  }
  return events;
}

TEST(RatingPromptTest, FiveStarsGoOnToTheReviewSheetAndThePromptNeverComesAgain) {
  e2e::GameSession game({}, WithRating());
  PlayToTheRatingMoment(game);
  EXPECT_EQ(game.LevelId(), "main_0002");
  EXPECT_EQ(game.Text(kDialog + "/Panel/Title"), "Enjoying Lumora?");
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);  // the game stands still under the dialog
  EXPECT_FALSE(game.IsShown(kDialog + "/Panel/Thanks"));

  ASSERT_TRUE(game.Tap(kStars + "4"));
  EXPECT_TRUE(game.IsShown(kDialog + "/Panel/Thanks"));
  ASSERT_TRUE(game.Tap(kDialog + "/Panel/Rate"));
  game.Frames(2);
  EXPECT_FALSE(game.IsShown(kDialog));
  EXPECT_EQ(game.PrefInt("RATE_KEY"), 0);

  // The waiting panel covers the moment, then the platform's sheet comes up over everything.
  ASSERT_TRUE(FramesUntil(game, [&] { return game.IsShown(kWait); }));
  ASSERT_TRUE(FramesUntil(game, [&] { return game.IsShown(kSheet); }));
  ASSERT_TRUE(game.Tap(kSheet + "/Panel/Submit"));
  ASSERT_TRUE(FramesUntil(game, [&] { return game.IsShown(kWait + "/Panel/Ok"); }));
  ASSERT_TRUE(game.Tap(kWait + "/Panel/Ok"));
  game.Frames(2);
  EXPECT_FALSE(game.IsShown(kWait));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(ReviewEvents(game), (std::vector<std::string>{"flow_requested", "review_shown", "review_closed"}));

  // The same moment again, after a restart: no prompt.
  game.Restart();
  game.Wait(1.4);
  if (game.Screen() != "game") {
    ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/LevelCard/Play"));
  }
  game.Wait(1.5);
  EXPECT_EQ(game.LevelId(), "main_0002");
  EXPECT_FALSE(game.IsShown(kDialog));
  EXPECT_EQ(ReviewEvents(game).size(), 3u);
}

TEST(RatingPromptTest, ThreeStarsOnlyCloseTheDialogAndItComesAgain) {
  e2e::GameSession game({}, WithRating());
  PlayToTheRatingMoment(game);
  // Rate stays dead until a star is chosen.
  ASSERT_TRUE(game.Tap(kDialog + "/Panel/Rate"));
  EXPECT_TRUE(game.IsShown(kDialog));
  ASSERT_TRUE(game.Tap(kStars + "2"));
  EXPECT_FALSE(game.IsShown(kDialog + "/Panel/Thanks"));
  ASSERT_TRUE(game.Tap(kDialog + "/Panel/Rate"));
  game.Frames(30);
  EXPECT_FALSE(game.IsShown(kDialog));
  EXPECT_FALSE(game.IsShown(kWait));
  EXPECT_FALSE(game.IsShown(kSheet));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());  // "RATE_KEY" still 1 (or never written)
  EXPECT_TRUE(ReviewEvents(game).empty());

  game.Restart();
  game.Wait(1.4);
  if (game.Screen() != "game") {
    ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/LevelCard/Play"));
  }
  EXPECT_TRUE(FramesUntil(game, [&] { return game.IsShown(kDialog); }));
  ASSERT_TRUE(game.Tap(kDialog + "/Panel/Later"));
  game.Frames(2);
  EXPECT_FALSE(game.IsShown(kDialog));
}

TEST(CrossPromotionTest, OpensTheStorePageEachTapAndReportsTheFirstTapOnce) {
  e2e::GameSession game;
  game.Wait(1.4);
  game.PressBack();  // the first start went into level 1
  game.Wait(0.5);
  ASSERT_EQ(game.Screen(), "main");

  std::set<std::string> namesSeen;
  std::string firstName;
  for (int show = 0; show < 12; ++show) {
    ASSERT_TRUE(game.TapWhenReady("Canvas/MainScreen/MoreGames"));
    ASSERT_TRUE(game.TapWhenReady(kPanel + "/Open"));
    const std::string name = game.Text(kPanel + "/Name");
    namesSeen.insert(name);
    if (show == 0) {
      firstName = name;
      ASSERT_TRUE(game.Tap(kPanel + "/Open"));  // a second tap on the same game
    }
    ASSERT_TRUE(game.Tap(kPanel + "/Close"));
    game.Wait(0.5);
    EXPECT_FALSE(game.IsShown("Canvas/Popup_cross_promotion"));
  }
  // A new draw at every show: three games, all of them ours.
  EXPECT_GE(namesSeen.size(), 2u);
  for (const std::string& name : namesSeen) {
    EXPECT_TRUE(name == "Orbit Sort" || name == "Tile Tide" || name == "Paper Peaks") << name;
  }

  const std::vector<std::string>& opened = game.Backend().OpenedUrls();
  ASSERT_EQ(opened.size(), 13u);
  EXPECT_EQ(opened[0], opened[1]);
  EXPECT_EQ(opened[0].rfind("https://store.example.com/apps/", 0), 0u);

  std::map<std::string, int> reported;
  for (const auto& line : simulated::JsonLinesFile::ReadAll(game.DataFolder() / simulated::kAnalyticsRecordName)) {
    if (line.value("event", "") != "CrossPromotion") continue;
    ++reported[line["params"]["GameName"].get<std::string>()];
  }
  EXPECT_EQ(reported.size(), namesSeen.size());
  for (const auto& [gameName, count] : reported) EXPECT_EQ(count, 1) << gameName;
}

}  // namespace
