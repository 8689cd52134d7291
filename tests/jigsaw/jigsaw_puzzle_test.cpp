// The puzzle of a picture as the store leaves it and as pieces come off: the pieces already off
// hidden, the bar at their share, only the next piece answering, the hand 80 units under it; a
// piece flying far off in a second while the bar fills by a ninth in about 0.44 s; the last piece
// finishing the picture as its count is stored, its panel once it lands; and, with no piece to take off, nothing
// reached past the pieces.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/clock/clock.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/button.hpp"
#include "jigsaw/jigsaw_cycle.hpp"
#include "jigsaw/jigsaw_fixture.hpp"
#include "jigsaw/jigsaw_ids.hpp"
#include "jigsaw/jigsaw_prefs.hpp"
#include "support/log_capture.hpp"
#include "ui/popups/popup_service.hpp"

namespace {

using jigsaw_testing::JigsawFixture;
using Korb::Pintara::JigsawPuzzle;
namespace JigsawPrefs = Korb::Pintara::JigsawPrefs;

// Counts the finished-picture panels asked for.
class CountingPopups final : public Korb::IPopupOpener {
 public:
  explicit CountingPopups(int& opened) : opened_(opened) { registration_.Provide(*this); }
  using IPopupOpener::ShowPopup;
  void ShowPopup(std::string_view id, const Korb::EventPayload&, Korb::PopupClosed) override {
    if (id == Korb::Pintara::JigsawIds::kPictureComplete) ++opened_;
  }

 private:
  int& opened_;
  Korb::PopupOpenerRegistration registration_;
};

class JigsawPuzzleTest : public JigsawFixture {
 protected:
  int opened_ = 0;
  CountingPopups popups_{opened_};

  static engine::SceneObject& Piece(JigsawPuzzle& puzzle, int k) {
    return *puzzle.jigsawPeices.at(static_cast<std::size_t>(k)).Get();
  }
  static bool Answers(engine::SceneObject& piece) {
    return piece.GetComponent<engine::ui::Button>()->Enabled() &&
           piece.GetComponent<engine::ui::Image>()->RaycastTarget();
  }
};

TEST_F(JigsawPuzzleTest, ThePiecesOffAreHiddenTheBarShowsThemAndTheHandIsEightyUnitsUnderTheNext) {
  for (int off : {0, 3, 8}) {
    SCOPED_TRACE(off);
    engine::Preferences::SetInt(JigsawPrefs::BrokenPeicesCount, off);
    JigsawPuzzle& puzzle = AddPuzzle();
    for (int k = 0; k < 9; ++k) {
      EXPECT_EQ(Piece(puzzle, k).ActiveSelf(), k >= off) << "piece " << k;
      EXPECT_EQ(Answers(Piece(puzzle, k)), k == off) << "piece " << k;
      EXPECT_EQ(puzzle.piecesBroken[static_cast<std::size_t>(k)], k < off);
    }
    EXPECT_FLOAT_EQ(puzzle.fillBar->FillAmount(), static_cast<float>(off) / 9.0f);
    EXPECT_EQ(puzzle.fillText->Text(), std::to_string(off) + " / 9");
    ASSERT_TRUE(Hand().ActiveSelf());
    const engine::ui::Vec2 hand = PivotOf(Hand());
    const engine::ui::Vec2 next = PivotOf(Piece(puzzle, off));
    EXPECT_NEAR(hand.x, next.x, 1e-3f);
    EXPECT_NEAR(hand.y, next.y - 80.0f, 1e-3f);
    engine::Destroy(&puzzle.Object());
    RunFrames(1);
  }
}

TEST_F(JigsawPuzzleTest, APieceFliesFarOffInASecondAndTheBarFillsByANinthInAboutHalfOfOne) {
  engine::Preferences::SetInt(JigsawPrefs::BrokenPeicesCount, 2);
  JigsawPuzzle& puzzle = AddPuzzle();
  engine::SceneObject& piece = Piece(puzzle, 2);
  puzzle.OnClick_JigsawParts();
  EXPECT_EQ(engine::Preferences::GetInt(JigsawPrefs::BrokenPeicesCount), 3);
  EXPECT_FALSE(Answers(piece));
  EXPECT_TRUE(Answers(Piece(puzzle, 3)));
  EXPECT_EQ(puzzle.fillText->Text(), "3 / 9");
  EXPECT_NEAR(PivotOf(Hand()).y, PivotOf(Piece(puzzle, 3)).y - 80.0f, 1e-3f);
  EXPECT_TRUE(puzzle.IsFilling());

  RunGameSeconds(0.25);
  EXPECT_GT(puzzle.fillBar->FillAmount(), 2.0f / 9.0f + 0.03f);
  EXPECT_LT(puzzle.fillBar->FillAmount(), 3.0f / 9.0f);
  RunGameSeconds(0.25);  // 0.44 s fill a ninth
  EXPECT_FLOAT_EQ(puzzle.fillBar->FillAmount(), 3.0f / 9.0f);
  EXPECT_FALSE(puzzle.IsFilling()) << "a full bar asks for no more frames";

  RunGameSeconds(0.45);  // just before it lands: far past every edge of the canvas
  const engine::ui::Vec2 at = PivotOf(piece);
  EXPECT_GT(std::hypot(at.x - 540.0f, at.y - 960.0f), 1400.0f);
  EXPECT_TRUE(piece.ActiveSelf());
  RunGameSeconds(0.1);
  EXPECT_FALSE(piece.ActiveSelf()) << "a piece that landed is gone";
  EXPECT_EQ(piece.SiblingIndex(), 2) << "it keeps its place, which the count of pieces off relies on";
}

// The first picture's wait starts as it is finished; a later one's started with that picture.
TEST_F(JigsawPuzzleTest, TheLastPieceToLandFinishesThePictureMakesTheNextCurrentAndTheWaitRuns) {
  const engine::DateTime now{2027, 3, 1, 9, 30, 0, engine::DateTimeKind::Local};
  engine::Clock::Freeze(now);
  manager_->gameLevels.jigsawLevels = {{1, "First", {}}, {2, "Second", {}}, {3, "Third", {}}};
  const std::optional<engine::DateTime> before[] = {std::nullopt, now + engine::TimeSpan::FromHours(3)};
  for (const auto& end : before) {
    SCOPED_TRACE(end ? "a wait running" : "no wait yet");
    engine::Preferences::SetInt(JigsawPrefs::BrokenPeicesCount, 8);
    engine::Preferences::DeleteKey(JigsawPrefs::EndTime);
    if (end) Korb::Pintara::JigsawCycle::SetEndTime(*end);
    const int picture = manager_->currlvl;
    JigsawPuzzle& puzzle = AddPuzzle();
    puzzle.OnClick_JigsawParts();
    EXPECT_FALSE(Hand().ActiveSelf());
    // Stored with the last count, so a game that stops while the piece flies keeps the picture done.
    EXPECT_EQ(engine::Preferences::GetInt(JigsawPrefs::JigsawLevelCount, 0), picture + 1);
    EXPECT_EQ(engine::Preferences::GetInt(JigsawPrefs::BrokenPeicesCount), 9) << "it waits at nine for its day";
    EXPECT_EQ(Korb::Pintara::JigsawCycle::EndTime(now), end ? *end : now + engine::TimeSpan::FromHours(24));
    RunGameSeconds(0.9);
    EXPECT_EQ(opened_, 0) << "its panel waits for the landing";
    RunGameSeconds(0.2);
    EXPECT_EQ(opened_, 1);
    EXPECT_EQ(manager_->currlvl, picture + 1) << "finished once";
    opened_ = 0;
    engine::Destroy(&puzzle.Object());
    RunFrames(1);
  }
  engine::Clock::UseSystemTime();
}

// With no piece to take off, removing one and pointing at one are skipped with one line each.
TEST_F(JigsawPuzzleTest, WithNoPieceToTakeOffNothingIsReachedPastThePieces) {
  struct Case {
    const char* name;
    int storedAtStart;
    int piecesKept;  // of the nine built
    int storedWhenTaken;
  };
  const Case cases[] = {
      {"all nine off", 9, 9, 9},
      {"fewer pieces than the puzzle's total", 7, 7, 7},
      {"a count gone stale while the puzzle showed", 5, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Preferences::SetInt(JigsawPrefs::BrokenPeicesCount, c.storedAtStart);
    engine::SceneObject* object = container_->AddChild(Korb::Pintara::BuildPuzzle({0, 0, 0.25f, nullptr}));
    auto& puzzle = *object->GetComponent<JigsawPuzzle>();
    object->SetActive(false);
    puzzle.jigsawPeices.resize(static_cast<std::size_t>(c.piecesKept));
    testing_support::LogCapture log;
    object->SetActive(true);
    RunFrames(1);
    if (c.storedAtStart >= c.piecesKept) {
      EXPECT_FALSE(Hand().ActiveSelf());
    }
    engine::Preferences::SetInt(JigsawPrefs::BrokenPeicesCount, c.storedWhenTaken);
    const std::size_t linesBefore = log.Lines().size();
    puzzle.OnClick_JigsawParts();
    EXPECT_EQ(log.Lines().size(), linesBefore + 1);
    EXPECT_TRUE(log.Contains("No piece left to take off"));
    EXPECT_EQ(engine::Preferences::GetInt(JigsawPrefs::BrokenPeicesCount), c.storedWhenTaken);
    RunGameSeconds(1.2);
    for (std::size_t k = static_cast<std::size_t>(c.storedAtStart); k < puzzle.jigsawPeices.size(); ++k) {
      EXPECT_TRUE(puzzle.jigsawPeices[k]->ActiveSelf()) << "piece " << k << " was taken off";
    }
    engine::Destroy(object);
    RunFrames(1);
  }
}

}  // namespace
