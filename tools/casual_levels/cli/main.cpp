// lumora-casual: makes, checks and replays the casual levels.
//
//   lumora-casual build [--out DIR] [--seed S] [--count N]   writes level_NNN.json and index.json
//   lumora-casual validate [FILES|FOLDERS...]                 format and content rules; exit 1 on a problem
//   lumora-casual replay LEVEL [SCRIPT]                       pointer commands on a level, one JSON line each

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "casual_generator.hpp"
#include "casual_replay.hpp"
#include "casual_tool_files.hpp"

namespace {

constexpr const char* kUsage =
    "Usage: lumora-casual COMMAND [options]\n"
    "\n"
    "Commands:\n"
    "  build [--out DIR] [--seed S] [--count N]  make the casual levels (default: content/casual, the\n"
    "                                            shipped seed, 90 levels); the same seed gives the same bytes\n"
    "  validate [FILES|FOLDERS...]               check levels: the format, and that every pair has a stroke\n"
    "                                            touching no wall, no other dot and no other pair's stroke\n"
    "                                            (a folder is read through its index.json)\n"
    "  replay LEVEL [SCRIPT]                     replay pointer commands (down X Y, move X Y, up, frames N,\n"
    "                                            world units) on a level; one JSON line per command\n";

// Exit status 2 means the command line was wrong and 1 that the build itself failed, so a caller
// can tell the two apart. When an option is repeated, the later value wins.
int Build(const std::vector<std::string>& args) {
  std::string out = LUMORA_CONTENT_DIR "/casual";
  std::uint64_t seed = casual_tools::kShippedSeed;
  int count = casual_tools::kShippedCount;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // This reference is bound before `++i` steps on to the value, so the handler below prints the
    // option's name, for example "bad value for --count".
    const std::string& arg = args[i];
    // An option that comes last has no value to take, so it falls through to the "unknown or
    // incomplete" branch and `++i` stays inside the list.
    const bool hasValue = i + 1 < args.size();
    try {
      if (arg == "--out" && hasValue) {
        out = args[++i];
      } else if (arg == "--seed" && hasValue) {
        seed = std::stoull(args[++i]);
      } else if (arg == "--count" && hasValue) {
        count = std::stoi(args[++i]);
        // Thrown to land in the handler below, which gives a count out of range the same message
        // as text that `stoi` rejects. 999 is the last number that fits the three digits of the
        // level file names.
        if (count < 2 || count > 999) throw std::out_of_range("count");
      } else {
        std::fprintf(stderr, "lumora-casual build: unknown or incomplete option \"%s\"\n", arg.c_str());
        return 2;
      }
    } catch (const std::exception&) {
      std::fprintf(stderr, "lumora-casual build: bad value for %s\n", arg.c_str());
      return 2;
    }
  }
  std::string error;
  if (!casual_tools::BuildContent(out, seed, count, error)) {
    std::fprintf(stderr, "lumora-casual build: %s\n", error.c_str());
    return 1;
  }
  std::printf("lumora-casual: %d levels in %s\n", count, out.c_str());
  return 0;
}

// Problems go to stdout, since they are this command's result, and any problem makes the exit
// status 1.
int Validate(const std::vector<std::string>& args) {
  // A copy, because the default folder is added when no target was named.
  std::vector<std::string> targets = args;
  if (targets.empty()) targets.emplace_back(LUMORA_CONTENT_DIR "/casual");
  int levels = 0;
  const std::vector<std::string> problems = casual_tools::ValidatePaths(targets, levels);
  for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
  if (!problems.empty()) {
    std::printf("lumora-casual: %zu problems in %d levels\n", problems.size(), levels);
    return 1;
  }
  std::printf("lumora-casual: %d levels, all fine\n", levels);
  return 0;
}

// The level and the whole script are read before anything runs, so a bad line near the end of a
// script means that no command is replayed. These failures return 2 and write to stderr, which
// leaves stdout with nothing but JSON lines.
int Replay(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) {
    std::fputs("Usage: lumora-casual replay LEVEL [SCRIPT]\n", stderr);
    return 2;
  }
  Korb::Casual::CasualLevelData level;
  std::string error;
  if (!casual_tools::ReadLevelFile(args[0], level, error)) {
    std::fprintf(stderr, "lumora-casual: %s\n", error.c_str());
    return 2;
  }
  std::vector<casual_tools::CasualCommand> commands;
  // Without a script argument the commands come from stdin, which the error messages call "-".
  const std::string scriptName = args.size() == 2 ? args[1] : "-";
  bool parsed = false;
  if (args.size() == 2) {
    std::ifstream script(args[1]);
    if (!script) {
      std::fprintf(stderr, "lumora-casual: cannot read %s\n", args[1].c_str());
      return 2;
    }
    parsed = casual_tools::ParseCasualScript(script, commands, error);
  } else {
    parsed = casual_tools::ParseCasualScript(std::cin, commands, error);
  }
  if (!parsed) {
    // The parser's error already starts with the line number, so the parts join to something like
    // `-:3: malformed "down 1"`.
    std::fprintf(stderr, "lumora-casual: %s:%s\n", scriptName.c_str(), error.c_str());
    return 2;
  }
  // One replay serves all commands: a stroke begun by a "down" must still be there for the "move"
  // and "up" that follow.
  casual_tools::CasualReplay replay(level);
  for (const casual_tools::CasualCommand& command : commands) {
    std::printf("%s\n", replay.Run(command).dump().c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string command = argv[1];
  // The check on `argc` above keeps `argv + 2` within the range. With a bare command the list is
  // simply empty.
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (command == "build") return Build(args);
  if (command == "validate") return Validate(args);
  if (command == "replay") return Replay(args);
  std::fprintf(stderr, "lumora-casual: unknown command \"%s\"\n\n%s", command.c_str(), kUsage);
  return 2;
}
