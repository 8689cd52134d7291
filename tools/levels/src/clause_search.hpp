#pragma once

#include <vector>

#include "level.hpp"
#include "solver.hpp"

namespace levels {

// The exact search as a satisfiability problem, for boards where growing paths cell by cell explodes. Every edge
// between open cells is a variable (on: a path runs along it), every cell has one colour per pair; end points take
// one edge, other cells two, and an edge that is on joins cells of one colour. Those rules alone also allow loops
// that touch no end point, so each model is checked: a loop found adds the clause that some path must enter its
// cells from outside, and the search goes on. A solution is recorded and then excluded by a clause, until the
// clauses admit no model (the count is exact) or `maxSolutions` are found. `nodes` counts the solver's conflicts
// plus one per model looked at; `maxNodes` bounds them.
//
// The input has been checked by Solve.
SolveResult SolveByClauses(const Board& board, const std::vector<EndPoints>& ends, const SolveOptions& options);

}  // namespace levels
