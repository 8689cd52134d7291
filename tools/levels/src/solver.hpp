#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level.hpp"

namespace levels {

// How the exact search runs. Both count the same solutions; they differ in speed, in the order solutions are found
// and in what a node is.
enum class SolveMethod {
  kClauses,     // a satisfiability search over the board's edges (clause_search.hpp): fast on big boards
  kPathGrowth,  // paths grown from the end points cell by cell: slow past 12 x 12, but the search the shipped
                // levels were generated and ordered with (generator version 1)
};

struct SolveOptions {
  int maxSolutions = 2;   // stop once this many solutions are found (2 is enough to disprove uniqueness)
  uint64_t maxNodes = 0;  // give up after this many search nodes; 0 = no limit
  SolveMethod method = SolveMethod::kClauses;
  // A solution the caller already has (one path per pair, first end to second), as the generator has its cover:
  // kClauses counts it as found without searching for it and looks only for others, nearby first. It must be a
  // solution; one that is not (wrong ends, a gap, a cell twice or left out) is ignored. kPathGrowth ignores it.
  const std::vector<Path>* known = nullptr;
};

struct SolveResult {
  std::string error;                     // set when the board or end points cannot be searched at all
  int solutions = 0;                     // solutions found, at most maxSolutions
  bool exhausted = false;                // the whole search tree was visited, so `solutions` is the exact count
  bool capped = false;                   // stopped on finding maxSolutions: there may be more
  bool aborted = false;                  // stopped by maxNodes before the answer was known
  uint64_t nodes = 0;                    // the effort: nodes visited, or conflicts and models for kClauses
  uint64_t forcedMoves = 0;              // moves made by propagation without branching
  std::vector<std::vector<Path>> found;  // the solutions found, each one path per pair from first to second end

  bool Unique() const { return error.empty() && !aborted && solutions == 1 && exhausted; }
};

// Exact search from the end points alone. A solution joins every pair by a simple path of open cells and covers every
// open cell exactly once; paths grow only from end points, so a detached loop can never count as a solution.
SolveResult Solve(const Board& board, const std::vector<EndPoints>& ends, const SolveOptions& options = {});

// Largest board side and pair count the solver accepts.
inline constexpr int kMaxSide = 20;
inline constexpr int kMaxPairs = 64;

}  // namespace levels
