/*
 * Builds a batch of levels from command line options and writes them as one text. The options fill
 * a GenerateParams that serves as a template; worker threads copy it, generate one level each time
 * and store it in the slot of its index. A single thread then orders the slots, numbers the levels
 * that succeeded and formats them, so the text does not depend on which worker finished first.
 * Argument problems are collected and reported together before any generation starts. Progress
 * lines go to stderr, which leaves stdout for the levels.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include <fmt/format.h>

#include "base/file/atomic_file.hpp"
#include "board_shape.hpp"
#include "cli_support.hpp"
#include "commands.hpp"
#include "generator.hpp"
#include "level_io.hpp"
#include "parallel.hpp"
#include "rng.hpp"
#include "solver.hpp"

namespace levels::cli {

namespace {

constexpr const char* kUsage =
    "Usage: lumora-levels generate --size ROWSxCOLS [options]\n"
    "       lumora-levels generate --mask FILE [options]\n"
    "\n"
    "Writes levels (id line, then the JSON on one line) with exactly one solution that covers every open cell.\n"
    "The same options and seed always give the same bytes.\n"
    "\n"
    "  --size R[xC]        board size, rows x columns, 2 to 20 each (e.g. 10x10, 9x5)\n"
    "  --pairs N|MIN-MAX   pairs per level (default: around the square root of the open cells or, if more, one\n"
    "                      pair per 13 open cells: 9-11 on 10x10, 14-16 on 14x14, 29-33 on 20x20)\n"
    "  --count N           levels to write (default 1)\n"
    "  --seed N            seed (default 1); level i uses a seed derived from this one and i\n"
    "  --id-prefix TEXT    ids are TEXT and a 3-digit number from 001 (default \"level_\")\n"
    "  --out FILE          write to FILE (default: standard output)\n"
    "  --shape NAME        rect, ring, corners, plus, frame or diamond (default rect)\n"
    "  --mask FILE         board drawn in a text file: '.' open, '#' block, '-' blank (replaces --size/--shape)\n"
    "  --blocks N|MIN-MAX  blocks scattered over the open cells of each level\n"
    "  --allow-trivial     keep pairs whose path is obvious (end points side by side, short straight lines)\n"
    "  --max-nodes N       drop candidates whose uniqueness proof needs more search nodes (default 20000)\n"
    "  --sort              write the levels easiest first (by difficulty score)\n"
    "  --generator-version N  1 makes the levels the shipped content was made with (slow past 12x12), 2 (default)\n"
    "                      is many times faster on big boards; each gives other levels for the same seed\n"
    "  -j N                threads (default: all cores)\n"
    "\n"
    "A summary line per level (id, size, pairs, search nodes, difficulty, time) goes to standard error.\n";

// One slot per requested level, kept for failures too, so that their error can be reported in
// order afterwards.
struct Made {
  GenerateResult result;
  int difficulty = 0;
  double ms = 0;
};

}  // namespace

int Generate(const std::vector<std::string>& argv) {
  Args args(argv, {"--help", "--allow-trivial", "--sort"},
            {"--size", "--pairs", "--count", "--seed", "--id-prefix", "--out", "--shape", "--mask", "--blocks",
             "--max-nodes", "--generator-version", "-j"});
  if (args.Has("--help")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  GenerateParams params;
  std::string error;
  // --mask wins when both are given: --size and --shape are then not looked at.
  if (const auto mask = args.Value("--mask")) {
    if (!ReadMask(*mask, params.shape, error)) {
      args.AddError(error);
    }
  } else if (const auto size = args.Value("--size")) {
    int rows = 0;
    int cols = 0;
    if (!ParseSize(*size, rows, cols)) {
      args.AddError("--size takes ROWSxCOLS, e.g. 10x10 or 9x5");
    } else if (!MakeShape(args.Value("--shape").value_or("rect"), rows, cols, params.shape, error)) {
      args.AddError(error);
    }
  } else {
    args.AddError("give --size or --mask");
  }
  // Also reached when the shape could not be made; that error waits in args until ArgumentErrors
  // below.
  const int open = params.shape.OpenCount();
  // About the square root of the open cells, and on big boards the density of the shipped packs (a pair for every
  // 13 open cells, as on 14 x 14): fewer, longer paths on a big board are rarely unique and take long to prove. The
  // range widens with the count, which leaves the generator room to cut an ambiguous path in two.
  const int typical = std::max({2, static_cast<int>(std::lround(std::sqrt(static_cast<double>(open)))),
                                static_cast<int>(std::lround(open / 13.0))});
  // On 10x10, the root of 100 is 10 and 100 / 13 rounds to 8, so typical is 10, spread is 1 and
  // the range 9-11. On 20x20, the root is 20 but 400 / 13 rounds to 31, so spread is 2 and the
  // range 29-33.
  const int spread = std::max(1, typical / 15);
  params.minPairs = std::max(2, typical - spread);
  params.maxPairs = std::min(kMaxPairs, typical + spread);
  // ParseRange writes over the defaults set just above, so those must come first. Without --pairs
  // the condition stops at once and the defaults stand.
  if (const auto pairs = args.Value("--pairs");
      pairs && (!ParseRange(*pairs, params.minPairs, params.maxPairs) || params.minPairs < 1 || params.maxPairs > 64)) {
    args.AddError("--pairs takes N or MIN-MAX, from 1 to 64");
  }
  // Both stay 0 without --blocks, so the range each level draws from is just 0.
  int minBlocks = 0;
  int maxBlocks = 0;
  if (const auto blocks = args.Value("--blocks"); blocks && !ParseRange(*blocks, minBlocks, maxBlocks)) {
    args.AddError("--blocks takes N or MIN-MAX");
  }
  const int count = static_cast<int>(args.Int("--count", 1, 100000).value_or(1));
  const auto seed = static_cast<uint64_t>(args.Int("--seed", 0, INT64_MAX).value_or(1));
  const int threads = static_cast<int>(args.Int("-j", 1, 1024).value_or(DefaultThreads()));
  params.maxNodes = static_cast<uint64_t>(args.Int("--max-nodes", 1, INT64_MAX).value_or(20000));
  params.allowTrivial = args.Has("--allow-trivial");
  params.version = static_cast<int>(args.Int("--generator-version", 1, kGeneratorVersion).value_or(kGeneratorVersion));
  if (!args.Positional().empty()) {
    args.AddError("unexpected argument " + args.Positional()[0]);
  }
  if (ArgumentErrors(args, kUsage)) {
    return 2;
  }
  const std::string prefix = args.Value("--id-prefix").value_or("level_");
  // Checked before any work, so nothing is written that validate (or the game) would refuse.
  if (const std::string problem = IdProblem(prefix + "001"); !problem.empty()) {
    std::fprintf(stderr, "error: --id-prefix cannot start a level id: %s\n", problem.c_str());
    return 2;
  }

  // Sized in full before the threads start. Each worker writes only to made[i], so no lock is
  // needed; growing the vector inside the loop would break that.
  std::vector<Made> made(static_cast<size_t>(count));
  ParallelFor(made.size(), threads, [&](size_t i) {
    // Depends on the seed and the index alone, not on the thread, so -j 1 and -j 8 give the same
    // levels.
    const uint64_t levelSeed = MixSeed(seed, i);
    GenerateParams mine = params;
    // The block count is drawn from levelSeed, while the generator gets a seed mixed from it once
    // more, so the two do not start from the same seed. Changing either derivation changes the
    // levels made for a given seed.
    Rng blocks(levelSeed);
    mine.randomBlocks = blocks.Range(minBlocks, maxBlocks);
    const auto start = std::chrono::steady_clock::now();
    made[i].result = levels::Generate(mine, MixSeed(levelSeed, 0));
    made[i].ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const Level& level = made[i].result.level;
    // Also computed for a failed level, whose score can affect its place under --sort.
    made[i].difficulty =
        DifficultyScore(made[i].result.nodes, level.board.OpenCount(), static_cast<int>(level.lines.size()));
  });
  // Sorts indices, not the levels, so i still leads back to the seed a level was made from. The
  // stable sort keeps levels of equal difficulty in index order, which makes the output
  // repeatable.
  std::vector<size_t> order(made.size());
  for (size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
  }
  if (args.Has("--sort")) {
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return made[a].difficulty < made[b].difficulty; });
  }
  std::string text;
  int failed = 0;
  int number = 0;
  for (size_t i : order) {
    Made& m = made[i];
    // A failed level uses up no number, so ids stay without gaps: if the second of three fails,
    // the others become 001 and 002. The seed printed is the level's own, derived from --seed and
    // its index.
    if (!m.result.ok) {
      std::fprintf(stderr, "level %zu (seed %llu): %s\n", i, static_cast<unsigned long long>(MixSeed(seed, i)),
                   m.result.error.c_str());
      ++failed;
      continue;
    }
    // Numbered after sorting, so ids rise in the order written. The width of 3 is a minimum: level
    // 1000 gets four digits.
    m.result.level.id = fmt::format("{}{:03}", prefix, ++number);
    text += FormatLevel(m.result.level) + "\n";
    std::fprintf(stderr, "%s  %dx%d  pairs %zu  nodes %llu  difficulty %d  attempts %d  %.1f ms\n",
                 m.result.level.id.c_str(), m.result.level.board.rows, m.result.level.board.cols,
                 m.result.level.lines.size(), static_cast<unsigned long long>(m.result.nodes), m.difficulty,
                 m.result.attempts, m.ms);
  }
  if (const auto out = args.Value("--out")) {
    // A failed run or a full disk leaves the old file as it was, never an empty or cut one.
    if (failed > 0) {
      std::fprintf(stderr, "error: %d of %d levels failed; %s is left as it was\n", failed, count, out->c_str());
      return 1;
    }
    std::string writeError;
    if (!base::WriteFileAtomically(*out, text, &writeError)) {
      std::fprintf(stderr, "error: %s\n", writeError.c_str());
      return 1;
    }
  } else {
    // Standard output gets the levels that succeeded even when others failed; only the exit status
    // tells.
    std::fputs(text.c_str(), stdout);
  }
  return failed == 0 ? 0 : 1;
}

}  // namespace levels::cli
