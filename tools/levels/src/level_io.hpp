#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "level.hpp"

namespace levels {

// One level's text as found in a file: the id line and what follows it, with where it starts.
struct LevelText {
  std::string file;
  int line = 0;  // 1-based line of the id line
  std::string text;
};

// A problem found while reading or checking a level; line 0 means the file as a whole.
struct Issue {
  std::string file;
  int line = 0;
  std::string id;
  std::string message;
};

// The two-line form the game reads: the id, a line feed, then the JSON object on one line (no trailing line feed).
std::string FormatLevel(const Level& level);

// Reads a level file. A ".levels" file holds levels one after another, each exactly two lines (id, JSON); any other
// file holds one level whose JSON may span several lines. Problems with the file itself go to `issues`.
std::vector<LevelText> ReadLevelFile(const std::string& path, std::vector<Issue>& issues);

// Expands folders (recursively, files ending in ".levels" or ".level", sorted by path) and keeps plain files as given.
std::vector<std::string> CollectLevelFiles(const std::vector<std::string>& paths, std::vector<Issue>& issues);

// Strict parse: the id line, the JSON keys and their types, the board size and cell codes, and the shape of each
// solution entry. Returns false (with at least one issue) when the level cannot be used. `out.id` is set whenever the
// id line could be read, even if the rest fails.
bool ParseLevel(const LevelText& source, Level& out, std::vector<Issue>& issues);

// The rules a shipped solution must follow: positions on the board, on open cells, orthogonal steps, distinct end
// points, no cell used twice, every open cell covered. Each broken rule adds one issue.
void CheckSolution(const Level& level, const LevelText& source, std::vector<Issue>& issues);

// Why `id` cannot be a shipped level's id, or empty when it can: the game's rule (non-empty printable ASCII without
// '"' or '\\', since the save file writes ids as they are) and no white space.
std::string IdProblem(std::string_view id);

// Board sides a level file may use.
inline constexpr int kMinFileSide = 2;

}  // namespace levels
