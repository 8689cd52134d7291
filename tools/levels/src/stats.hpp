#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level_io.hpp"
#include "validator.hpp"

namespace levels {

struct Spread {
  long long min = 0;
  long long median = 0;
  long long max = 0;
};

struct PackStats {
  std::string file;
  int levels = 0;
  std::vector<std::pair<std::string, int>> sizes;  // "9x5" and its count, in order of first appearance
  int shaped = 0;                                  // levels with blocks or blank cells
  Spread pairs;
  Spread difficulty;
  Spread nodes;
};

// Summarises each file validate read (one pack per file), from the levels that passed it: difficulty is the score the
// generator gives, recomputed from validate's uniqueness search from the end points. Validate with uniqueness checked
// on every level (the default options) for the figures to cover every sound level.
std::vector<PackStats> ComputeStats(const ValidateSummary& summary);

// A plain aligned table, or a markdown table; a total row closes both.
std::string FormatStats(const std::vector<PackStats>& stats, bool markdown);

}  // namespace levels
