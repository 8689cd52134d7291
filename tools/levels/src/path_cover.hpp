#pragma once

#include <vector>

#include "level.hpp"
#include "rng.hpp"

namespace levels {

struct CoverOptions {
  int minPairs = 1;
  int maxPairs = 64;
  int minLength = 3;           // cells per path, both end points included
  bool rejectTrivial = true;   // also reshape paths that IsTrivialPath would reject
  bool allowTouching = false;  // true lets a path run beside itself (keeps fewer covers out, makes more ambiguity)
  // Random attach moves (a path's end joins a neighbour's middle, which is cut there) allowed for each of the fixing
  // steps when no join is left: they move the ends about until paths can be joined. 0 gives up at once, as the
  // shipped levels were made; big boards with long paths hardly ever get a cover without them.
  int reshuffleMoves = 0;
  // Join paths down to a pair count drawn from the range rather than to its top, which leaves the generator room to
  // cut an ambiguous path in two.
  bool reduceToTarget = false;
};

// Covers every open cell of the board with simple paths, each of at least minLength cells, their count within
// [minPairs, maxPairs]. Paths are grown by a randomised walk that prefers tight cells, so no open cell is left alone.
// Returns false when this attempt found no such cover (the caller retries with the same generator).
bool BuildPathCover(const Board& board, const CoverOptions& options, Rng& rng, std::vector<Path>& out);

// Whether a path is too easy to be worth a pair: end points side by side, or a short straight line on a big board.
bool IsTrivialPath(const Path& path, const Board& board);

}  // namespace levels
