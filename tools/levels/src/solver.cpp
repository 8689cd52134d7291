#include "solver.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#include <fmt/format.h>

#include "clause_search.hpp"

namespace levels {

namespace {

constexpr int kPad = kMaxSide + 2;
constexpr int kMaxCells = kPad * kPad;
constexpr uint8_t kEmpty = 0xFE;
constexpr uint8_t kWall = 0xFF;

// Everything a search node owns. Cells live on a grid with a one-cell wall border so neighbour steps never leave it.
struct State {
  uint8_t grid[kMaxCells];      // colour of the cell, kEmpty or kWall
  uint16_t from[kMaxCells];     // previous cell on the path that entered this cell (end points: themselves)
  uint16_t head[kMaxPairs][2];  // the growing end of each pair, one from each end point
  uint64_t done;                // pairs whose two heads have been joined
  int empty;                    // open cells not yet on a path
};

// Searches a level depth first. Each node branches over every possible next step of one head, so each solution is
// reached by exactly one branch; propagation only makes moves that every solution of the node must contain.
class Search {
 public:
  Search(const Board& board, const std::vector<EndPoints>& ends, const SolveOptions& options, SolveResult& result)
      : options_(options), result_(result), pairs_(static_cast<int>(ends.size())), w_(board.cols + 2) {
    dir_[0] = -w_;
    dir_[1] = 1;
    dir_[2] = w_;
    dir_[3] = -1;
    allDone_ = pairs_ == 64 ? ~0ULL : ((1ULL << pairs_) - 1);
    stack_.resize(static_cast<size_t>(board.OpenCount() + pairs_ + 2));
    State& root = stack_[0];
    std::memset(root.grid, kWall, sizeof(root.grid));
    root.done = 0;
    root.empty = 0;
    for (int r = 0; r < board.rows; ++r) {
      for (int c = 0; c < board.cols; ++c) {
        if (board.At(r, c) == kOpen) {
          const int idx = Index(r, c);
          root.grid[idx] = kEmpty;
          root.from[idx] = static_cast<uint16_t>(idx);
          open_.push_back(static_cast<uint16_t>(idx));
          ++root.empty;
        }
      }
    }
    for (int p = 0; p < pairs_; ++p) {
      const int a = Index(ends[static_cast<size_t>(p)].first.row, ends[static_cast<size_t>(p)].first.col);
      const int b = Index(ends[static_cast<size_t>(p)].second.row, ends[static_cast<size_t>(p)].second.col);
      root.grid[a] = static_cast<uint8_t>(p);
      root.grid[b] = static_cast<uint8_t>(p);
      root.head[p][0] = static_cast<uint16_t>(a);
      root.head[p][1] = static_cast<uint16_t>(b);
      root.empty -= 2;
    }
    label_.assign(static_cast<size_t>(kMaxCells), -1);
    regionMask_[0].resize(open_.size() + 1);
    regionMask_[1].resize(open_.size() + 1);
    floodStack_.resize(open_.size() + 1);
    imbalance_.resize(open_.size() + 1);
    claimRegion_.assign(static_cast<size_t>(kMaxPairs), -1);
    sign_.resize(static_cast<size_t>(kMaxCells));
    for (int i = 0; i < kMaxCells; ++i) {
      sign_[static_cast<size_t>(i)] = static_cast<int8_t>(((i / w_ + i % w_) & 1) == 0 ? 1 : -1);
    }
  }

  void Run() {
    for (uint16_t idx : open_) {
      Enqueue(idx);
    }
    Visit(0);
    result_.exhausted = !stopped_;
  }

 private:
  int Index(int row, int col) const { return (row + 1) * w_ + col + 1; }
  static bool Adjacent(int a, int b, int w) {
    const int d = a > b ? a - b : b - a;
    return d == 1 || d == w;
  }
  static bool Done(const State& s, int c) { return ((s.done >> c) & 1ULL) != 0; }

  // Every deduction looks at a cell and its four neighbours, so after a change only the cells around it are looked
  // at again: the queue holds the cells whose verdict may have changed.
  void Enqueue(int x) {
    if (queued_[static_cast<size_t>(x)] == 0) {
      queued_[static_cast<size_t>(x)] = 1;
      queue_.push_back(static_cast<uint16_t>(x));
    }
  }
  void EnqueueAround(int x) {
    Enqueue(x);
    for (int d : dir_) {
      Enqueue(x + d);
    }
  }
  void ClearQueue() {
    for (uint16_t x : queue_) {
      queued_[x] = 0;
    }
    queue_.clear();
  }

  void Move(State& s, int c, int side, int to) {
    const int from = s.head[c][side];
    s.grid[to] = static_cast<uint8_t>(c);
    s.from[to] = static_cast<uint16_t>(from);
    s.head[c][side] = static_cast<uint16_t>(to);
    --s.empty;
    EnqueueAround(to);
    EnqueueAround(from);
    Enqueue(s.head[c][side ^ 1]);
  }

  void Join(State& s, int c) {
    s.done |= 1ULL << c;
    EnqueueAround(s.head[c][0]);
    EnqueueAround(s.head[c][1]);
  }

  // A head with no free neighbour must join its partner; with one free neighbour and no partner beside it, it must
  // step there. Returns false when neither is possible.
  bool CheckHead(State& s, int c, int side) {
    const int h = s.head[c][side];
    const bool adj = Adjacent(h, s.head[c][side ^ 1], w_);
    int free = 0;
    int last = 0;
    for (int d : dir_) {
      if (s.grid[h + d] == kEmpty) {
        ++free;
        last = h + d;
      }
    }
    if (free == 0) {
      if (!adj) {
        return false;
      }
      Join(s, c);
      ++result_.forcedMoves;
    } else if (free == 1 && !adj) {
      Move(s, c, side, last);
      ++result_.forcedMoves;
    }
    return true;
  }

  // Every empty cell becomes a middle cell: it needs two path neighbours, empty cells or live heads, and two heads
  // only help when they belong to the same pair. Returns false when the cell can no longer be covered.
  bool CheckEmpty(State& s, int idx) {
    int freeNb = 0;
    int heads = 0;
    int headColour[4];
    int headSide[4];
    for (int d : dir_) {
      const int x = idx + d;
      const uint8_t g = s.grid[x];
      if (g == kEmpty) {
        ++freeNb;
      } else if (g < kEmpty && !Done(s, g)) {
        if (s.head[g][0] == x) {
          headColour[heads] = g;
          headSide[heads++] = 0;
        } else if (s.head[g][1] == x) {
          headColour[heads] = g;
          headSide[heads++] = 1;
        }
      }
    }
    if (freeNb + heads < 2) {
      return false;
    }
    if (freeNb == 0) {
      int both = -1;
      int count = 0;
      for (int i = 0; i < heads; ++i) {
        for (int j = i + 1; j < heads; ++j) {
          if (headColour[i] == headColour[j]) {
            both = headColour[i];
            ++count;
          }
        }
      }
      if (count == 0) {
        return false;
      }
      if (count == 1) {
        Move(s, both, 0, idx);
        ++result_.forcedMoves;
      }
    } else if (freeNb == 1 && heads == 1) {
      Move(s, headColour[0], headSide[0], idx);
      ++result_.forcedMoves;
    }
    return true;
  }

  // Forced moves from local counts, to a fixed point. Returns false when the node cannot be completed.
  bool Propagate(State& s) {
    for (size_t next = 0; next < queue_.size(); ++next) {
      const int x = queue_[next];
      queued_[static_cast<size_t>(x)] = 0;
      const uint8_t g = s.grid[x];
      bool alive = true;
      if (g == kEmpty) {
        alive = CheckEmpty(s, x);
      } else if (g < kEmpty && !Done(s, g)) {
        if (s.head[g][0] == x) {
          alive = CheckHead(s, g, 0);
        } else if (s.head[g][1] == x) {
          alive = CheckHead(s, g, 1);
        }
      }
      if (!alive) {
        for (size_t rest = next + 1; rest < queue_.size(); ++rest) {
          queued_[queue_[rest]] = 0;
        }
        queue_.clear();
        return false;
      }
    }
    queue_.clear();
    return true;
  }

  // Splits the empty cells into regions. A pair's path stays inside one region that touches both its heads, and every
  // region must be crossed by some pair. Applies one forced move if a head has a single useful step.
  // Returns -1 dead, 1 after a forced move, 0 when the node must branch (best head in bestColour_/bestSide_).
  int Analyse(State& s) {
    for (uint16_t idx : open_) {
      label_[idx] = -1;
    }
    int regions = 0;
    for (uint16_t idx : open_) {
      if (s.grid[idx] != kEmpty || label_[idx] >= 0) {
        continue;
      }
      int top = 0;
      int imbalance = 0;
      floodStack_[static_cast<size_t>(top++)] = idx;
      label_[idx] = static_cast<int16_t>(regions);
      while (top > 0) {
        const int x = floodStack_[static_cast<size_t>(--top)];
        imbalance += sign_[static_cast<size_t>(x)];
        for (int d : dir_) {
          const int y = x + d;
          if (s.grid[y] == kEmpty && label_[static_cast<size_t>(y)] < 0) {
            label_[static_cast<size_t>(y)] = static_cast<int16_t>(regions);
            floodStack_[static_cast<size_t>(top++)] = static_cast<uint16_t>(y);
          }
        }
      }
      regionMask_[0][static_cast<size_t>(regions)] = 0;
      regionMask_[1][static_cast<size_t>(regions)] = 0;
      imbalance_[static_cast<size_t>(regions)] = imbalance;
      ++regions;
    }
    for (int c = 0; c < pairs_; ++c) {
      if (Done(s, c)) {
        continue;
      }
      for (int side = 0; side < 2; ++side) {
        const int h = s.head[c][side];
        for (int d : dir_) {
          if (s.grid[h + d] == kEmpty) {
            regionMask_[side][static_cast<size_t>(label_[static_cast<size_t>(h + d)])] |= 1ULL << c;
          }
        }
      }
    }
    // On a chequered board a path alternates colours, so the cells a pair still has to cover between its heads hold
    // one more cell of the colour opposite to its heads when both heads share a colour, and as many of each otherwise.
    // A region's surplus of one colour must therefore be made up by the pairs that run through it.
    uint64_t surplusWhite = 0;  // heads on black squares: their remaining path has one more white cell
    uint64_t surplusBlack = 0;
    for (int c = 0; c < pairs_; ++c) {
      if (!Done(s, c)) {
        // NOLINTNEXTLINE(bugprone-signed-char-misuse): sign_ holds the chequerboard colour, +1 or -1, not text
        const int a = sign_[s.head[c][0]];
        if (a == sign_[s.head[c][1]]) {
          (a > 0 ? surplusWhite : surplusBlack) |= 1ULL << c;
        }
      }
    }
    uint64_t served = 0;
    uint64_t claimed = 0;
    for (int r = 0; r < regions; ++r) {
      const uint64_t both = regionMask_[0][static_cast<size_t>(r)] & regionMask_[1][static_cast<size_t>(r)];
      if (both == 0) {
        return -1;  // nobody can fill this region
      }
      uint64_t claim = 0;
      if ((both & (both - 1)) == 0) {
        claim = both;  // the only pair that can fill it
      }
      const int blackSurplus = imbalance_[static_cast<size_t>(r)];
      const int canAddBlack = std::popcount(both & surplusBlack);
      const int canAddWhite = std::popcount(both & surplusWhite);
      if (blackSurplus > canAddBlack || -blackSurplus > canAddWhite) {
        return -1;
      }
      if (blackSurplus > 0 && blackSurplus == canAddBlack) {
        claim |= both & surplusBlack;
      } else if (blackSurplus < 0 && -blackSurplus == canAddWhite) {
        claim |= both & surplusWhite;
      }
      if ((claimed & claim) != 0) {
        return -1;  // one pair would have to fill two separate regions
      }
      claimed |= claim;
      for (uint64_t m = claim; m != 0; m &= m - 1) {
        claimRegion_[static_cast<size_t>(std::countr_zero(m))] = static_cast<int16_t>(r);
      }
      served |= both;
    }
    int bestScore = 1 << 20;
    for (int c = 0; c < pairs_; ++c) {
      if (Done(s, c)) {
        continue;
      }
      const bool adj = Adjacent(s.head[c][0], s.head[c][1], w_);
      if (!adj && ((served >> c) & 1ULL) == 0) {
        return -1;  // the two heads no longer share a region
      }
      const bool isClaimed = ((claimed >> c) & 1ULL) != 0;
      for (int side = 0; side < 2; ++side) {
        const int h = s.head[c][side];
        int count = adj && !isClaimed ? 1 : 0;
        int last = -1;
        for (int d : dir_) {
          const int x = h + d;
          if (UsefulStep(s, c, side, x, claimed)) {
            ++count;
            last = x;
          }
        }
        if (count == 0) {
          return -1;
        }
        if (count == 1) {
          if (last < 0) {
            Join(s, c);
          } else {
            Move(s, c, side, last);
          }
          ++result_.forcedMoves;
          return 1;
        }
        // Among equally constrained heads take the one with the least room around it: walls and other paths decide
        // its fate soonest.
        int room = 0;
        for (int d : dir_) {
          const int x = h + d;
          if (s.grid[x] == kEmpty) {
            for (int e : dir_) {
              room += s.grid[x + e] == kEmpty ? 1 : 0;
            }
          }
        }
        const int score = count * 64 + room;
        if (score < bestScore) {
          bestScore = score;
          bestColour_ = c;
          bestSide_ = side;
        }
      }
    }
    claimed_ = claimed;
    return 0;
  }

  // A step of head (c, side) into x can lead somewhere: x is empty, in a region the partner head also touches, and in
  // the region the pair is bound to, if any.
  bool UsefulStep(const State& s, int c, int side, int x, uint64_t claimed) const {
    if (s.grid[x] != kEmpty) {
      return false;
    }
    const auto region = static_cast<size_t>(label_[static_cast<size_t>(x)]);
    if (((regionMask_[side ^ 1][region] >> c) & 1ULL) == 0) {
      return false;
    }
    return ((claimed >> c) & 1ULL) == 0 || claimRegion_[static_cast<size_t>(c)] == static_cast<int16_t>(region);
  }

  void Record(const State& s) {
    std::vector<Path> paths(static_cast<size_t>(pairs_));
    for (int c = 0; c < pairs_; ++c) {
      Path& path = paths[static_cast<size_t>(c)];
      for (int x = s.head[c][0];; x = s.from[x]) {
        path.push_back(CellPos{x / w_ - 1, x % w_ - 1});
        if (s.from[x] == x) {
          break;
        }
      }
      std::reverse(path.begin(), path.end());
      for (int x = s.head[c][1];; x = s.from[x]) {
        path.push_back(CellPos{x / w_ - 1, x % w_ - 1});
        if (s.from[x] == x) {
          break;
        }
      }
    }
    result_.found.push_back(std::move(paths));
    if (++result_.solutions >= options_.maxSolutions) {
      result_.capped = true;
      stopped_ = true;
    }
  }

  // Runs propagation and the region analysis to a fixed point. Returns -1 when dead, 1 when every pair is joined and
  // every cell covered, 0 when the node has to branch (Analyse left its scratch describing `s`).
  int Settle(State& s) {
    for (;;) {
      if (!Propagate(s)) {
        return -1;
      }
      if (s.done == allDone_) {
        return s.empty == 0 ? 1 : -1;
      }
      const int status = Analyse(s);
      if (status <= 0) {
        return status;
      }
    }
  }

  // The steps head (c, side) can usefully take, read from the scratch of the last Analyse of `s`; -1 means joining
  // its partner.
  int Options(const State& s, int c, int side, int* out) const {
    const int h = s.head[c][side];
    int count = 0;
    if (Adjacent(h, s.head[c][side ^ 1], w_) && ((claimed_ >> c) & 1ULL) == 0) {
      out[count++] = -1;
    }
    for (int d : dir_) {
      if (UsefulStep(s, c, side, h + d, claimed_)) {
        out[count++] = h + d;
      }
    }
    return count;
  }

  void Apply(State& s, int c, int side, int option) {
    if (option < 0) {
      Join(s, c);
    } else {
      Move(s, c, side, option);
    }
  }

  void Visit(size_t depth) {
    ++result_.nodes;
    if (options_.maxNodes != 0 && result_.nodes > options_.maxNodes) {
      result_.aborted = true;
      stopped_ = true;
      ClearQueue();
      return;
    }
    State& s = stack_[depth];
    const int settled = Settle(s);
    if (settled != 0) {
      if (settled > 0) {
        Record(s);
      }
      return;
    }
    const int c = bestColour_;
    const int side = bestSide_;
    // Gather the options before recursing: the region labels are overwritten by the children.
    int options[5];
    const int count = Options(s, c, side, options);
    for (int i = 0; i < count && !stopped_; ++i) {
      State& child = stack_[depth + 1];
      std::memcpy(&child, &s, sizeof(State));
      Apply(child, c, side, options[i]);
      Visit(depth + 1);
    }
  }

  const SolveOptions& options_;
  SolveResult& result_;
  int pairs_;
  int w_;
  int dir_[4]{};
  uint64_t allDone_ = 0;
  bool stopped_ = false;
  int bestColour_ = 0;
  int bestSide_ = 0;
  std::vector<State> stack_;
  std::vector<uint16_t> open_;
  std::vector<int16_t> label_;
  std::vector<uint64_t> regionMask_[2];
  std::vector<int> imbalance_;
  std::vector<int16_t> claimRegion_;
  std::vector<int8_t> sign_;
  uint64_t claimed_ = 0;
  std::vector<uint16_t> floodStack_;
  std::vector<uint16_t> queue_;
  std::vector<uint8_t> queued_ = std::vector<uint8_t>(static_cast<size_t>(kMaxCells), 0);
};

std::string CheckInput(const Board& board, const std::vector<EndPoints>& ends) {
  if (board.rows < 1 || board.cols < 1 || board.rows > kMaxSide || board.cols > kMaxSide) {
    return fmt::format("board {}x{} is outside 1..{} per side", board.rows, board.cols, kMaxSide);
  }
  if (board.cells.size() != static_cast<size_t>(board.rows * board.cols)) {
    return "cell array does not match the board size";
  }
  if (ends.size() > static_cast<size_t>(kMaxPairs)) {
    return fmt::format("{} pairs, at most {} are supported", ends.size(), kMaxPairs);
  }
  std::vector<char> used(board.cells.size(), 0);
  for (size_t p = 0; p < ends.size(); ++p) {
    for (const CellPos& e : {ends[p].first, ends[p].second}) {
      if (!board.IsOpen(e.row, e.col)) {
        return fmt::format("end point ({}, {}) of pair {} is not an open cell", e.row, e.col, p);
      }
      char& mark = used[static_cast<size_t>(e.row * board.cols + e.col)];
      if (mark != 0) {
        return fmt::format("end point ({}, {}) of pair {} is used twice", e.row, e.col, p);
      }
      mark = 1;
    }
  }
  return {};
}

}  // namespace

SolveResult Solve(const Board& board, const std::vector<EndPoints>& ends, const SolveOptions& options) {
  SolveResult result;
  result.error = CheckInput(board, ends);
  if (!result.error.empty()) {
    return result;
  }
  if (options.method == SolveMethod::kClauses) {
    return SolveByClauses(board, ends, options);
  }
  Search search(board, ends, options, result);
  search.Run();
  return result;
}

}  // namespace levels
