#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "level_fixtures.hpp"
#include "path_cover.hpp"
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

constexpr levels::SolveMethod kMethods[] = {levels::SolveMethod::kClauses, levels::SolveMethod::kPathGrowth};

std::string MethodName(levels::SolveMethod method) {
  return method == levels::SolveMethod::kClauses ? "Clauses" : "PathGrowth";
}

std::vector<std::string> kFourWaysRows() { return {"A..B", "....", "A..B"}; }

struct KnownCase {
  const char* name;
  std::vector<std::string> rows;
  int solutions;  // exact count
};

class SolverKnownCounts : public ::testing::TestWithParam<std::tuple<KnownCase, levels::SolveMethod>> {};

TEST_P(SolverKnownCounts, CountsExactly) {
  const KnownCase& known = std::get<0>(GetParam());
  const auto picture = FromRows(known.rows);
  levels::SolveOptions options;
  options.maxSolutions = 100;
  options.method = std::get<1>(GetParam());
  const levels::SolveResult result = levels::Solve(picture.board, picture.ends, options);
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_TRUE(result.exhausted);
  EXPECT_EQ(result.solutions, known.solutions);
  EXPECT_EQ(BruteForceCount(picture.board, picture.ends), known.solutions);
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
    ::testing::Combine(
        ::testing::Values(
            KnownCase{"UTurnAroundAdjacentEnds", {"A.", "A."}, 1}, KnownCase{"TwoStraightRows", {"A.A", "B.B"}, 1},
            KnownCase{"CornerToCornerSnakes", {"A..", "...", "..A"}, 2},
            KnownCase{"ParityForbidsAnyPath", {"...", ".A.", ".A."}, 0},
            // The pair can only take the corner; the ring left over could be filled by a loop, which is no solution.
            KnownCase{"OnlyADetachedLoopCouldFill", {"....", "....", "..#A", "..A."}, 0},
            KnownCase{"BlankCellsAreNotCovered", {"B.-B", "-...", "AA.."}, 1},
            KnownCase{"TwoPairsShareTheBoardFourWays", {"A..B", "....", "A..B"}, 4},
            KnownCase{"CrossingIsImpossible", {".A.", "B.B", ".A."}, 0},
            // Two loops could fill the corners; the paths must still reach every cell from their end points.
            KnownCase{"LoopsInTwoCornersAreNoSolution", {"..A..", ".....", "A...B", ".....", "..B.."}, 0}),
        ::testing::ValuesIn(kMethods)),
    [](const auto& tested) {
      return std::string(std::get<0>(tested.param).name) + MethodName(std::get<1>(tested.param));
    });

// Random tiny boards against the brute-force count: catches pruning that loses solutions and branches that count
// one solution twice, and (for the clause search) loops or models taken for solutions.
class SolverRandomBoards : public ::testing::TestWithParam<levels::SolveMethod> {};

TEST_P(SolverRandomBoards, MatchesBruteForce) {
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
    options.method = GetParam();
    const levels::SolveResult result = levels::Solve(board, ends, options);
    const int expected = BruteForceCount(board, ends);
    ASSERT_EQ(result.solutions, expected) << "trial " << trial;
    ASSERT_TRUE(result.exhausted) << "trial " << trial;
    withSolutions += expected > 0 ? 1 : 0;
  }
  EXPECT_GT(withSolutions, 30);  // the sample must exercise solvable boards, not only dead ones
}

INSTANTIATE_TEST_SUITE_P(Methods, SolverRandomBoards, ::testing::ValuesIn(kMethods),
                         [](const auto& tested) { return MethodName(tested.param); });

// Boards too big for the brute force: the two searches are built on nothing in common, so a count they agree on
// (up to the cap) is trusted. The end points come from random covers of 5 x 5 to 6 x 7 boards with a few blocks, so
// every board has a solution and most have several, with loops to refuse.
TEST(SolverMethodsAgree, OnBiggerRandomBoards) {
  levels::Rng rng(7);
  int several = 0;
  for (int trial = 0; trial < 60; ++trial) {
    Board board;
    board.rows = rng.Range(5, 6);
    board.cols = rng.Range(5, 7);
    board.cells.assign(static_cast<size_t>(board.rows * board.cols), levels::kOpen);
    for (int b = rng.Range(0, 3); b > 0; --b) {
      board.cells[rng.Below(static_cast<uint32_t>(board.cells.size()))] = levels::kBlock;
    }
    levels::CoverOptions cover;
    cover.minPairs = 2;
    cover.maxPairs = 6;
    cover.minLength = 2;
    cover.rejectTrivial = false;
    cover.allowTouching = true;
    std::vector<Path> paths;
    if (!levels::BuildPathCover(board, cover, rng, paths)) {
      continue;
    }
    std::vector<EndPoints> ends;
    for (const Path& path : paths) {
      ends.emplace_back(path.front(), path.back());
    }
    levels::SolveOptions options;
    options.maxSolutions = 40;
    options.method = levels::SolveMethod::kClauses;
    const levels::SolveResult clauses = levels::Solve(board, ends, options);
    options.method = levels::SolveMethod::kPathGrowth;
    const levels::SolveResult growth = levels::Solve(board, ends, options);
    ASSERT_GE(growth.solutions, 1) << "trial " << trial;
    ASSERT_EQ(clauses.solutions, growth.solutions) << "trial " << trial;
    ASSERT_EQ(clauses.capped, growth.capped) << "trial " << trial;
    several += clauses.solutions > 1 ? 1 : 0;
  }
  EXPECT_GT(several, 10);
}

// The generator hands the clause search its cover: it counts as the first solution without a search, the search
// looks for the others, and a "solution" that is none (a gap, a wrong end) is not counted.
TEST(SolverKnownSolution, CountsItOnceAndIgnoresOneThatIsNoSolution) {
  const auto picture = FromRows(kFourWaysRows());
  levels::SolveOptions options;
  options.maxSolutions = 100;
  const levels::SolveResult all = levels::Solve(picture.board, picture.ends, options);
  ASSERT_EQ(all.solutions, 4);

  const std::vector<Path> known = all.found[2];
  options.known = &known;
  const levels::SolveResult told = levels::Solve(picture.board, picture.ends, options);
  EXPECT_EQ(told.solutions, 4);
  EXPECT_TRUE(told.exhausted);
  ASSERT_FALSE(told.found.empty());
  EXPECT_EQ(told.found[0], known);
  for (size_t i = 1; i < told.found.size(); ++i) {
    EXPECT_NE(told.found[i], known);
  }

  options.maxSolutions = 1;
  const levels::SolveResult capped = levels::Solve(picture.board, picture.ends, options);
  EXPECT_EQ(capped.solutions, 1);
  EXPECT_TRUE(capped.capped);

  options.maxSolutions = 100;
  std::vector<Path> gap = known;
  gap[0].pop_back();  // no longer ends at its end point
  options.known = &gap;
  EXPECT_EQ(levels::Solve(picture.board, picture.ends, options).solutions, 4);
  std::vector<Path> twice = known;
  twice[1] = twice[0];
  options.known = &twice;
  EXPECT_EQ(levels::Solve(picture.board, picture.ends, options).solutions, 4);
}

struct CapCase {
  const char* name;
  std::vector<std::string> rows;
  int cap;       // maxSolutions
  int expected;  // solutions reported
  bool capped;   // the search stopped at the cap, so it is not exhausted
};

class SolverSolutionCap : public ::testing::TestWithParam<std::tuple<CapCase, levels::SolveMethod>> {};

// Asked for at most N solutions, the solver stops at N and says the count is a floor, not the answer; only a search
// that ends below the cap has visited everything.
TEST_P(SolverSolutionCap, StopsAtTheCapAndDoesNotClaimTheCountIsExact) {
  const CapCase& cap = std::get<0>(GetParam());
  const auto picture = FromRows(cap.rows);
  levels::SolveOptions options;
  options.maxSolutions = cap.cap;
  options.method = std::get<1>(GetParam());
  const levels::SolveResult result = levels::Solve(picture.board, picture.ends, options);
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_EQ(result.solutions, cap.expected);
  EXPECT_EQ(result.found.size(), static_cast<size_t>(cap.expected));
  EXPECT_EQ(result.capped, cap.capped);
  EXPECT_EQ(result.exhausted, !cap.capped);
  EXPECT_FALSE(result.aborted);
  EXPECT_EQ(result.Unique(), !cap.capped && cap.expected == 1);
}

const std::vector<std::string> kFourWays = kFourWaysRows();
const std::vector<std::string> kUnique = {"A.A", "B.B"};

INSTANTIATE_TEST_SUITE_P(
    Caps, SolverSolutionCap,
    ::testing::Combine(
        ::testing::Values(CapCase{"FourWaysCapOne", kFourWays, 1, 1, true},
                          CapCase{"FourWaysCapThree", kFourWays, 3, 3, true},
                          // Exactly as many as there are: the search stopped on the last one without looking further.
                          CapCase{"FourWaysCapFour", kFourWays, 4, 4, true},
                          CapCase{"FourWaysCapFive", kFourWays, 5, 4, false},
                          // One solution found is not a proof of uniqueness until the search has ended.
                          CapCase{"UniqueCapOne", kUnique, 1, 1, true}, CapCase{"UniqueCapTwo", kUnique, 2, 1, false}),
        ::testing::ValuesIn(kMethods)),
    [](const auto& tested) {
      return std::string(std::get<0>(tested.param).name) + MethodName(std::get<1>(tested.param));
    });

class SolverLimits : public ::testing::TestWithParam<levels::SolveMethod> {};

TEST_P(SolverLimits, StopsAtTheNodeLimitAndRejectsBadInput) {
  // One pair on an empty 6x6 has a great many solutions and a large tree.
  const auto open = FromRows({"A.....", "......", "......", "......", "......", "....A."});
  levels::SolveOptions options;
  options.maxSolutions = 1000000;
  options.maxNodes = 50;
  options.method = GetParam();
  const levels::SolveResult limited = levels::Solve(open.board, open.ends, options);
  EXPECT_TRUE(limited.aborted);
  EXPECT_FALSE(limited.exhausted);
  EXPECT_FALSE(limited.Unique());
  EXPECT_LE(limited.nodes, 51u);

  auto blocked = FromRows({"A#", "A."});
  blocked.ends[0].second = CellPos{0, 1};  // an end point on the block
  EXPECT_NE(levels::Solve(blocked.board, blocked.ends, options).error, "");
}

INSTANTIATE_TEST_SUITE_P(Methods, SolverLimits, ::testing::ValuesIn(kMethods),
                         [](const auto& tested) { return MethodName(tested.param); });

}  // namespace
