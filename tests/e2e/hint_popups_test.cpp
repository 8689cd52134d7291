// The popups around the hints, by real taps: a board with every pair joined and a cell still empty
// says to fill every cell; the bulb with no hint left offers a rewarded video, which pays a hint
// only when watched to the end, and the daily reward calendar, whose claim gives the day's hints
// once a day, moves on a day at a time and starts the week again after a missed day.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "board/game_grid.hpp"
#include "e2e/game_session.hpp"
#include "engine/clock/clock.hpp"
#include "engine/core/objects.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/popups/not_enough_hints_popup.hpp"
#include "simulated/simulated_rewarded_ads.hpp"
#include "support/log_capture.hpp"

namespace {

using Korb::Pintara::CellPos;

constexpr const char* kHint = "Canvas/GameScreen/Hint";
constexpr const char* kHintCount = "Canvas/GameScreen/HINTSValue";
constexpr const char* kHintsPopup = "Canvas/Popup_not_enough_hints";
constexpr const char* kCalendar = "Canvas/Popup_login_calendar";

// Paths joining every pair of `level` that leave an open cell empty, found by a search over the
// ways each pair can be joined (most levels have none: their pairs can only be joined by filling
// the board); empty when the search finds none within its budget.
class GapSearch {
 public:
  explicit GapSearch(Korb::Pintara::LevelData& level) : cells_(level.GridCells()), lines_(level.LinePositions()) {
    for (const auto& line : lines_) {
      for (const CellPos& end : {line.front(), line.back()}) used_.insert({end.row(), end.col()});
    }
    for (const auto& row : cells_) open_ += static_cast<int>(std::count(row.begin(), row.end(), 0));
  }

  std::vector<std::vector<CellPos>> Find() {
    Join(0);
    return found_;
  }

 private:
  void Join(std::size_t line) {
    if (!found_.empty() || budget_ <= 0) return;
    if (line == lines_.size()) {
      int covered = 0;
      for (const auto& path : paths_) covered += static_cast<int>(path.size());
      if (covered < open_) found_ = paths_;
      return;
    }
    paths_.push_back({lines_[line].front()});
    Walk(line);
    paths_.pop_back();
  }

  void Walk(std::size_t line) {
    if (!found_.empty() || --budget_ <= 0) return;
    std::vector<CellPos>& path = paths_.back();
    const CellPos at = path.back();
    const CellPos target = lines_[line].back();
    for (const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int r = at.row() + dr;
      const int c = at.col() + dc;
      if (r == target.row() && c == target.col()) {
        path.push_back(target);
        Join(line + 1);
        paths_.back().pop_back();
        continue;
      }
      if (r < 0 || c < 0 || r >= static_cast<int>(cells_.size()) || c >= static_cast<int>(cells_[0].size()) ||
          cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != 0 || !used_.insert({r, c}).second)
        continue;
      paths_.back().push_back(CellPos(r, c));
      Walk(line);
      paths_.back().pop_back();
      used_.erase({r, c});
      if (!found_.empty()) return;
    }
  }

  const std::vector<std::vector<int>>& cells_;
  const std::vector<std::vector<CellPos>>& lines_;
  std::set<std::pair<int, int>> used_;
  std::vector<std::vector<CellPos>> paths_;
  std::vector<std::vector<CellPos>> found_;
  int open_ = 0;
  long budget_ = 2'000'000;
};

TEST(HintPopupsTest, AllPairsJoinedWithACellEmptyAsksToFillEveryCell) {
  testing_support::TempFolder folder("lumora-fill-cell");
  {
    e2e::GameSession first(folder.Path());  // a first start, so the next one opens on the home screen
    first.Wait(1.4);
  }
  // Level 190 of the main pack, the one after the 189 completed: its pairs can be joined with cells
  // to spare.
  std::string statuses;
  for (int level = 0; level < 189; ++level) statuses += (level > 0 ? "_" : "") + std::to_string(level) + "_0";
  std::ofstream(folder.Path() / "save.json")
      << R"({"game":{"num_stars_earned":[],"last_completed":[{"pack_id":"main","last_completed_level":188}],)"
      << R"("level_statuses":[{"pack_id":"main","level_statuses":")" << statuses
      << R"("}],"level_save_datas":[],"star_amount":0,"hint_amount":5,"num_levels_till_ad":0}})";
  engine::DataFolder::SetPath(folder.Path());
  engine::Preferences::SetInt("ProgressionCount", 189);
  engine::Preferences::Close();
  e2e::GameSession game(folder.Path());
  game.Frames(2);
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/LevelCard/Play"));
  game.Wait(0.6);
  const std::vector<std::vector<CellPos>> paths = GapSearch(*game.Board().currentLevelData).Find();
  ASSERT_FALSE(paths.empty()) << game.LevelId() << " has no way to join its pairs with a cell left empty";
  for (const auto& path : paths) {
    EXPECT_FALSE(game.IsShown("Canvas/Popup_fill_cell"));
    game.Drag(path);
  }
  game.Wait(0.5);
  ASSERT_TRUE(game.IsShown("Canvas/Popup_fill_cell")) << "every pair joined, a cell empty";
  EXPECT_NE(game.Text("Canvas/GameScreen/FILLValue"), "100%");
  ASSERT_TRUE(game.TapWhenReady("Canvas/Popup_fill_cell/Panel/Done"));
  game.Wait(0.5);
  EXPECT_FALSE(game.IsShown("Canvas/Popup_fill_cell"));
  EXPECT_FALSE(game.IsShown("Canvas/LevelCompletePopup")) << "the level is not solved";
  EXPECT_EQ(game.Screen(), "game");
}

class HintPopupsWithoutHintsTest : public ::testing::Test {
 protected:
  // A player with no hint left, on level 2; the simulated ad service always has a video.
  HintPopupsWithoutHintsTest() {
    {
      e2e::GameSession first(folder_.Path());
      first.Wait(1.4);
      first.SolveLevel();
      first.Wait(0.3);
      first.Quit();
      nlohmann::json save = first.SaveFile();
      save["game"]["hint_amount"] = 0;
      std::ofstream(first.SaveFilePath()) << save.dump();
    }
    engine::Clock::Freeze(engine::DateTime(2027, 3, 1, 10, 0, 0, engine::DateTimeKind::Local));
    game_ = std::make_unique<e2e::GameSession>(folder_.Path());
    game_->Frames(2);
    engine::FindObjectOfType<simulated::SimulatedRewardedAds>()->fillRate = 1.0f;
    game_->Tap("Canvas/MainScreen/Column/LevelCard/Play");
    game_->Wait(0.6);
  }
  ~HintPopupsWithoutHintsTest() override {
    game_.reset();
    engine::Clock::UseSystemTime();
  }

  testing_support::TempFolder folder_{"lumora-no-hints"};
  std::unique_ptr<e2e::GameSession> game_;
};

TEST_F(HintPopupsWithoutHintsTest, TheBulbOffersAVideoThatPaysAHintOnlyWhenWatchedToTheEnd) {
  e2e::GameSession& game = *game_;
  ASSERT_EQ(game.LevelId(), "main_0002");
  EXPECT_EQ(game.Text(kHintCount), "+");
  ASSERT_TRUE(game.Tap(kHint));
  game.Wait(0.5);
  ASSERT_TRUE(game.IsShown(kHintsPopup));
  EXPECT_EQ(game.Text("Canvas/GameScreen/MOVESValue"), "0") << "no hint was laid";
  EXPECT_EQ(game.Text(std::string(kHintsPopup) + "/Panel/Well/Balance/Count"), "+");

  // Closed early: nothing, and the popup says so.
  ASSERT_TRUE(game.Tap(std::string(kHintsPopup) + "/Panel/Video"));
  game.Wait(2.0);
  ASSERT_TRUE(game.IsShown("Canvas/SimulatedVideo"));
  ASSERT_TRUE(game.Tap("Canvas/SimulatedVideo/Card/Close"));
  game.Wait(0.3);
  EXPECT_EQ(game.Text(std::string(kHintsPopup) + "/Panel/Status"),
            std::string(Korb::Pintara::NotEnoughHintsPopup::kClosedEarlyText));
  EXPECT_EQ(game.Text(kHintCount), "+");

  // Watched to the end: a hint, the popup closes and the bulb lays a line with it.
  ASSERT_TRUE(game.Tap(std::string(kHintsPopup) + "/Panel/Video"));
  game.Wait(6.5);
  EXPECT_EQ(game.Text(kHintCount), "1");
  game.Wait(1.0);
  EXPECT_FALSE(game.IsShown(kHintsPopup));
  ASSERT_TRUE(game.Tap(kHint));
  game.Wait(0.3);
  EXPECT_EQ(game.Text("Canvas/GameScreen/MOVESValue"), "1");
  EXPECT_EQ(game.Text(kHintCount), "+");
}

TEST_F(HintPopupsWithoutHintsTest, TheCalendarGivesEachDaysHintsOnceAndStartsAgainAfterAMissedDay) {
  e2e::GameSession& game = *game_;
  ASSERT_TRUE(game.Tap(kHint));
  game.Wait(0.5);
  ASSERT_TRUE(game.Tap(std::string(kHintsPopup) + "/Panel/Calendar"));
  game.Wait(0.5);
  EXPECT_FALSE(game.IsShown(kHintsPopup));
  ASSERT_TRUE(game.IsShown(kCalendar));

  const std::string claim = std::string(kCalendar) + "/Panel/Claim";
  auto claimAndClose = [&](const char* label) {
    SCOPED_TRACE(label);
    EXPECT_EQ(game.Text(claim), label);
    testing_support::LogCapture log;
    ASSERT_TRUE(game.Tap(claim));
    game.Wait(0.3);
    EXPECT_EQ(game.Text(claim), "Come back tomorrow");
    ASSERT_TRUE(game.Tap(claim));  // claimed: a second tap gives nothing
    EXPECT_EQ(log.CountContaining("hints "), 1u);
    ASSERT_TRUE(game.Tap(std::string(kCalendar) + "/Panel/Close"));
    game.Wait(0.5);
  };
  claimAndClose("Claim 1 hint");
  EXPECT_EQ(game.Text(kHintCount), "1");

  auto reopenOn = [&](int day) {
    engine::Clock::Freeze(engine::DateTime(2027, 3, day, 10, 0, 0, engine::DateTimeKind::Local));
    game.PressBack();  // home, where the calendar has its entry
    game.Wait(0.6);
    ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/Entries/DailyReward"));
    game.Wait(0.5);
    ASSERT_TRUE(game.IsShown(kCalendar));
  };
  reopenOn(2);  // the next day: day 2
  EXPECT_TRUE(game.FindText(std::string(kCalendar) + "/Panel/Day1", "DAY 1")->Parent()->Find("Check")->ActiveSelf());
  claimAndClose("Claim 1 hint");
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/LevelCard/Play"));
  game.Wait(0.6);
  EXPECT_EQ(game.Text(kHintCount), "2");
  reopenOn(3);  // day 3 pays two
  claimAndClose("Claim 2 hints");
  reopenOn(5);  // the 4th was missed: day 1 again
  EXPECT_FALSE(game.FindText(std::string(kCalendar) + "/Panel/Day1", "DAY 1")->Parent()->Find("Check")->ActiveSelf());
  claimAndClose("Claim 1 hint");

  // The claims outlive a restart: the 5th is claimed, the 6th is day 2.
  game.Restart();
  game.Frames(2);
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/Entries/DailyReward"));
  game.Wait(0.5);
  EXPECT_EQ(game.Text(claim), "Come back tomorrow");
  ASSERT_TRUE(game.Tap(std::string(kCalendar) + "/Panel/Close"));
  game.Wait(0.5);
  ASSERT_TRUE(game.Tap("Canvas/MainScreen/Column/LevelCard/Play"));
  game.Wait(0.6);
  EXPECT_EQ(game.Text(kHintCount), "5");  // 1 + 1 + 2 + 1, saved with the claims
}

}  // namespace
