#include "clause_search.hpp"

#include <array>
#include <bit>
#include <cstdint>

#include <cadical.hpp>

namespace levels {

namespace {

// Counts the clauses the solver learns: one per conflict, the effort of the search.
class ConflictCounter : public CaDiCaL::Learner {
 public:
  bool learning(int /*size*/) override {
    ++count;
    return false;  // the literals themselves are not wanted
  }
  void learn(int /*lit*/) override {}
  uint64_t count = 0;
};

class ClauseSearch {
 public:
  ClauseSearch(const Board& board, const std::vector<EndPoints>& ends, const SolveOptions& options, SolveResult& result)
      : board_(board), ends_(ends), options_(options), result_(result), pairs_(static_cast<int>(ends.size())) {
    cellOf_.assign(board.cells.size(), -1);
    for (int r = 0; r < board.rows; ++r) {
      for (int c = 0; c < board.cols; ++c) {
        if (board.At(r, c) == kOpen) {
          cellOf_[static_cast<size_t>(r * board.cols + c)] = static_cast<int>(cells_.size());
          cells_.push_back(CellPos{r, c});
        }
      }
    }
    endColour_.assign(cells_.size(), -1);
    for (int p = 0; p < pairs_; ++p) {
      endColour_[static_cast<size_t>(CellOf(ends[static_cast<size_t>(p)].first))] = p;
      endColour_[static_cast<size_t>(CellOf(ends[static_cast<size_t>(p)].second))] = p;
    }
    incident_.assign(cells_.size(), {-1, -1, -1, -1});
    for (size_t v = 0; v < cells_.size(); ++v) {
      const CellPos at = cells_[v];
      for (const CellPos next : {CellPos{at.row, at.col + 1}, CellPos{at.row + 1, at.col}}) {
        if (board.IsOpen(next.row, next.col)) {
          AddEdge(static_cast<int>(v), CellOf(next));
        }
      }
    }
  }

  void Run() {
    solver_.set("quiet", 1);
    // Most of the generator's searches end in a proof that no other solution exists: tuned for those.
    solver_.configure("unsat");
    solver_.connect_learner(&conflicts_);
    for (size_t e = 0; e < edges_.size(); ++e) {
      solver_.freeze(EdgeVar(static_cast<int>(e)));  // later clauses (loops, solutions found) name the edges
    }
    AddRules();
    if (options_.known != nullptr && StartFromKnown(*options_.known)) {
      result_.nodes = Effort();
      return;
    }
    for (;;) {
      if (options_.maxNodes != 0) {
        const uint64_t used = Effort();
        if (used >= options_.maxNodes) {
          Abort();
          return;
        }
        const uint64_t left = options_.maxNodes - used;
        solver_.limit("conflicts", left > INT32_MAX ? INT32_MAX : static_cast<int>(left));
      }
      ++models_;
      const int status = solver_.solve();
      if (status == 0) {
        Abort();
        return;
      }
      if (status == 20) {
        result_.exhausted = true;
        break;
      }
      ReadModel();
      if (!ExcludeLoops() && RecordAndExclude()) {
        break;  // capped
      }
    }
    result_.nodes = Effort();
  }

 private:
  struct Edge {
    int a;
    int b;
  };

  int CellOf(const CellPos& p) const { return cellOf_[static_cast<size_t>(p.row * board_.cols + p.col)]; }
  int EdgeVar(int e) const { return e + 1; }
  int ColourVar(int cell, int colour) const { return static_cast<int>(edges_.size()) + cell * pairs_ + colour + 1; }
  uint64_t Effort() const { return conflicts_.count + models_; }

  void AddEdge(int a, int b) {
    const int e = static_cast<int>(edges_.size());
    edges_.push_back(Edge{a, b});
    for (int v : {a, b}) {
      for (int& slot : incident_[static_cast<size_t>(v)]) {
        if (slot < 0) {
          slot = e;
          break;
        }
      }
    }
  }

  void Clause(std::initializer_list<int> lits) {
    for (int lit : lits) {
      solver_.add(lit);
    }
    solver_.add(0);
  }

  // Exactly `want` of the cell's edges are on: no want + 1 of them all on, no n - want + 1 of them all off (a cell
  // has at most four edges, so the subsets are few).
  void Degree(int cell, int want) {
    std::array<int, 4> lits{};
    int n = 0;
    for (int e : incident_[static_cast<size_t>(cell)]) {
      if (e >= 0) {
        lits[static_cast<size_t>(n++)] = EdgeVar(e);
      }
    }
    if (n < want) {
      solver_.add(0);  // too few neighbours: no solution
      return;
    }
    for (unsigned mask = 1; mask < (1U << n); ++mask) {
      const int size = std::popcount(mask);
      for (const int sign : {-1, 1}) {
        if (size != (sign < 0 ? want + 1 : n - want + 1)) {
          continue;
        }
        for (int i = 0; i < n; ++i) {
          if (((mask >> i) & 1U) != 0) {
            solver_.add(sign * lits[static_cast<size_t>(i)]);
          }
        }
        solver_.add(0);
      }
    }
  }

  // At most one colour per cell, pairwise: more clauses than a counter, but the proofs come about twice as fast.
  void AtMostOneColour(int cell) {
    for (int a = 0; a < pairs_; ++a) {
      for (int b = a + 1; b < pairs_; ++b) {
        Clause({-ColourVar(cell, a), -ColourVar(cell, b)});
      }
    }
  }

  void AddRules() {
    for (size_t v = 0; v < cells_.size(); ++v) {
      const int cell = static_cast<int>(v);
      const int own = endColour_[v];
      if (own >= 0) {
        for (int c = 0; c < pairs_; ++c) {
          Clause({c == own ? ColourVar(cell, c) : -ColourVar(cell, c)});
        }
        Degree(cell, 1);
        continue;
      }
      for (int c = 0; c < pairs_; ++c) {
        solver_.add(ColourVar(cell, c));
      }
      solver_.add(0);
      AtMostOneColour(cell);
      Degree(cell, 2);
    }
    for (size_t e = 0; e < edges_.size(); ++e) {
      const Edge& edge = edges_[e];
      const int on = EdgeVar(static_cast<int>(e));
      for (int c = 0; c < pairs_; ++c) {
        Clause({-on, -ColourVar(edge.a, c), ColourVar(edge.b, c)});
        Clause({-on, -ColourVar(edge.b, c), ColourVar(edge.a, c)});
      }
    }
    // Four edges around a square of four cells would close a loop that no end point can reach: never all on.
    // Implied by the loop check, but saves the solver from finding each such loop one model at a time.
    for (size_t v = 0; v < cells_.size(); ++v) {
      const int right = EdgeTo(static_cast<int>(v), 0, 1);
      const int down = EdgeTo(static_cast<int>(v), 1, 0);
      if (right < 0 || down < 0) {
        continue;
      }
      const int diagonal = CellOf(CellPos{cells_[v].row + 1, cells_[v].col + 1});
      if (diagonal < 0) {
        continue;
      }
      const int across = EdgeTo(edges_[static_cast<size_t>(down)].b, 0, 1);
      const int side = EdgeTo(edges_[static_cast<size_t>(right)].b, 1, 0);
      if (across >= 0 && side >= 0) {
        Clause({-EdgeVar(right), -EdgeVar(down), -EdgeVar(across), -EdgeVar(side)});
      }
    }
  }

  // The edge from `cell` to its neighbour (dr, dc) with dr, dc >= 0, or -1.
  int EdgeTo(int cell, int dr, int dc) const {
    const CellPos at = cells_[static_cast<size_t>(cell)];
    if (!board_.IsOpen(at.row + dr, at.col + dc)) {
      return -1;
    }
    const int other = CellOf(CellPos{at.row + dr, at.col + dc});
    for (int e : incident_[static_cast<size_t>(cell)]) {
      if (e >= 0 && edges_[static_cast<size_t>(e)].a == cell && edges_[static_cast<size_t>(e)].b == other) {
        return e;
      }
    }
    return -1;
  }

  // The model's edges, read before any clause is added (which ends the model).
  void ReadModel() {
    on_.resize(edges_.size());
    for (size_t e = 0; e < edges_.size(); ++e) {
      on_[e] = solver_.val(EdgeVar(static_cast<int>(e))) > 0 ? 1 : 0;
    }
  }
  bool On(int e) const { return on_[static_cast<size_t>(e)] != 0; }

  // The next cell along the path through `cell`, not `from`; -1 at an end point.
  int Next(int cell, int from) const {
    for (int e : incident_[static_cast<size_t>(cell)]) {
      if (e >= 0 && On(e)) {
        const Edge& edge = edges_[static_cast<size_t>(e)];
        const int other = edge.a == cell ? edge.b : edge.a;
        if (other != from) {
          return other;
        }
      }
    }
    return -1;
  }

  // Walks every path of the model from its first end point. Cells left over lie on loops: for each loop, a clause
  // that one of the edges leaving its cells is on (every cell is covered by a path between end points, and no end
  // point is on the loop). Returns whether the model had loops.
  bool ExcludeLoops() {
    std::vector<char> seen(cells_.size(), 0);
    paths_.assign(static_cast<size_t>(pairs_), {});
    for (int p = 0; p < pairs_; ++p) {
      int from = -1;
      for (int at = CellOf(ends_[static_cast<size_t>(p)].first); at >= 0;) {
        seen[static_cast<size_t>(at)] = 1;
        paths_[static_cast<size_t>(p)].push_back(cells_[static_cast<size_t>(at)]);
        const int next = Next(at, from);
        from = at;
        at = next;
      }
    }
    bool loops = false;
    std::vector<char> inLoop(cells_.size(), 0);
    for (size_t start = 0; start < cells_.size(); ++start) {
      if (seen[start] != 0) {
        continue;
      }
      std::vector<int> loop;
      int from = -1;
      for (int at = static_cast<int>(start); at >= 0 && seen[static_cast<size_t>(at)] == 0;) {
        seen[static_cast<size_t>(at)] = 1;
        inLoop[static_cast<size_t>(at)] = 1;
        loop.push_back(at);
        const int next = Next(at, from);
        from = at;
        at = next;
      }
      for (int cell : loop) {
        for (int e : incident_[static_cast<size_t>(cell)]) {
          if (e >= 0) {
            const Edge& edge = edges_[static_cast<size_t>(e)];
            if (inLoop[static_cast<size_t>(edge.a == cell ? edge.b : edge.a)] == 0) {
              solver_.add(EdgeVar(e));
            }
          }
        }
      }
      solver_.add(0);
      for (int cell : loop) {
        inLoop[static_cast<size_t>(cell)] = 0;
      }
      loops = true;
    }
    return loops;
  }

  // Keeps the model's paths (walked by ExcludeLoops) as a solution and excludes its edges from later models: two
  // solutions have as many edges each, so another one leaves out at least one of these. Returns true at the cap.
  bool RecordAndExclude() {
    for (size_t e = 0; e < edges_.size(); ++e) {
      if (On(static_cast<int>(e))) {
        solver_.add(-EdgeVar(static_cast<int>(e)));
      }
    }
    solver_.add(0);
    result_.found.push_back(paths_);
    if (++result_.solutions >= options_.maxSolutions) {
      result_.capped = true;
      return true;
    }
    return false;
  }

  // The edges of `paths` if they are a solution of this board, else empty.
  std::vector<int> EdgesOf(const std::vector<Path>& paths) const {
    if (static_cast<int>(paths.size()) != pairs_) {
      return {};
    }
    std::vector<char> covered(cells_.size(), 0);
    std::vector<int> edges;
    for (size_t p = 0; p < paths.size(); ++p) {
      const Path& path = paths[p];
      if (path.size() < 2 || path.front() != ends_[p].first || path.back() != ends_[p].second) {
        return {};
      }
      for (size_t i = 0; i < path.size(); ++i) {
        if (!board_.IsOpen(path[i].row, path[i].col) || covered[static_cast<size_t>(CellOf(path[i]))] != 0) {
          return {};
        }
        covered[static_cast<size_t>(CellOf(path[i]))] = 1;
        if (i > 0) {
          const int e = EdgeBetween(CellOf(path[i - 1]), CellOf(path[i]));
          if (e < 0) {
            return {};
          }
          edges.push_back(e);
        }
      }
    }
    for (char c : covered) {
      if (c == 0) {
        return {};
      }
    }
    return edges;
  }

  int EdgeBetween(int a, int b) const {
    for (int e : incident_[static_cast<size_t>(a)]) {
      if (e >= 0 && (edges_[static_cast<size_t>(e)].a == b || edges_[static_cast<size_t>(e)].b == b)) {
        return e;
      }
    }
    return -1;
  }

  // Counts the known solution, excludes it and steers the search to its neighbourhood, where another solution
  // differs from it in a small area if it exists. Returns true when that already reaches the cap.
  bool StartFromKnown(const std::vector<Path>& known) {
    const std::vector<int> edges = EdgesOf(known);
    if (edges.empty() && !cells_.empty()) {
      return false;
    }
    std::vector<char> on(edges_.size(), 0);
    for (int e : edges) {
      on[static_cast<size_t>(e)] = 1;
      solver_.add(-EdgeVar(e));
    }
    solver_.add(0);
    for (size_t e = 0; e < edges_.size(); ++e) {
      solver_.phase(on[e] != 0 ? EdgeVar(static_cast<int>(e)) : -EdgeVar(static_cast<int>(e)));
    }
    for (size_t p = 0; p < known.size(); ++p) {
      for (const CellPos& cell : known[p]) {
        solver_.phase(ColourVar(CellOf(cell), static_cast<int>(p)));
      }
    }
    result_.found.push_back(known);
    if (++result_.solutions >= options_.maxSolutions) {
      result_.capped = true;
      return true;
    }
    return false;
  }

  void Abort() {
    result_.aborted = true;
    result_.nodes = Effort();
  }

  const Board& board_;
  const std::vector<EndPoints>& ends_;
  const SolveOptions& options_;
  SolveResult& result_;
  int pairs_;
  std::vector<int> cellOf_;  // board index -> open cell number, or -1
  std::vector<CellPos> cells_;
  std::vector<int> endColour_;
  std::vector<std::array<int, 4>> incident_;
  std::vector<Edge> edges_;
  std::vector<Path> paths_;
  std::vector<char> on_;
  uint64_t models_ = 0;
  ConflictCounter conflicts_;
  CaDiCaL::Solver solver_;
};

}  // namespace

SolveResult SolveByClauses(const Board& board, const std::vector<EndPoints>& ends, const SolveOptions& options) {
  SolveResult result;
  ClauseSearch search(board, ends, options, result);
  search.Run();
  return result;
}

}  // namespace levels
