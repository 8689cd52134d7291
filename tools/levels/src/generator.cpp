#include "generator.hpp"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "path_cover.hpp"
#include "rng.hpp"
#include "solver.hpp"

namespace levels {

namespace {

constexpr int kRepairsPerCover = 6;
// Enough for a 20 x 20 board to get from the walk's 45 paths or so to 19; a cover that needs more is given up.
constexpr int kReshuffleMoves = 400;
constexpr int kPlainCovers = 100;

void ScatterBlocks(Board& board, int count, Rng& rng) {
  std::vector<int> open;
  for (size_t i = 0; i < board.cells.size(); ++i) {
    if (board.cells[i] == kOpen) {
      open.push_back(static_cast<int>(i));
    }
  }
  for (int k = 0; k < count && !open.empty(); ++k) {
    const size_t pick = rng.Below(static_cast<uint32_t>(open.size()));
    board.cells[static_cast<size_t>(open[pick])] = kBlock;
    open[pick] = open.back();
    open.pop_back();
  }
}

std::vector<int> OwnerGrid(const Board& board, const std::vector<Path>& paths) {
  std::vector<int> owner(board.cells.size(), -1);
  for (size_t p = 0; p < paths.size(); ++p) {
    for (const CellPos& cell : paths[p]) {
      owner[static_cast<size_t>(cell.row * board.cols + cell.col)] = static_cast<int>(p);
    }
  }
  return owner;
}

// Cells whose pair differs between the intended cover and another solution; where the pairs agree everywhere, the
// cells whose path neighbours differ.
std::vector<CellPos> DifferingCells(const Board& board, const std::vector<Path>& a, const std::vector<Path>& b) {
  const std::vector<int> ownerA = OwnerGrid(board, a);
  const std::vector<int> ownerB = OwnerGrid(board, b);
  std::vector<CellPos> cells;
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.cols; ++c) {
      const size_t i = static_cast<size_t>(r * board.cols + c);
      if (ownerA[i] != ownerB[i]) {
        cells.push_back(CellPos{r, c});
      }
    }
  }
  if (cells.empty()) {
    for (size_t p = 0; p < a.size() && p < b.size(); ++p) {
      if (a[p] != b[p]) {
        for (const CellPos& cell : a[p]) {
          if (std::find(b[p].begin(), b[p].end(), cell) != b[p].end()) {
            cells.push_back(cell);
          }
        }
      }
    }
  }
  return cells;
}

bool AnyTrivial(const std::vector<Path>& paths, const Board& board) {
  for (const Path& path : paths) {
    if (IsTrivialPath(path, board)) {
      return true;
    }
  }
  return false;
}

// Cuts the intended path through one of the ambiguous cells in two, so the new end points pin that area down.
bool SplitAtAmbiguity(const Board& board, const std::vector<CellPos>& differing, bool allowTrivial, Rng& rng,
                      std::vector<Path>& paths) {
  const std::vector<int> owner = OwnerGrid(board, paths);
  const size_t start = differing.empty() ? 0 : rng.Below(static_cast<uint32_t>(differing.size()));
  for (size_t k = 0; k < differing.size(); ++k) {
    const CellPos& cell = differing[(start + k) % differing.size()];
    const int p = owner[static_cast<size_t>(cell.row * board.cols + cell.col)];
    if (p < 0) {
      continue;
    }
    const Path& path = paths[static_cast<size_t>(p)];
    const auto at = static_cast<int>(std::find(path.begin(), path.end(), cell) - path.begin());
    // Try the cut just before and just after the cell.
    for (int cut : {at, at + 1}) {
      if (cut < 3 || static_cast<int>(path.size()) - cut < 3) {
        continue;
      }
      Path head(path.begin(), path.begin() + cut);
      Path tail(path.begin() + cut, path.end());
      if (!allowTrivial && (IsTrivialPath(head, board) || IsTrivialPath(tail, board))) {
        continue;
      }
      paths[static_cast<size_t>(p)] = std::move(head);
      paths.push_back(std::move(tail));
      return true;
    }
  }
  return false;
}

std::vector<EndPoints> EndsOf(const std::vector<Path>& paths) {
  std::vector<EndPoints> ends;
  ends.reserve(paths.size());
  for (const Path& path : paths) {
    ends.emplace_back(path.front(), path.back());
  }
  return ends;
}

}  // namespace

int DifficultyScore(uint64_t nodes, int openCells, int pairs) {
  // 100 x log2(1 + nodes), in integers so the score (and so the order of every pack) is the same with any maths
  // library: the whole part from the top bit, the fraction from the next four bits.
  const uint64_t n = nodes + 1;
  const int top = static_cast<int>(std::bit_width(n)) - 1;
  const int fraction = top >= 4 ? static_cast<int>((n >> (top - 4)) & 15) : static_cast<int>((n << (4 - top)) & 15);
  const int effort = top * 100 + fraction * 100 / 16;
  // Search effort dominates; the average path length and the board area break ties between effortless levels.
  const int average = pairs > 0 ? openCells * 10 / pairs : 0;
  return effort + average + openCells / 2;
}

GenerateResult Generate(const GenerateParams& params, uint64_t seed) {
  GenerateResult result;
  if (params.shape.rows < 2 || params.shape.cols < 2 || params.shape.rows > kMaxSide || params.shape.cols > kMaxSide) {
    result.error = "board size must be 2..20 per side";
    return result;
  }
  if (params.minPairs < 1 || params.maxPairs < params.minPairs || params.maxPairs > kMaxPairs) {
    result.error = "pair range must satisfy 1 <= min <= max <= 64";
    return result;
  }
  if (params.version < 1 || params.version > kGeneratorVersion) {
    result.error = fmt::format("generator version must be 1 to {}", kGeneratorVersion);
    return result;
  }
  Rng rng(seed);
  CoverOptions cover;
  cover.minPairs = params.minPairs;
  cover.maxPairs = params.maxPairs;
  cover.minLength = params.allowTrivial ? 2 : 3;
  SolveOptions solve;
  solve.maxSolutions = 2;
  solve.maxNodes = params.maxNodes;
  if (params.version == 1) {
    solve.method = SolveMethod::kPathGrowth;
  } else {
    cover.reduceToTarget = true;
  }
  int coverFailures = 0;
  for (int attempt = 1; attempt <= params.maxAttempts; ++attempt) {
    Board board = params.shape;
    ScatterBlocks(board, params.randomBlocks, rng);
    std::vector<Path> paths;
    // The walk's own covers make levels that are quicker to prove unique; ends are moved about only once it keeps
    // failing, as it always does on big boards.
    if (params.version >= 2 && coverFailures == kPlainCovers) {
      cover.reshuffleMoves = kReshuffleMoves;
    }
    if (!BuildPathCover(board, cover, rng, paths)) {
      ++coverFailures;
      continue;
    }
    if (!params.allowTrivial && AnyTrivial(paths, board)) {
      continue;
    }
    for (int repair = 0; repair <= kRepairsPerCover; ++repair) {
      // Solve in the order the level is written in, so the effort recorded here is what the validator measures
      // (version 1; version 2 starts from the cover, which the validator does not).
      NormaliseLineOrder(paths);
      if (params.version >= 2) {
        solve.known = &paths;
      }
      const SolveResult solved = Solve(board, EndsOf(paths), solve);
      if (solved.Unique()) {
        result.ok = true;
        result.attempts = attempt;
        result.nodes = solved.nodes;
        result.level.board = board;
        result.level.lines = std::move(paths);
        return result;
      }
      if (solved.aborted || solved.solutions < 2 || static_cast<int>(paths.size()) >= params.maxPairs) {
        break;
      }
      const std::vector<Path>& other = solved.found[0] != paths ? solved.found[0] : solved.found[1];
      if (!SplitAtAmbiguity(board, DifferingCells(board, paths, other), params.allowTrivial, rng, paths)) {
        break;
      }
    }
  }
  result.error = "no unique level found within the attempt limit";
  return result;
}

}  // namespace levels
