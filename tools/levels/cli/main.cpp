// lumora-levels: the level generator, solver, validator and content builder.
#include <cstdio>
#include <string>
#include <vector>

#include "commands.hpp"

namespace {

constexpr const char* kUsage =
    "Usage: lumora-levels COMMAND [options]\n"
    "\n"
    "Commands:\n"
    "  generate       make levels with exactly one solution\n"
    "  solve          solve levels from their end points, count solutions\n"
    "  validate       check level files: format, solutions, coverage, ids, uniqueness\n"
    "  stats          counts, sizes, pairs and difficulty per pack\n"
    "  build-content  regenerate content/levels and content/packs from content/recipe.json\n"
    "\n"
    "Run 'lumora-levels COMMAND --help' for the options of a command.\n";

}  // namespace

int main(int argc, char** argv) {
  // A missing command is a usage error, so the text goes to stderr with code 2, while requested
  // help below goes to stdout with code 0.
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string command = argv[1];
  // Skips the program name and the command name. With argc at 2 both pointers are equal and the
  // list is empty.
  const std::vector<std::string> args(argv + 2, argv + argc);
  // Only the first argument is compared, so in "solve --help" the flag is passed on and the
  // command prints its own usage.
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (command == "generate") {
    return levels::cli::Generate(args);
  }
  if (command == "solve") {
    return levels::cli::Solve(args);
  }
  if (command == "validate") {
    return levels::cli::Validate(args);
  }
  if (command == "stats") {
    return levels::cli::Stats(args);
  }
  if (command == "build-content") {
    return levels::cli::BuildContent(args);
  }
  // Reached only when no command name matched, since each branch above returns.
  std::fprintf(stderr, "lumora-levels: unknown command \"%s\"\n\n%s", command.c_str(), kUsage);
  return 2;
}
