#pragma once
// The lumora program's arguments.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool demo = false;                      // headless: play the first level and print what happened
  std::optional<std::uint64_t> frames;    // stop after this many frames
  std::optional<std::string> screenshot;  // write a PNG after the last frame
  std::optional<std::string> dataDir;
  std::optional<std::string> clock;  // local start instant, yyyy-MM-ddTHH:mm:ss
  int width = 540;
  int height = 960;
};

struct ParseResult {
  std::optional<CommandLine> options;
  std::string error;  // set when options is empty
};

[[nodiscard]] ParseResult ParseCommandLine(const std::vector<std::string>& args);
[[nodiscard]] std::string UsageText();

}  // namespace app
