#include <gtest/gtest.h>

#include <functional>

#include "level_fixtures.hpp"
#include "rng.hpp"
#include "solver.hpp"

namespace {

using levels::Board;
using levels::CellPos;
using levels::EndPoints;
using levels::Path;
using levels_test::FromRows;

// Counts solutions by trying every simple path for each pair in turn: slow, obviously right, for tiny boards only.
int BruteForceCount(const Board& board, const std::vector<EndPoints>& ends) {
  std::vector<int> used(board.cells.size(), 0);
  auto index = [&](const CellPos& p) { return static_cast<size_t>(p.row * board.cols + p.col); };
  for (const EndPoints& e : ends) {
    used[index(e.first)] = used[index(e.second)] = 1;
  }
  int count = 0;
  std::function<void(size_t)> pair;
  std::function<void(size_t, CellPos)> walk = [&](size_t p, CellPos at) {
    static const int dr[] = {-1, 0, 1, 0};
    static const int dc[] = {0, 1, 0, -1};
    for (int d = 0; d < 4; ++d) {
      const CellPos next{at.row + dr[d], at.col + dc[d]};
      if (!board.IsOpen(next.row, next.col)) {
        continue;
      }
      if (next == ends[p].second) {
        pair(p + 1);
      } else if (used[index(next)] == 0) {
        used[index(next)] = 1;
        walk(p, next);
        used[index(next)] = 0;
      }
    }
  };
  pair = [&](size_t p) {
    if (p == ends.size()) {
      for (size_t i = 0; i < board.cells.size(); ++i) {
        if (board.cells[i] == levels::kOpen && used[i] == 0) {
          return;
        }
      }
      ++count;
      return;
    }
    walk(p, ends[p].first);
  };
  pair(0);
  return count;
}

struct KnownCase {
  const char* name;
  std::vector<std::string> rows;
  int solutions;  // exact count
};

class SolverKnownCounts : public ::testing::TestWithParam<KnownCase> {};

TEST_P(SolverKnownCounts, CountsExactly) {
  const auto picture = FromRows(GetParam().rows);
  levels::SolveOptions options;
  options.maxSolutions = 100;
  const levels::SolveResult result = levels::Solve(picture.board, picture.ends, options);
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_TRUE(result.exhausted);
  EXPECT_EQ(result.solutions, GetParam().solutions);
  EXPECT_EQ(BruteForceCount(picture.board, picture.ends), GetParam().solutions);
  // Every solution reported must be real: simple paths between the right end points covering the open cells.
  for (const std::vector<Path>& solution : result.found) {
    std::vector<int> cover(picture.board.cells.size(), 0);
    ASSERT_EQ(solution.size(), picture.ends.size());
    for (size_t p = 0; p < solution.size(); ++p) {
      EXPECT_EQ(solution[p].front(), picture.ends[p].first);
      EXPECT_EQ(solution[p].back(), picture.ends[p].second);
      for (size_t i = 0; i < solution[p].size(); ++i) {
        ++cover[static_cast<size_t>(solution[p][i].row * picture.board.cols + solution[p][i].col)];
        if (i > 0) {
          EXPECT_EQ(std::abs(solution[p][i].row - solution[p][i - 1].row) +
                        std::abs(solution[p][i].col - solution[p][i - 1].col),
                    1);
        }
      }
    }
    for (size_t i = 0; i < cover.size(); ++i) {
      EXPECT_EQ(cover[i], picture.board.cells[i] == levels::kOpen ? 1 : 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SolverKnownCounts,
    ::testing::Values(
        KnownCase{"UTurnAroundAdjacentEnds", {"A.", "A."}, 1}, KnownCase{"TwoStraightRows", {"A.A", "B.B"}, 1},
        KnownCase{"CornerToCornerSnakes", {"A..", "...", "..A"}, 2},
        KnownCase{"ParityForbidsAnyPath", {"...", ".A.", ".A."}, 0},
        // The pair can only take the corner; the ring left over could be filled by a loop, which is no solution.
        KnownCase{"OnlyADetachedLoopCouldFill", {"....", "....", "..#A", "..A."}, 0},
        KnownCase{"BlankCellsAreNotCovered", {"B.-B", "-...", "AA.."}, 1},
        KnownCase{"TwoPairsShareTheBoardFourWays", {"A..B", "....", "A..B"}, 4},
        KnownCase{"CrossingIsImpossible", {".A.", "B.B", ".A."}, 0}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Random tiny boards against the brute-force count: catches pruning that loses solutions and branches that count
// one solution twice.
TEST(SolverRandomBoards, MatchesBruteForce) {
  levels::Rng rng(20261223);
  int withSolutions = 0;
  for (int trial = 0; trial < 300; ++trial) {
    Board board;
    board.rows = rng.Range(2, 4);
    board.cols = rng.Range(3, 4);
    board.cells.assign(static_cast<size_t>(board.rows * board.cols), levels::kOpen);
    std::vector<int> cells(board.cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
      cells[i] = static_cast<int>(i);
    }
    for (size_t i = cells.size() - 1; i > 0; --i) {
      std::swap(cells[i], cells[rng.Below(static_cast<uint32_t>(i + 1))]);
    }
    const int pairs = rng.Range(1, 3);
    const int blocks = std::min(rng.Range(0, 2), static_cast<int>(cells.size()) - 2 * pairs);
    std::vector<EndPoints> ends;
    size_t next = 0;
    auto pos = [&](int i) { return CellPos{i / board.cols, i % board.cols}; };
    for (int p = 0; p < pairs; ++p, next += 2) {
      ends.emplace_back(pos(cells[next]), pos(cells[next + 1]));
    }
    for (int b = 0; b < blocks; ++b) {
      board.cells[static_cast<size_t>(cells[next++])] = levels::kBlock;
    }
    levels::SolveOptions options;
    options.maxSolutions = 1000;
    const levels::SolveResult result = levels::Solve(board, ends, options);
    const int expected = BruteForceCount(board, ends);
    ASSERT_EQ(result.solutions, expected) << "trial " << trial;
    withSolutions += expected > 0 ? 1 : 0;
  }
  EXPECT_GT(withSolutions, 30);  // the sample must exercise solvable boards, not only dead ones
}

struct CapCase {
  const char* name;
  std::vector<std::string> rows;
  int cap;       // maxSolutions
  int expected;  // solutions reported
  bool capped;   // the search stopped at the cap, so it is not exhausted
};

class SolverSolutionCap : public ::testing::TestWithParam<CapCase> {};

// Asked for at most N solutions, the solver stops at N and says the count is a floor, not the answer; only a search
// that ends below the cap has visited everything.
TEST_P(SolverSolutionCap, StopsAtTheCapAndDoesNotClaimTheCountIsExact) {
  const auto picture = FromRows(GetParam().rows);
  levels::SolveOptions options;
  options.maxSolutions = GetParam().cap;
  const levels::SolveResult result = levels::Solve(picture.board, picture.ends, options);
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_EQ(result.solutions, GetParam().expected);
  EXPECT_EQ(result.found.size(), static_cast<size_t>(GetParam().expected));
  EXPECT_EQ(result.capped, GetParam().capped);
  EXPECT_EQ(result.exhausted, !GetParam().capped);
  EXPECT_FALSE(result.aborted);
  EXPECT_EQ(result.Unique(), !GetParam().capped && GetParam().expected == 1);
}

const std::vector<std::string> kFourWays = {"A..B", "....", "A..B"};
const std::vector<std::string> kUnique = {"A.A", "B.B"};

INSTANTIATE_TEST_SUITE_P(
    Caps, SolverSolutionCap,
    ::testing::Values(CapCase{"FourWaysCapOne", kFourWays, 1, 1, true},
                      CapCase{"FourWaysCapThree", kFourWays, 3, 3, true},
                      // Exactly as many as there are: the search stopped on the last one without looking further.
                      CapCase{"FourWaysCapFour", kFourWays, 4, 4, true},
                      CapCase{"FourWaysCapFive", kFourWays, 5, 4, false},
                      // One solution found is not a proof of uniqueness until the search has ended.
                      CapCase{"UniqueCapOne", kUnique, 1, 1, true}, CapCase{"UniqueCapTwo", kUnique, 2, 1, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(SolverLimits, StopsAtTheNodeLimitAndRejectsBadInput) {
  // One pair on an empty 6x6 has a great many solutions and a large tree.
  const auto open = FromRows({"A.....", "......", "......", "......", "......", "....A."});
  levels::SolveOptions options;
  options.maxSolutions = 1000000;
  options.maxNodes = 50;
  const levels::SolveResult limited = levels::Solve(open.board, open.ends, options);
  EXPECT_TRUE(limited.aborted);
  EXPECT_FALSE(limited.exhausted);
  EXPECT_FALSE(limited.Unique());

  auto blocked = FromRows({"A#", "A."});
  blocked.ends[0].second = CellPos{0, 1};  // an end point on the block
  EXPECT_NE(levels::Solve(blocked.board, blocked.ends).error, "");
}

}  // namespace
