/*
 * Checks level files in stages and gathers every complaint as an Issue instead of stopping at the
 * first. Validate reads all texts, then runs each through the board's own check, the parser, the
 * duplicate id check and the solution check; a level with no new issue counts as sound. Sound
 * levels may then be solved in parallel to prove that their solution is unique. The vectors texts,
 * parsed, sound and summary.checked share one index per level, which ties the stages together.
 */
#include "validator.hpp"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "board/level_validator.hpp"
#include "parallel.hpp"
#include "solver.hpp"

namespace levels {

std::string FormatIssue(const Issue& issue) {
  std::string where = issue.line > 0 ? fmt::format("{}:{}", issue.file, issue.line) : issue.file;
  if (!issue.id.empty()) {
    return fmt::format("{}: level '{}': {}", where, issue.id, issue.message);
  }
  return fmt::format("{}: {}", where, issue.message);
}

ValidateSummary Validate(const std::vector<std::string>& paths, const ValidateOptions& options) {
  ValidateSummary summary;
  const std::vector<std::string> files = CollectLevelFiles(paths, summary.issues);
  summary.files = static_cast<int>(files.size());
  summary.fileNames = files;
  std::vector<LevelText> texts;
  for (const std::string& file : files) {
    std::vector<LevelText> found = ReadLevelFile(file, summary.issues);
    if (found.empty()) {
      summary.issues.push_back(Issue{file, 0, {}, "the file holds no level"});
    }
    texts.insert(texts.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  }
  summary.levels = static_cast<int>(texts.size());

  std::vector<Level> parsed(texts.size());
  std::vector<char> sound(texts.size(), 0);
  std::unordered_map<std::string, size_t> firstById;
  for (size_t i = 0; i < texts.size(); ++i) {
    // Soundness is judged by whether the issue list grew since this point, so any issue added for
    // the level below makes it unsound, even when parsing succeeded.
    const size_t before = summary.issues.size();
    // First what the game itself refuses to put on the board; the content rules below only for what passes.
    const Korb::Pintara::LevelCheck playable = Korb::Pintara::ValidateLevelText(texts[i].text);
    bool ok = false;
    if (playable.ok) {
      ok = ParseLevel(texts[i], parsed[i], summary.issues);
    } else {
      std::vector<Issue> ignored;  // the board's reason is the one to give; the id still counts for duplicates
      ParseLevel(texts[i], parsed[i], ignored);
      summary.issues.push_back(Issue{texts[i].file, texts[i].line + playable.line - 1, parsed[i].id, playable.reason});
    }
    if (!parsed[i].id.empty()) {
      // emplace keeps the existing entry, so every later duplicate points back to the first use,
      // and only the later levels become unsound.
      const auto [it, inserted] = firstById.emplace(parsed[i].id, i);
      if (!inserted) {
        const LevelText& first = texts[it->second];
        summary.issues.push_back(Issue{texts[i].file, texts[i].line, parsed[i].id,
                                       fmt::format("duplicate id, first used at {}:{}", first.file, first.line)});
      }
    }
    if (ok) {
      CheckSolution(parsed[i], texts[i], summary.issues);
    }
    sound[i] = ok && summary.issues.size() == before ? 1 : 0;
  }
  summary.checked.reserve(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) summary.checked.push_back({texts[i].file, parsed[i], sound[i] != 0, -1});

  if (options.checkUnique) {
    std::vector<size_t> chosen;
    // A step below 1 is raised to 1, since a step of 0 would never end the loop. The step counts
    // all levels: with 3, indexes 0, 3, 6 are considered, and an unsound one is skipped, not
    // replaced by its neighbour.
    const size_t every = static_cast<size_t>(std::max(1, options.uniqueEvery));
    for (size_t i = 0; i < texts.size(); i += every) {
      if (sound[i] != 0) {
        chosen.push_back(i);
      }
    }
    summary.uniqueChecked = static_cast<int>(chosen.size());
    std::vector<std::string> verdicts(chosen.size());
    std::vector<int64_t> nodes(chosen.size(), -1);
    // Each task writes only its own slot k of verdicts and nodes, and the shared issue list is
    // filled after the loop, so no lock is needed and the order of issues does not depend on the
    // threads.
    ParallelFor(chosen.size(), options.threads, [&](size_t k) {
      const Level& level = parsed[chosen[k]];
      SolveOptions solve;
      solve.maxSolutions = 2;
      solve.maxNodes = options.maxNodes;
      const SolveResult result = Solve(level.board, level.Ends(), solve);
      if (result.error.empty() && !result.aborted) nodes[k] = static_cast<int64_t>(result.nodes);
      if (!result.error.empty()) {
        verdicts[k] = fmt::format("the solver cannot read it: {}", result.error);
      } else if (result.aborted) {
        verdicts[k] = fmt::format("uniqueness not proven: the search stopped after {} nodes", options.maxNodes);
      } else if (result.solutions == 0) {
        verdicts[k] = "the solver finds no solution from the end points, yet the stored one checks out (solver fault)";
      } else if (result.solutions > 1) {
        // Name the first line whose path differs from the stored solution, to point at the ambiguous area.
        const std::vector<Path>& other = result.found[0] != level.lines ? result.found[0] : result.found[1];
        size_t line = 0;
        while (line < other.size() && other[line] == level.lines[line]) {
          ++line;
        }
        verdicts[k] =
            fmt::format("2 or more solutions from the end points (another solution routes line {} differently)", line);
      }
    });
    for (size_t k = 0; k < chosen.size(); ++k) {
      summary.checked[chosen[k]].nodes = nodes[k];
      if (!verdicts[k].empty()) {
        const LevelText& text = texts[chosen[k]];
        summary.issues.push_back(Issue{text.file, text.line, parsed[chosen[k]].id, verdicts[k]});
      }
    }
  }
  // Stable, so issues on the same line stay in the order in which the stages added them.
  std::stable_sort(summary.issues.begin(), summary.issues.end(),
                   [](const Issue& a, const Issue& b) { return a.file != b.file ? a.file < b.file : a.line < b.line; });
  return summary;
}

}  // namespace levels
