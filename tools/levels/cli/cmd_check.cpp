/*
 * Turns the command lines of validate and stats into one call each of levels::Validate and prints
 * what comes back. Both commands parse their options first, collect argument problems in Args, and
 * stop with status 2 before reading a level if there are any. After that, issues go to stderr and
 * the result to stdout, and the exit status depends only on whether there were issues. They differ
 * in the options they offer and in what they make of the summary.
 */
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "cli_support.hpp"
#include "commands.hpp"
#include "parallel.hpp"
#include "stats.hpp"
#include "validator.hpp"

namespace levels::cli {

namespace {

constexpr const char* kValidateUsage =
    "Usage: lumora-levels validate [options] FILES|FOLDERS...\n"
    "\n"
    "Checks every level: the id line, the JSON keys and types, the board size and cell codes, every solution path\n"
    "(orthogonal steps on open cells, distinct end points, no cell used twice), that every open cell is covered,\n"
    "that ids are unique across everything given, and that the end points allow exactly one solution.\n"
    "Folders are searched for *.levels (two lines per level) and *.level (one level) files.\n"
    "Exit status: 0 when everything passes, 1 when anything fails, 2 for bad arguments.\n"
    "\n"
    "  --no-unique        skip the uniqueness proof\n"
    "  --unique-every N   prove uniqueness for every N-th level only (the same levels every run)\n"
    "  --max-nodes N      per-level limit for the uniqueness search (default: none)\n"
    "  -j N               threads (default: all cores)\n";

constexpr const char* kStatsUsage =
    "Usage: lumora-levels stats [options] FILES|FOLDERS...\n"
    "\n"
    "Per pack file: level count, sizes, shaped boards, pairs and difficulty (min / median / max), and the search\n"
    "nodes of the uniqueness proof that the difficulty score comes from. The levels are checked as validate checks\n"
    "them: the figures cover the levels that pass, and any problem is printed as validate prints it.\n"
    "Exit status: 0 when every level passes, 1 when any fails, 2 for bad arguments.\n"
    "\n"
    "  --markdown     print a markdown table\n"
    "  --max-nodes N  per-level limit for the uniqueness search (default: none)\n"
    "  -j N           threads (default: all cores)\n";

}  // namespace

int Validate(const std::vector<std::string>& argv) {
  // Flags come first, then the options that take a value. An option has to be listed here as well
  // as read below.
  Args args(argv, {"--help", "--no-unique"}, {"--unique-every", "--max-nodes", "-j"});
  if (args.Has("--help")) {
    std::fputs(kValidateUsage, stdout);
    return 0;
  }
  ValidateOptions options;
  options.checkUnique = !args.Has("--no-unique");
  options.uniqueEvery = static_cast<int>(args.Int("--unique-every", 1, 1000000).value_or(1));
  // The option itself starts at 1; 0 is what the search gets when it is left out, meaning no
  // limit.
  options.maxNodes = static_cast<uint64_t>(args.Int("--max-nodes", 1, INT64_MAX).value_or(0));
  options.threads = static_cast<int>(args.Int("-j", 1, 1024).value_or(DefaultThreads()));
  // Added to Args instead of printed at once, so ArgumentErrors shows it together with the other
  // problems, above a single usage text.
  if (args.Positional().empty()) {
    args.AddError("give at least one file or folder");
  }
  if (ArgumentErrors(args, kValidateUsage)) {
    return 2;
  }
  // A steady clock cannot jump when the system time is changed. The time covers the whole Validate
  // call.
  const auto start = std::chrono::steady_clock::now();
  const ValidateSummary summary = levels::Validate(args.Positional(), options);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const Issue& issue : summary.issues) {
    std::fprintf(stderr, "%s\n", FormatIssue(issue).c_str());
  }
  // The temporary string behind c_str() lives until the whole printf call has ended, so the
  // pointer stays valid while it prints.
  std::printf("validated %d levels in %d files (uniqueness proven for %d) in %.2f s: %s\n", summary.levels,
              summary.files, summary.uniqueChecked, seconds,
              summary.issues.empty() ? "all good" : (std::to_string(summary.issues.size()) + " problems").c_str());
  return summary.issues.empty() ? 0 : 1;
}

int Stats(const std::vector<std::string>& argv) {
  Args args(argv, {"--help", "--markdown"}, {"-j", "--max-nodes"});
  if (args.Has("--help")) {
    std::fputs(kStatsUsage, stdout);
    return 0;
  }
  // Only threads and the node limit are set; the uniqueness settings keep their defaults, as stats
  // has no options for them.
  ValidateOptions options;
  options.threads = static_cast<int>(args.Int("-j", 1, 1024).value_or(DefaultThreads()));
  options.maxNodes = static_cast<uint64_t>(args.Int("--max-nodes", 1, INT64_MAX).value_or(0));
  if (args.Positional().empty()) {
    args.AddError("give at least one file or folder");
  }
  if (ArgumentErrors(args, kStatsUsage)) {
    return 2;
  }
  // The figures come from validate's own reading and search, so a file validate refuses is refused here in the
  // same words.
  const ValidateSummary summary = levels::Validate(args.Positional(), options);
  // The table is printed even when some levels fail, and it alone goes to stdout, so redirected
  // output stays free of issue lines.
  std::fputs(FormatStats(ComputeStats(summary), args.Has("--markdown")).c_str(), stdout);
  for (const Issue& issue : summary.issues) {
    std::fprintf(stderr, "%s\n", FormatIssue(issue).c_str());
  }
  return summary.issues.empty() ? 0 : 1;
}

}  // namespace levels::cli
