/*
 * Implements the build-content command by translating its arguments into BuildOptions and passing
 * them to the content builder. The exit status is 0 for success or help, 1 for a failed build and
 * 2 for bad arguments.
 */
#include <cstdint>
#include <cstdio>

#include "cli_support.hpp"
#include "commands.hpp"
#include "content_builder.hpp"
#include "parallel.hpp"

namespace levels::cli {

namespace {

constexpr const char* kUsage =
    "Usage: lumora-levels build-content [options]\n"
    "\n"
    "Regenerates every level pack named in the recipe (levels/<packId>.levels) and the pack tables\n"
    "(packs/packs.json, packs/catalogue.json). The output depends only on the recipe and the seed, never on the\n"
    "number of threads.\n"
    "\n"
    "  --recipe FILE   the recipe (default content/recipe.json)\n"
    "  --out DIR       where to write (default: the recipe's folder)\n"
    "  --seed N        use this seed instead of the recipe's\n"
    "  --only A,B,...  regenerate only these packs (the tables are always rewritten)\n"
    "  -j N            threads (default: all cores)\n";

// Splits at commas and drops empty parts, so "a,,b," gives "a" and "b". After a trailing comma
// start equals the text's size, which the <= lets through for one last, empty part.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!part.empty()) {
      parts.push_back(part);
    }
    if (comma == std::string::npos) {
      break;
    }
    start = comma + 1;
  }
  return parts;
}

}  // namespace

int BuildContent(const std::vector<std::string>& argv) {
  Args args(argv, {"--help"}, {"--recipe", "--out", "--seed", "--only", "-j"});
  if (args.Has("--help")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  BuildOptions options;
  options.recipePath = args.Value("--recipe").value_or("content/recipe.json");
  options.outDir = args.Value("--out").value_or("");
  // The option is set only when a seed was given, which leaves the recipe's seed in force
  // otherwise.
  if (const auto seed = args.Int("--seed", 0, INT64_MAX)) {
    options.seed = static_cast<uint64_t>(*seed);
  }
  options.threads = static_cast<int>(args.Int("-j", 1, 1024).value_or(DefaultThreads()));
  if (const auto only = args.Value("--only")) {
    options.onlyPacks = SplitCommas(*only);
  }
  if (!args.Positional().empty()) {
    args.AddError("unexpected argument " + args.Positional()[0]);
  }
  // Comes after the option reads and the positional check, so the problems recorded up to here are
  // reported in one go, before the build starts.
  if (ArgumentErrors(args, kUsage)) {
    return 2;
  }
  // The qualified name picks the builder in levels instead of this command function of the same
  // name.
  return levels::BuildContent(options) ? 0 : 1;
}

}  // namespace levels::cli
