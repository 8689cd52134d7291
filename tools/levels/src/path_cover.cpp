#include "path_cover.hpp"

#include <algorithm>
#include <cstdlib>

namespace levels {

namespace {

constexpr int kNotOpen = -2;
constexpr int kFree = -1;
// Paths are first grown longer than the average the pair count asks for (percent of it); splitting long paths to reach
// the pair count is always possible, while merging short ones often is not.
constexpr int kShortFactor = 200;
constexpr int kLongFactor = 300;

class CoverBuilder {
 public:
  CoverBuilder(const Board& board, const CoverOptions& options, Rng& rng)
      : board_(board),
        options_(options),
        rng_(rng),
        owner_(board.cells.size(), kNotOpen),
        scratch_(board.cells.size(), 0) {
    for (size_t i = 0; i < board.cells.size(); ++i) {
      if (board.cells[i] == kOpen) {
        owner_[i] = kFree;
        ++free_;
      }
    }
  }

  bool Build(std::vector<Path>& out) {
    const int open = free_;
    if (open == 0) {
      return false;
    }
    const int target = rng_.Range(options_.minPairs, options_.maxPairs);
    const int average = std::max(options_.minLength, open / std::max(1, target));
    while (free_ > 0) {
      const int start = PickStart();
      const int id = static_cast<int>(paths_.size());
      paths_.push_back({start});
      Take(start, id);
      const int lo = std::max(options_.minLength, average * kShortFactor / 100);
      const int hi = std::max(lo, average * kLongFactor / 100);
      const int length = rng_.Range(lo, hi);
      Grow(id, length);
      if (static_cast<int>(paths_[static_cast<size_t>(id)].size()) < length) {
        std::reverse(paths_[static_cast<size_t>(id)].begin(), paths_[static_cast<size_t>(id)].end());
        Grow(id, length);
      }
    }
    // Merging and splitting can each spoil a path the other step fixed, so the fix runs again at the end.
    if (!FixShortPaths() ||
        !ReduceTo(options_.reduceToTarget ? std::min(target, options_.maxPairs) : options_.maxPairs) ||
        !RaiseTo(options_.minPairs) || !FixShortPaths() || LivePaths() < options_.minPairs ||
        LivePaths() > options_.maxPairs) {
      return false;
    }
    out.clear();
    for (const std::vector<int>& path : paths_) {
      if (path.empty()) {
        continue;
      }
      Path cells;
      cells.reserve(path.size());
      for (int idx : path) {
        cells.push_back(CellPos{idx / board_.cols, idx % board_.cols});
      }
      out.push_back(std::move(cells));
    }
    return true;
  }

 private:
  int Neighbours(int idx, int* out) const {
    const int r = idx / board_.cols;
    const int c = idx % board_.cols;
    int n = 0;
    if (r > 0) out[n++] = idx - board_.cols;
    if (c + 1 < board_.cols) out[n++] = idx + 1;
    if (r + 1 < board_.rows) out[n++] = idx + board_.cols;
    if (c > 0) out[n++] = idx - 1;
    return n;
  }

  int FreeDegree(int idx) const {
    int nb[4];
    const int n = Neighbours(idx, nb);
    int count = 0;
    for (int i = 0; i < n; ++i) {
      count += owner_[static_cast<size_t>(nb[i])] == kFree ? 1 : 0;
    }
    return count;
  }

  void Take(int idx, int id) {
    owner_[static_cast<size_t>(idx)] = id;
    --free_;
  }

  // Starts where the board is tightest (fewest free neighbours), so corners and pockets are never stranded.
  int PickStart() {
    int best = -1;
    int bestDegree = 5;
    int ties = 0;
    for (size_t i = 0; i < owner_.size(); ++i) {
      if (owner_[i] != kFree) {
        continue;
      }
      const int degree = FreeDegree(static_cast<int>(i));
      if (degree < bestDegree) {
        bestDegree = degree;
        best = static_cast<int>(i);
        ties = 1;
      } else if (degree == bestDegree && rng_.Below(static_cast<uint32_t>(++ties)) == 0) {
        best = static_cast<int>(i);
      }
    }
    return best;
  }

  // Would adding `x` after `tail` put the path of `id` beside itself?
  bool TouchesOwnPath(int x, int tail, int id) const {
    int nb[4];
    const int n = Neighbours(x, nb);
    for (int i = 0; i < n; ++i) {
      if (nb[i] != tail && owner_[static_cast<size_t>(nb[i])] == id) {
        return true;
      }
    }
    return false;
  }

  void Grow(int id, int length) {
    std::vector<int>& path = paths_[static_cast<size_t>(id)];
    while (static_cast<int>(path.size()) < length) {
      const int tail = path.back();
      int nb[4];
      const int n = Neighbours(tail, nb);
      int candidates[4];
      int count = 0;
      for (int i = 0; i < n; ++i) {
        if (owner_[static_cast<size_t>(nb[i])] == kFree &&
            (options_.allowTouching || !TouchesOwnPath(nb[i], tail, id))) {
          candidates[count++] = nb[i];
        }
      }
      if (count == 0) {
        return;
      }
      int pick = candidates[rng_.Below(static_cast<uint32_t>(count))];
      if (!rng_.Chance(25)) {
        // Warnsdorff's rule: step where the fewest free cells are left around, keeping the rest of the board in one
        // piece.
        int bestDegree = 5;
        int ties = 0;
        for (int i = 0; i < count; ++i) {
          const int degree = FreeDegree(candidates[i]);
          if (degree < bestDegree) {
            bestDegree = degree;
            pick = candidates[i];
            ties = 1;
          } else if (degree == bestDegree && rng_.Below(static_cast<uint32_t>(++ties)) == 0) {
            pick = candidates[i];
          }
        }
      }
      path.push_back(pick);
      Take(pick, id);
    }
  }

  bool IsEnd(int idx) const {
    const int id = owner_[static_cast<size_t>(idx)];
    if (id < 0) {
      return false;
    }
    const std::vector<int>& path = paths_[static_cast<size_t>(id)];
    return path.front() == idx || path.back() == idx;
  }

  // Joins path `b` onto path `a` through the adjacent end cells ea (of a) and eb (of b).
  void Merge(int a, int ea, int b, int eb) {
    std::vector<int>& pa = paths_[static_cast<size_t>(a)];
    std::vector<int>& pb = paths_[static_cast<size_t>(b)];
    if (pa.back() != ea) {
      std::reverse(pa.begin(), pa.end());
    }
    if (pb.front() != eb) {
      std::reverse(pb.begin(), pb.end());
    }
    for (int idx : pb) {
      owner_[static_cast<size_t>(idx)] = a;
      pa.push_back(idx);
    }
    pb.clear();
  }

  int LivePaths() const {
    int count = 0;
    for (const std::vector<int>& path : paths_) {
      count += path.empty() ? 0 : 1;
    }
    return count;
  }

  // Collects every pair of adjacent end cells of different paths, optionally only those whose short path needs it.
  struct Join {
    int a, ea, b, eb;
  };
  std::vector<Join> Joins(int onlyPath) const {
    std::vector<Join> joins;
    for (size_t id = 0; id < paths_.size(); ++id) {
      const std::vector<int>& path = paths_[id];
      if (path.empty() || (onlyPath >= 0 && static_cast<int>(id) != onlyPath)) {
        continue;
      }
      for (int end : {path.front(), path.back()}) {
        int nb[4];
        const int n = Neighbours(end, nb);
        for (int i = 0; i < n; ++i) {
          const int other = owner_[static_cast<size_t>(nb[i])];
          if (other >= 0 && other != static_cast<int>(id) && IsEnd(nb[i])) {
            joins.push_back(Join{other, nb[i], static_cast<int>(id), end});
          }
        }
        if (path.size() == 1) {
          break;
        }
      }
    }
    return joins;
  }

  // True when two cells of the path that are not consecutive along it are neighbours on the board.
  bool SelfTouching(const std::vector<int>& path) const {
    std::vector<int>& order = scratch_;
    for (size_t i = 0; i < path.size(); ++i) {
      order[static_cast<size_t>(path[i])] = static_cast<int>(i) + 1;
    }
    bool touching = false;
    for (size_t i = 0; i < path.size() && !touching; ++i) {
      int nb[4];
      const int n = Neighbours(path[i], nb);
      for (int k = 0; k < n; ++k) {
        const int j = order[static_cast<size_t>(nb[k])] - 1;
        if (j >= 0 && j != static_cast<int>(i) - 1 && j != static_cast<int>(i) + 1) {
          touching = true;
          break;
        }
      }
    }
    for (int idx : path) {
      order[static_cast<size_t>(idx)] = 0;
    }
    return touching;
  }

  bool Bad(const std::vector<int>& path) const {
    if (static_cast<int>(path.size()) < options_.minLength) {
      return true;
    }
    if (!options_.allowTouching && SelfTouching(path)) {
      return true;
    }
    return options_.rejectTrivial && IsTrivialPath(ToPath(path), board_);
  }

  Path ToPath(const std::vector<int>& path) const {
    Path cells;
    cells.reserve(path.size());
    for (int idx : path) {
      cells.push_back(CellPos{idx / board_.cols, idx % board_.cols});
    }
    return cells;
  }

  // Gives the bad path `id` an end: joins it to a neighbouring path's end, or cuts a neighbouring path where it passes
  // the bad path's end and joins the bad path to one of the two halves.
  // Tries the joins in random order and makes the first that leaves no bad path.
  bool MergeAnyGoodJoin(std::vector<Join> joins) {
    while (!joins.empty()) {
      const size_t pick = rng_.Below(static_cast<uint32_t>(joins.size()));
      const Join j = joins[pick];
      joins[pick] = joins.back();
      joins.pop_back();
      if (!Bad(Joined(j))) {
        Merge(j.a, j.ea, j.b, j.eb);
        return true;
      }
    }
    return false;
  }

  bool FixOne(int id) { return MergeAnyGoodJoin(Joins(id)) || AttachToNeighbour(id); }

  // Joins path `id` through one of its ends to a neighbouring path's middle cell: the neighbour is cut there, one half
  // continues path `id` and the other becomes a path of its own. Tries the neighbours in random order and makes the
  // first move that leaves no bad path.
  bool AttachToNeighbour(int id) {
    std::vector<int>& path = paths_[static_cast<size_t>(id)];
    for (int end : {path.front(), path.back()}) {
      int nb[4];
      const int n = Neighbours(end, nb);
      const int first = n > 0 ? static_cast<int>(rng_.Below(static_cast<uint32_t>(n))) : 0;
      for (int k = 0; k < n; ++k) {
        const int y = nb[(first + k) % n];
        const int other = owner_[static_cast<size_t>(y)];
        if (other < 0 || other == id) {
          continue;
        }
        std::vector<int>& host = paths_[static_cast<size_t>(other)];
        const auto at = static_cast<size_t>(std::find(host.begin(), host.end(), y) - host.begin());
        // Keep host[0..at] and join the path after y; the rest of the host becomes its own path.
        for (int flip = 0; flip < 2; ++flip) {
          std::vector<int> h = host;
          size_t pos = at;
          if (flip == 1) {
            std::reverse(h.begin(), h.end());
            pos = h.size() - 1 - at;
          }
          std::vector<int> rest(h.begin() + static_cast<long>(pos) + 1, h.end());
          if (static_cast<int>(rest.size()) < options_.minLength) {
            continue;
          }
          std::vector<int> joined(h.begin(), h.begin() + static_cast<long>(pos) + 1);
          std::vector<int> moved = path;
          if (moved.front() != end) {
            std::reverse(moved.begin(), moved.end());
          }
          joined.insert(joined.end(), moved.begin(), moved.end());
          if (Bad(joined) || Bad(rest)) {
            continue;
          }
          host = std::move(joined);
          for (int idx : host) {
            owner_[static_cast<size_t>(idx)] = other;
          }
          path.clear();
          const int restId = static_cast<int>(paths_.size());
          for (int idx : rest) {
            owner_[static_cast<size_t>(idx)] = restId;
          }
          paths_.push_back(std::move(rest));
          return true;
        }
      }
      if (path.size() == 1) {
        break;
      }
    }
    return false;
  }

  // One random attach move of a random path: the number of paths stays, their ends move, so joins that were not
  // there may open up. Returns false when the budget is spent or no path found a move.
  bool Reshuffle(int& budget) {
    if (budget <= 0) {
      return false;
    }
    --budget;
    std::vector<int> live;
    for (size_t id = 0; id < paths_.size(); ++id) {
      if (!paths_[id].empty()) {
        live.push_back(static_cast<int>(id));
      }
    }
    for (int tries = 0; tries < 8 && !live.empty(); ++tries) {
      if (AttachToNeighbour(live[rng_.Below(static_cast<uint32_t>(live.size()))])) {
        return true;
      }
    }
    return false;
  }

  std::vector<int> Joined(const Join& j) const {
    std::vector<int> merged = paths_[static_cast<size_t>(j.a)];
    if (merged.back() != j.ea) {
      std::reverse(merged.begin(), merged.end());
    }
    std::vector<int> other = paths_[static_cast<size_t>(j.b)];
    if (other.front() != j.eb) {
      std::reverse(other.begin(), other.end());
    }
    merged.insert(merged.end(), other.begin(), other.end());
    return merged;
  }

  bool FixShortPaths() {
    int budget = options_.reshuffleMoves;
    for (int round = 0; round < 4 * static_cast<int>(paths_.size()) + 8; ++round) {
      int bad = -1;
      for (size_t id = 0; id < paths_.size() && bad < 0; ++id) {
        if (!paths_[id].empty() && Bad(paths_[id])) {
          bad = static_cast<int>(id);
        }
      }
      if (bad < 0) {
        return true;
      }
      if (!FixOne(bad) && !Reshuffle(budget)) {
        return false;
      }
    }
    return false;
  }

  bool ReduceTo(int maxPairs) {
    int budget = options_.reshuffleMoves;
    while (LivePaths() > maxPairs) {
      if (!MergeAnyGoodJoin(Joins(-1)) && !Reshuffle(budget)) {
        return false;
      }
    }
    return true;
  }

  // Splits long paths until there are enough; each cut must leave two good paths.
  bool RaiseTo(int minPairs) {
    while (LivePaths() < minPairs) {
      std::vector<std::pair<int, int>> cuts;  // (path, cut position)
      for (size_t id = 0; id < paths_.size(); ++id) {
        const int length = static_cast<int>(paths_[id].size());
        for (int cut = options_.minLength; cut <= length - options_.minLength; ++cut) {
          cuts.emplace_back(static_cast<int>(id), cut);
        }
      }
      bool done = false;
      while (!cuts.empty() && !done) {
        const size_t pick = rng_.Below(static_cast<uint32_t>(cuts.size()));
        const auto [id, cut] = cuts[pick];
        cuts[pick] = cuts.back();
        cuts.pop_back();
        std::vector<int>& path = paths_[static_cast<size_t>(id)];
        std::vector<int> head(path.begin(), path.begin() + cut);
        std::vector<int> tail(path.begin() + cut, path.end());
        if (Bad(head) || Bad(tail)) {
          continue;
        }
        path = std::move(head);
        const int tailId = static_cast<int>(paths_.size());
        for (int idx : tail) {
          owner_[static_cast<size_t>(idx)] = tailId;
        }
        paths_.push_back(std::move(tail));
        done = true;
      }
      if (!done) {
        return false;
      }
    }
    return true;
  }

  const Board& board_;
  const CoverOptions& options_;
  Rng& rng_;
  std::vector<int> owner_;
  mutable std::vector<int> scratch_;
  std::vector<std::vector<int>> paths_;
  int free_ = 0;
};

}  // namespace

bool BuildPathCover(const Board& board, const CoverOptions& options, Rng& rng, std::vector<Path>& out) {
  CoverBuilder builder(board, options, rng);
  return builder.Build(out);
}

bool IsTrivialPath(const Path& path, const Board& board) {
  if (path.size() < 3) {
    return true;
  }
  const CellPos& a = path.front();
  const CellPos& b = path.back();
  if (std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1) {
    return true;  // the end points sit side by side
  }
  const bool big = std::min(board.rows, board.cols) >= 7;
  if (big && path.size() == 3 && (a.row == b.row || a.col == b.col)) {
    return true;  // a three-cell straight line on a big board is found at a glance
  }
  return false;
}

}  // namespace levels
