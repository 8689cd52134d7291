// The rank manager in the game flow's scene: the rank rises only at its milestones, every milestone
// gives a hint, the next rank stops one short of the table's end, and the displays follow.

#include <gtest/gtest.h>

#include "engine/core/objects.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/flow/game_flow_fixture.hpp"
#include "game/rank/casual_rank_up.hpp"
#include "game/rank/rank_badge_artist.hpp"
#include "game/rank/rank_badges.hpp"
#include "game/rank/rank_manager.hpp"
#include "support/log_capture.hpp"

namespace {

using Korb::Pintara::IQSpawner;
using Korb::Pintara::RankManager;

// Runs the rank manager inside the game flow's scene and checks what a count of beaten levels
// changes: the stored rank, the hints, the popups and the displays. BuildRanks stores a rank,
// builds the scene and wires a manager by hand, and calls to _CheckForRankChange then drive it.
// Results are read back from the preferences, the recorded popups, the labels and the parts that
// each row switches on or off. For play outside the classic interface, a recording double takes
// the place of the casual panel and counts its calls.
class RecordingCasualRankUp final : public Korb::Pintara::ICasualRankUp {
 public:
  RecordingCasualRankUp() { registration_.Provide(*this); }
  void ShowRankUpPopup() override { ++shown; }
  int shown = 0;

 private:
  Korb::Pintara::CasualRankUpRegistration registration_;
};

class RankManagerTest : public game_testing::GameFlowTest {
 protected:
  // The scene with the rank manager; `classic` says whether the classic interface is on screen.
  void BuildRanks(int storedRank, bool classic = true) {
    // Written before the manager exists, so it starts out from this rank.
    engine::Preferences::SetInt(RankManager::kRankPref, storedRank);
    Build([classic](game_testing::GameManager& g) {
      // Without this canvas the manager announces a rank-up through the casual panel instead of
      // opening rankup_popup.
      if (classic) g.classicCanvas = engine::FindObject("Canvas");
    });
    auto holder = engine::ui::MakeRect("Ranks");
    ranks = &holder->AddComponent<RankManager>();
    // Placeholders are one pixel wide until an artist paints them, which is enough for tests that
    // read only texts and rows.
    ranks->IQ_Sprites = Korb::Pintara::RankBadges::MakePlaceholders();
    auto text = [&](const char* name) {
      return holder->AddChild(engine::ui::MakeLabel(name, ""))->GetComponent<engine::ui::Label>();
    };
    ranks->currentIQText = text("Current");
    ranks->nextIQText = text("Next");
    ranks->beatLevelText = text("Beaten");
    ranks->IQRankPopup_Text = text("PopupName");
    rows = holder->AddChild(engine::ui::MakeRect("Rows"));
    ranks->container = rows;
    // The maker captures nothing, so it stays valid after BuildRanks has returned.
    ranks->iQRankTemplate = engine::Template("Row", [] {
      auto row = engine::ui::MakeRect("Row");
      auto& spawner = row->AddComponent<IQSpawner>();
      spawner.iQText = row->AddChild(engine::ui::MakeLabel("Name", ""))->GetComponent<engine::ui::Label>();
      spawner.levelNumber = row->AddChild(engine::ui::MakeLabel("Levels", ""))->GetComponent<engine::ui::Label>();
      spawner.bg = row->AddChild(engine::ui::MakeRect("Bg"));
      spawner.greenBox = row->AddChild(engine::ui::MakeRect("GreenBox"));
      spawner.greenLine = row->AddChild(engine::ui::MakeRect("GreenLine"));
      spawner.whiteLine = row->AddChild(engine::ui::MakeRect("WhiteLine"));
      // With these three off and the white line on, a new row starts in the look that Look calls
      // "unreached".
      for (const char* off : {"Bg", "GreenBox", "GreenLine"}) row->Find(off)->SetActive(false);
      return row;
    });
    ActiveScene().AddRoot(std::move(holder));
    RunFrames(2);
  }

  [[nodiscard]] std::string Shown(const engine::Handle<engine::ui::Label>& label) const { return label->Text(); }
  // "current", "reached", "unreached": the look of the row of `rank`.
  [[nodiscard]] std::string Look(int rank) const {
    const IQSpawner& row = *ranks->rankRows[static_cast<std::size_t>(rank)].Get();
    const bool bg = row.bg->ActiveSelf();
    const bool green = row.greenLine->ActiveSelf();
    const bool white = row.whiteLine->ActiveSelf();
    // The green box is needed for "current" only. A combination that fits none of the three looks
    // comes back as "mixed", so a row left half switched fails its check with a readable word.
    if (bg && green && !white && row.greenBox->ActiveSelf()) return "current";
    if (!bg && green && !white) return "reached";
    if (!bg && !green && white) return "unreached";
    return "mixed";
  }

  RankManager* ranks = nullptr;
  engine::SceneObject* rows = nullptr;
};

TEST_F(RankManagerTest, AFreshPlayerIsAPuzzleNoviceWhoseNextRankAsksForFortyLevels) {
  BuildRanks(0);
  EXPECT_EQ(ranks->totalIQRanks, 25);
  EXPECT_EQ(Shown(ranks->currentIQText), "Puzzle Novice");
  EXPECT_EQ(Shown(ranks->nextIQText), "Beat 40 Levels");
  ASSERT_EQ(ranks->rankRows.size(), 25u);
  EXPECT_EQ(ranks->rankRows[3]->levelNumber->Text(), "Levels\n110");
  EXPECT_EQ(Look(0), "current");
  EXPECT_EQ(Look(1), "unreached");
  // A ladder: the highest rank on top.
  EXPECT_EQ(rows->Child(0)->GetComponent<IQSpawner>()->iQText->Text(), "Puzzle Ace");
  // Children run from the highest rank down while rankRows is indexed by rank, so child 24 is the
  // row of rank 0.
  EXPECT_EQ(rows->Child(24)->GetComponent<IQSpawner>()->iQText->Text(), "Puzzle Novice");
}

// A milestone adds one to the rank, whichever rank its number belongs to: the second 40 leads to
// rank 2, and 1240 lifts rank 3 only to 4, after which the next rank asks for 260. The neighbours
// 39, 41, 69 and 1239 change nothing.
TEST_F(RankManagerTest, OnlyTheMilestonesRaiseTheRankAndEachGivesAHint) {
  BuildRanks(0);
  struct Case {
    int levelNumber;
    int rankAfter;
  };
  // In order, as a player's count grows; 20 is the first rank's number but no milestone.
  const std::vector<Case> cases{{20, 0}, {39, 0}, {40, 1}, {40, 2}, {41, 2}, {69, 2}, {70, 3}, {1239, 3}, {1240, 4}};
  // A running total that begins with whatever stock the scene gives. Hints and popups are expected
  // by IsMilestone, while the ranks in the table are written out by hand.
  int hints = game->HintAmount;
  for (const Case& c : cases) {
    const bool milestone = RankManager::IsMilestone(c.levelNumber);
    const std::size_t popupsBefore = services.popups.size();
    ranks->_CheckForRankChange(c.levelNumber);
    hints += milestone ? 1 : 0;
    EXPECT_EQ(engine::Preferences::GetInt("IQ"), c.rankAfter) << c.levelNumber;
    EXPECT_EQ(game->HintAmount, hints) << c.levelNumber;
    EXPECT_EQ(services.popups.size(), popupsBefore + (milestone ? 1 : 0)) << c.levelNumber;
  }
  EXPECT_EQ(services.PopupIds().back(), "rankup_popup");
  EXPECT_EQ(Shown(ranks->beatLevelText), "You have beaten 1240 levels!");
  EXPECT_EQ(Shown(ranks->IQRankPopup_Text), "Mind Twister");
  EXPECT_EQ(Shown(ranks->currentIQText), "Mind Twister");
  EXPECT_EQ(Shown(ranks->nextIQText), "Beat 260 Levels");
  EXPECT_EQ(Look(3), "reached");
  EXPECT_EQ(Look(4), "current");
  EXPECT_EQ(Look(5), "unreached");
}

TEST_F(RankManagerTest, TheNextRankStopsOneShortOfTheTableYetEveryMilestoneStillGivesItsHint) {
  // One fewer than the 25 ranks, since a player holds the first rank without reaching a milestone.
  EXPECT_EQ(RankManager::kMilestones.size(), 24u);
  BuildRanks(22);
  // One is added only below rank 23; 23 and 24 give themselves back. That is why the second
  // milestone below leaves the rank at 23 and still brings a hint and a popup.
  EXPECT_EQ(ranks->NextRank(21), 22);
  EXPECT_EQ(ranks->NextRank(22), 23);
  EXPECT_EQ(ranks->NextRank(23), 23);
  EXPECT_EQ(ranks->NextRank(24), 24);
  EXPECT_EQ(Shown(ranks->nextIQText), "Beat 1200 Levels");
  const int hints = game->HintAmount;
  ranks->_CheckForRankChange(1200);
  EXPECT_EQ(engine::Preferences::GetInt("IQ"), 23);
  ranks->_CheckForRankChange(1240);
  EXPECT_EQ(engine::Preferences::GetInt("IQ"), 23);  // Puzzle Ace is never reached
  EXPECT_EQ(game->HintAmount, hints + 2);
  EXPECT_EQ(services.PopupIds(), (std::vector<std::string>{"rankup_popup", "rankup_popup"}));
  EXPECT_EQ(Shown(ranks->currentIQText), "Logic Maestro");
  EXPECT_EQ(Shown(ranks->nextIQText), "Beat 1200 Levels");  // rank 23 again
}

TEST_F(RankManagerTest, OutsideTheClassicInterfaceTheCasualPanelShowsTheRankUp) {
  RecordingCasualRankUp casual;
  BuildRanks(0, /*classic=*/false);
  ranks->_CheckForRankChange(40);
  EXPECT_EQ(casual.shown, 1);
  // The panel replaces the popup, so the player is not told twice; the new rank is stored either
  // way.
  EXPECT_TRUE(services.PopupIds().empty());
  EXPECT_EQ(engine::Preferences::GetInt("IQ"), 1);
}

TEST_F(RankManagerTest, AStoredRankOutsideTheTableIsHeldToItWithAWarning) {
  testing_support::LogCapture log;
  BuildRanks(99);
  EXPECT_EQ(ranks->CurrentRank(), 24);
  EXPECT_EQ(Shown(ranks->currentIQText), "Puzzle Ace");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The stored rank 99 is outside the table"));
  engine::Preferences::SetInt("IQ", -4);
  EXPECT_EQ(ranks->CurrentRank(), 0);
  // The step starts from the held value, not the stored one: -4 counts as 0 and becomes 1, where
  // plain addition would store -3.
  ranks->_CheckForRankChange(40);
  EXPECT_EQ(engine::Preferences::GetInt("IQ"), 1);
}

TEST_F(RankManagerTest, ATableShorterThanThePicturesLimitsTheRanks) {
  testing_support::LogCapture log;
  engine::Preferences::SetInt(RankManager::kRankPref, 0);
  Build();
  auto holder = engine::ui::MakeRect("Ranks");
  auto& short_ = holder->AddComponent<RankManager>();
  short_.IQ_Sprites = Korb::Pintara::RankBadges::MakePlaceholders();
  // Cut before the holder joins the scene, so the manager starts with ten names and a longer list
  // of pictures. The smaller count sets the number of ranks.
  short_.IQ_Texts.resize(10);
  ActiveScene().AddRoot(std::move(holder));
  RunFrames(1);
  EXPECT_EQ(short_.totalIQRanks, 10);
  EXPECT_EQ(short_.RankImageCount(), 10);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The rank table has 10 names"));
  // With ten ranks the valid indexes are 0 to 9, so 10 is the first one outside and must give an
  // empty name and no sprite.
  EXPECT_EQ(short_.RankName(10), "");
  EXPECT_EQ(short_.RankSprite(10), nullptr);
}

TEST_F(RankManagerTest, ABadgeIsPaintedWhenItIsFirstHandedToADisplay) {
  auto holder = engine::ui::MakeRect("Artist");
  auto& artist = holder->AddComponent<Korb::Pintara::RankBadgeArtist>();
  artist.sprites = Korb::Pintara::RankBadges::MakePlaceholders();
  BuildRanks(2);
  // Manager and artist have to hold the same sprites, because the artist paints its own and the
  // manager hands them out.
  ranks->IQ_Sprites = artist.sprites;
  ranks->badgeArtist = &artist;
  ActiveScene().AddRoot(std::move(holder));
  RunFrames(1);
  // Asking for the sprite is what gets it painted: rank 4 has its full size on return, while rank
  // 5 below still has the placeholder's width.
  EXPECT_EQ(ranks->RankSprite(4)->Width(), Korb::Pintara::RankBadges::kPixels);
  EXPECT_FALSE(ranks->RankSprite(4)->KeepsPixels()) << "drawn for its texture, not kept";
  EXPECT_EQ(ranks->RankSprite(4)->DrawPicture().height, Korb::Pintara::RankBadges::kPixels);
  EXPECT_EQ(artist.sprites[5]->Width(), 1);  // not shown yet: still the placeholder
  EXPECT_FALSE(artist.AllPainted());
  artist.PaintAll();
  EXPECT_TRUE(artist.AllPainted());
  EXPECT_EQ(artist.sprites[24]->Width(), Korb::Pintara::RankBadges::kPixels);
}

}  // namespace
