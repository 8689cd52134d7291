#pragma once

#include <cstdint>
#include <string>

#include "level.hpp"

namespace levels {

struct GenerateParams {
  Board shape;  // size and fixed cell codes (blocks, blanks); paths cover its open cells
  int minPairs = 4;
  int maxPairs = 6;
  int randomBlocks = 0;       // blocks scattered over open cells, fresh for every attempt
  bool allowTrivial = false;  // keep pairs whose path is found at a glance (end points side by side, ...)
  int maxAttempts = 4000;     // covers tried before giving up
  uint64_t maxNodes = 20000;  // a uniqueness search needing more than this is dropped: keeps levels fair and fast
};

struct GenerateResult {
  bool ok = false;
  std::string error;
  Level level;         // id left empty; lines in normalised order
  uint64_t nodes = 0;  // effort of the uniqueness search from the end points
  int attempts = 0;    // covers built before this one was accepted
};

// Makes one level with exactly one solution that covers every open cell. The same params and seed give the same level.
GenerateResult Generate(const GenerateParams& params, uint64_t seed);

// A score for ordering levels: grows with the search effort and with the board's open cells.
int DifficultyScore(uint64_t nodes, int openCells, int pairs);

}  // namespace levels
