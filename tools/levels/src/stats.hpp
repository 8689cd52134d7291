#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level_io.hpp"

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

// Reads every level of the given files and folders and summarises each file (one pack per file). Difficulty is the
// score the generator gives, recomputed from a uniqueness search from the end points.
std::vector<PackStats> ComputeStats(const std::vector<std::string>& paths, int threads, std::vector<Issue>& issues);

// A plain aligned table, or a markdown table; a total row closes both.
std::string FormatStats(const std::vector<PackStats>& stats, bool markdown);

}  // namespace levels
