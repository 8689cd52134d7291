#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level_io.hpp"

namespace levels {

struct ValidateOptions {
  bool checkUnique = true;  // also prove, with the solver, that the end points allow exactly one solution
  int uniqueEvery = 1;      // prove uniqueness for every n-th level only (1 = all), counted over all levels in order
  int threads = 1;
  uint64_t maxNodes = 0;  // per-level search limit for the uniqueness proof; 0 = none
};

// One level as validate read it, for the figures of `stats`.
struct CheckedLevel {
  std::string file;
  Level level;
  bool sound = false;  // no issue before the uniqueness search
  int64_t nodes = -1;  // the uniqueness search's nodes; -1 when it was not run or stopped at its limit
};

struct ValidateSummary {
  int files = 0;
  int levels = 0;
  int uniqueChecked = 0;
  std::vector<Issue> issues;           // sorted by file and line
  std::vector<std::string> fileNames;  // in the order read
  std::vector<CheckedLevel> checked;   // every level read, in file order
};

// Checks every level of the given files and folders: format, solution paths, coverage, ids unique across everything
// given, and (unless disabled) a unique solution.
ValidateSummary Validate(const std::vector<std::string>& paths, const ValidateOptions& options);

// Formats an issue as "file:line: level 'id': message".
std::string FormatIssue(const Issue& issue);

}  // namespace levels
