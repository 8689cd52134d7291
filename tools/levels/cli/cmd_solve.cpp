/*
 * Solves level files from the command line and reports one verdict per level. Files are collected,
 * split into level texts, parsed and solved one after another, with the board and the end points
 * handed to levels::Solve. Problems with files and levels gather in one issue list that is printed
 * after the loop, so a bad file does not stop the rest. Each solver result also raises one of
 * three counters, and these, with the issue list, decide the exit status.
 */
#include <chrono>
#include <cstdint>
#include <cstdio>

#include <fmt/format.h>

#include "cli_support.hpp"
#include "commands.hpp"
#include "level_io.hpp"
#include "solver.hpp"
#include "validator.hpp"

namespace levels::cli {

namespace {

// Every shipped level is proven within 300 nodes (the clause search's conflicts and models); a
// hundred thousand answers any level a designer means to ship and stops, in about two seconds here, a
// search that could run for hours. Its conflicts grow dearer as it learns: a million take a minute.
constexpr int64_t kDefaultMaxNodes = 100'000;

constexpr const char* kUsage =
    "Usage: lumora-levels solve [options] FILE...\n"
    "\n"
    "Solves each level from its end points alone; the stored solution is ignored. Without --count the search stops\n"
    "at the first solution; with it the search goes on until a second solution is found or none can exist, and\n"
    "reports 0, 1 (unique) or \"2 or more\". A search that reaches its node limit reports \"unknown\".\n"
    "Exit status: 0 when every level has an answer and a solution, 1 for a file that cannot be read or a level\n"
    "without a solution, 3 when a search stopped at its limit (and nothing was worse), 2 for bad arguments.\n"
    "\n"
    "  --count        prove uniqueness (search for a second solution)\n"
    "  --id ID        only the level with this id\n"
    "  --max-nodes N  give up after N search nodes (default 100000; 0: no limit)\n"
    "  --print        draw the first solution found (letters per pair, capitals at end points)\n";

// Fills a row by row copy of the board, then writes the paths over it. A cell's index is row *
// cols + col: on a board 5 wide, row 2, column 3 is 13. Paths must lie on the board, as the index
// is not checked.
void Draw(const Board& board, const std::vector<Path>& paths) {
  std::vector<char> grid(board.cells.size());
  for (size_t i = 0; i < grid.size(); ++i) {
    grid[i] = board.cells[i] == kBlock ? '#' : board.cells[i] == kBlank ? ' ' : '.';
  }
  for (size_t p = 0; p < paths.size(); ++p) {
    for (size_t i = 0; i < paths[p].size(); ++i) {
      const bool end = i == 0 || i + 1 == paths[p].size();
      // Letters repeat after 26 pairs, so the 27th is drawn as A and a again.
      const char letter = static_cast<char>((end ? 'A' : 'a') + static_cast<int>(p % 26));
      grid[static_cast<size_t>(paths[p][i].row * board.cols + paths[p][i].col)] = letter;
    }
  }
  for (int r = 0; r < board.rows; ++r) {
    // The grid has no terminating null, so the precision tells printf to stop after one row.
    std::printf("  %.*s\n", board.cols, grid.data() + r * board.cols);
  }
}

}  // namespace

int Solve(const std::vector<std::string>& argv) {
  Args args(argv, {"--help", "--count", "--print"}, {"--id", "--max-nodes"});
  if (args.Has("--help")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  SolveOptions options;
  // Two solutions are enough to disprove uniqueness, so --count never asks for more.
  options.maxSolutions = args.Has("--count") ? 2 : 1;
  // 0 is accepted here because it means no limit. The limit holds for each level on its own, not
  // for the run.
  options.maxNodes = static_cast<uint64_t>(args.Int("--max-nodes", 0, INT64_MAX).value_or(kDefaultMaxNodes));
  if (args.Positional().empty()) {
    args.AddError("give at least one level file");
  }
  if (ArgumentErrors(args, kUsage)) {
    return 2;
  }
  const std::optional<std::string> only = args.Value("--id");
  std::vector<Issue> issues;
  int solved = 0;
  int unsolved = 0;
  int unknown = 0;
  for (const std::string& file : CollectLevelFiles(args.Positional(), issues)) {
    for (const LevelText& text : ReadLevelFile(file, issues)) {
      Level level;
      // The id is known only after parsing, so a broken level adds its issue, and with it exit
      // status 1, even when --id asks for another one.
      if (!ParseLevel(text, level, issues) || (only && level.id != *only)) {
        continue;
      }
      const auto start = std::chrono::steady_clock::now();
      const SolveResult result = levels::Solve(level.board, level.Ends(), options);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      std::string verdict;
      // The order of these tests matters. An aborted search must be caught before the test for 0
      // solutions, because finding none before the limit does not show that none exists.
      if (!result.error.empty()) {
        verdict = "cannot solve: " + result.error;
      } else if (result.aborted) {
        verdict = result.solutions == 0
                      ? fmt::format("unknown (the search stopped at its limit of {} nodes)", options.maxNodes)
                      : fmt::format("unknown whether unique ({} found; the search stopped at its limit of {} nodes)",
                                    result.solutions, options.maxNodes);
      } else if (result.solutions == 0) {
        verdict = "0 solutions";
      } else if (!result.capped) {
        // Without the cap the search ran to its end, so the count is exact and 1 means unique. In
        // the branches below it stopped at maxSolutions, so the count is only a lower bound.
        verdict = result.solutions == 1 ? "1 solution (unique)" : fmt::format("{} solutions", result.solutions);
      } else if (options.maxSolutions == 1) {
        verdict = "solved (1 found; --count proves uniqueness)";
      } else {
        verdict = fmt::format("{} or more solutions", result.solutions);
      }
      std::printf("%s: %dx%d, %zu pairs: %s; %llu nodes, %llu forced moves, %.2f ms\n", level.id.c_str(),
                  level.board.rows, level.board.cols, level.lines.size(), verdict.c_str(),
                  static_cast<unsigned long long>(result.nodes), static_cast<unsigned long long>(result.forcedMoves),
                  ms);
      if (args.Has("--print") && !result.found.empty()) {
        Draw(level.board, result.found[0]);
      }
      // An aborted search counts as unknown even if it found a solution: with --count the question
      // was whether there is a second. A result with an error, no abort and no solution counts as
      // unsolved.
      if (result.aborted) {
        ++unknown;
      } else {
        (result.solutions > 0 ? solved : unsolved) += 1;
      }
    }
  }
  for (const Issue& issue : issues) {
    std::fprintf(stderr, "%s\n", FormatIssue(issue).c_str());
  }
  // No level reached the solver: none was found, none parsed, or none matched --id.
  if (solved + unsolved + unknown == 0) {
    std::fprintf(stderr, "no level found%s\n", only ? fmt::format(" with id {}", *only).c_str() : "");
    return 1;
  }
  // The worst outcome decides: an issue or an unsolved level gives 1 even when another search
  // stopped at its limit, and 3 is left for runs where that was all that went wrong.
  if (!issues.empty() || unsolved > 0) return 1;
  return unknown > 0 ? 3 : 0;
}

}  // namespace levels::cli
