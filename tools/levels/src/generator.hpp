#pragma once

#include <cstdint>
#include <string>

#include "level.hpp"

namespace levels {

// Version 1 is the generator the shipped levels were made with: covers that give up when no join is left, uniqueness
// by the path-growing search (whose node count orders the packs). Version 2 moves path ends about until the cover
// has its pair count, and proves uniqueness by the clause search, told the cover it already has: many times faster
// on big boards. The same seed gives other levels in each; recipes name the version they were built with.
inline constexpr int kGeneratorVersion = 2;

struct GenerateParams {
  Board shape;  // size and fixed cell codes (blocks, blanks); paths cover its open cells
  int minPairs = 4;
  int maxPairs = 6;
  int randomBlocks = 0;             // blocks scattered over open cells, fresh for every attempt
  bool allowTrivial = false;        // keep pairs whose path is found at a glance (end points side by side, ...)
  int maxAttempts = 4000;           // covers tried before giving up
  uint64_t maxNodes = 20000;        // a uniqueness search needing more than this is dropped: keeps levels fair and fast
  int version = kGeneratorVersion;  // 1 or 2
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
