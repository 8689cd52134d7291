// Spending hints: the balance and its label, free hints, the offer of more when none is left, and
// a press of the hint button while a finger is on the board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/flow/game_flow_fixture.hpp"

namespace {

using game_testing::GameFlowTest;

struct SpendCase {
  const char* name;
  int balance;
  bool freeHints;
  bool fingerOnTheBoard;
  // Expected:
  bool laid;
  int balanceAfter;
  const char* label;
  std::vector<std::string> popups;
};

class HintSpendingTest : public GameFlowTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(HintSpendingTest, ChargesOneHintForALaidLineAndNothingElse) {
  const SpendCase& c = GetParam();
  auto canvas = engine::ui::MakeCanvas("Labels");
  auto* label = canvas->AddChild(engine::ui::MakeLabel("Hints", "?"))->GetComponent<engine::ui::Label>();
  ActiveScene().AddRoot(std::move(canvas));
  Build([&](auto& g) {
    g.startingHints = c.balance;
    g.freeHints = c.freeHints;
    g.hintAmountText = label;
  });
  ASSERT_TRUE(game->StartLevelAt(game->packInfosMain, 0));
  if (c.fingerOnTheBoard) {
    const platform::Vec2 at = grid->gridContainer->Frame().screen.Apply(grid->CellCenterLocal({0, 0}));
    backend_->InjectPointer(platform::InputEvent::Type::PointerDown, at.x, at.y, 0);
    RunFrames(1);
  }
  game->ShowHint();
  EXPECT_EQ(grid->currentLevelSaveData->hintLineIndices.size(), c.laid ? 1U : 0U);
  EXPECT_EQ(grid->currentLevelSaveData->numMoves, c.laid ? 1 : 0);
  EXPECT_EQ(game->HintAmount, c.balanceAfter);
  EXPECT_EQ(label->Text(), c.label);
  EXPECT_EQ(services.PopupIds(), c.popups);
}

INSTANTIATE_TEST_SUITE_P(
    Balances, HintSpendingTest,
    ::testing::Values(SpendCase{"TwoLeft", 2, false, false, true, 1, "1", {}},
                      SpendCase{"TheLastOneTurnsTheLabelToPlus", 1, false, false, true, 0, "+", {}},
                      SpendCase{"NoneLeftOffersMore", 0, false, false, false, 0, "+", {"not_enough_hints"}},
                      SpendCase{"FreeHintsCostNothing", 0, true, false, true, 0, "+", {}},
                      // A hint bought during a gesture would be lost: nothing happens at all.
                      SpendCase{"DuringAGestureNoCharge", 2, false, true, false, 2, "2", {}},
                      SpendCase{"DuringAGestureNoOffer", 0, false, true, false, 0, "+", {}}),
    [](const ::testing::TestParamInfo<SpendCase>& c) { return std::string(c.param.name); });

}  // namespace
