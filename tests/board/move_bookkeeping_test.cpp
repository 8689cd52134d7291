// While a line is drawn a move costs what it changes: the cut marks and the fill count are kept up
// from what the lines held at the press. After every move of many wandering gestures they must be
// what the rules give worked out afresh from every line.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "board/board_fixture.hpp"

namespace {

using board_testing::BoardFixture;
using board_testing::LevelText;
using Korb::Pintara::CellPos;
using Korb::Pintara::DrawState;
using Korb::Pintara::PlacedLine;

// A 6 x 6 board with a block, a blank corner and five pairs whose solutions wind round each other.
const std::string kLevel =
    LevelText("wind", {"000002", "000000", "001000", "000000", "000000", "000000"},
              {"0,0 0,1 0,2 0,3 0,4 1,4 1,5", "1,0 1,1 1,2 1,3 2,3 2,4 2,5", "2,0 2,1 3,1 3,2 3,3 3,4 3,5 4,5",
               "3,0 4,0 4,1 4,2 4,3 4,4", "5,0 5,1 5,2 5,3 5,4 5,5"});

// The cut marks the rule gives each line other than the active one: the middle cells it shares
// with the active line's middle cells decide what is cut, towards the tip of an unfinished line and
// towards the nearer end of a complete one.
std::vector<std::vector<bool>> CutsByTheRule(const std::vector<PlacedLine>& lines, int active) {
  std::set<std::pair<int, int>> under;
  const PlacedLine& drawn = lines[static_cast<std::size_t>(active)];
  for (int j = 1; j + 1 < drawn.Count(); ++j) {
    const CellPos& pos = drawn.lineSegments[static_cast<std::size_t>(j)]->cellPos;
    under.insert({pos.row(), pos.col()});
  }
  std::vector<std::vector<bool>> cuts;
  for (const PlacedLine& line : lines) {
    std::vector<bool>& cut = cuts.emplace_back(static_cast<std::size_t>(line.Count()), false);
    if (line.lineIndex == active) continue;
    std::vector<int> hits;
    for (int j = 1; j + 1 < line.Count(); ++j) {
      const CellPos& pos = line.lineSegments[static_cast<std::size_t>(j)]->cellPos;
      if (under.count({pos.row(), pos.col()}) != 0) hits.push_back(j);
    }
    if (hits.empty()) continue;
    const int count = line.Count();
    const bool complete = line.EndCell2().isEndConnected;
    const int first = hits.front();
    const int last = hits.back();
    const bool towardsStart = complete && (hits.size() == 1 ? first < count / 2 : first < count - 1 - last);
    const int lo = towardsStart ? 1 : first;
    const int hi = towardsStart ? (hits.size() == 1 ? first : last) : count - 2;
    for (int j = lo; j <= hi; ++j) cut[static_cast<std::size_t>(j)] = true;
  }
  return cuts;
}

// The fill the counter should show: the open cells under any line's middle cells, as a share of
// the cells the level fills, rounded up (down above 99 %).
std::string FillByTheRule(const std::vector<PlacedLine>& lines, int blankCells) {
  std::set<std::pair<int, int>> covered;
  for (const PlacedLine& line : lines) {
    for (int j = 1; j + 1 < line.Count(); ++j) {
      const CellPos& pos = line.lineSegments[static_cast<std::size_t>(j)]->cellPos;
      covered.insert({pos.row(), pos.col()});
    }
  }
  const long long part = static_cast<long long>(covered.size());
  const long long total = blankCells;
  const long long shown = 100 * part > 99 * total ? 100 * part / total : (100 * part + total - 1) / total;
  return fmt::format("{}%", shown);
}

class MoveBookkeepingTest : public BoardFixture {
 protected:
  // Four lines laid as solved and the last one begun, so gestures cross complete lines as well as
  // unfinished ones.
  void LayLines() {
    const auto& solutions = level->LinePositions();
    for (std::size_t i = 0; i < solutions.size(); ++i) {
      std::vector<std::pair<int, int>> cells;
      for (const CellPos& pos : solutions[i]) cells.emplace_back(pos.row(), pos.col());
      if (i + 1 == solutions.size()) cells.resize(3);
      Draw(cells);
    }
  }

  void ExpectAsTheRulesSay(const std::string& when) {
    SCOPED_TRACE(when);
    if (grid->drawState == DrawState::Active) {
      const auto cuts = CutsByTheRule(grid->placedLines, grid->activeLineIndex);
      for (const PlacedLine& line : grid->placedLines) {
        for (int j = 1; j + 1 < line.Count(); ++j) {
          EXPECT_EQ(line.lineSegments[static_cast<std::size_t>(j)]->isCut,
                    cuts[static_cast<std::size_t>(line.lineIndex)][static_cast<std::size_t>(j)])
              << "line " << line.lineIndex << " cell " << j;
        }
      }
    }
    EXPECT_EQ(grid->FillText(), FillByTheRule(grid->placedLines, grid->totalBlankCells));
  }
};

TEST_F(MoveBookkeepingTest, CutsAndFillFollowEveryMoveOfWanderingGestures) {
  Load(kLevel);
  LayLines();
  std::mt19937 random(7);
  auto pick = [&random](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
  for (int gesture = 0; gesture < 60; ++gesture) {
    // Presses on end points and on path cells; moves a step at a time and jumps across the board.
    const PlacedLine& line = grid->placedLines[static_cast<std::size_t>(pick(5))];
    const CellPos start = line.lineSegments[static_cast<std::size_t>(pick(line.Count()))]->cellPos;
    Down(start.row(), start.col());
    ExpectAsTheRulesSay(fmt::format("gesture {} pressed at {}", gesture, start.ToString()));
    int row = start.row();
    int col = start.col();
    for (int move = 0; move < 12; ++move) {
      if (pick(4) == 0) {
        row = pick(6);
        col = pick(6);
      } else {
        const int step = pick(4);
        row = std::clamp(row + (step == 0 ? -1 : step == 1 ? 1 : 0), 0, 5);
        col = std::clamp(col + (step == 2 ? -1 : step == 3 ? 1 : 0), 0, 5);
      }
      Move(row, col);
      ExpectAsTheRulesSay(fmt::format("gesture {} move {} to {},{}", gesture, move, row, col));
    }
    Up();
    ExpectAsTheRulesSay(fmt::format("gesture {} released", gesture));
    if (HasFailure()) return;
    if (grid->IsSolved()) {
      grid->ResetBoard();
      LayLines();
    }
  }
}

}  // namespace
