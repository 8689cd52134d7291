#pragma once
// The lumora program's arguments.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/safe_area.hpp"

namespace app {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool demo = false;                      // headless: play the first level and print what happened
  std::optional<std::uint64_t> frames;    // stop after this many frames
  std::optional<std::string> screenshot;  // write a PNG after the last frame
  std::optional<std::string> dataDir;
  std::optional<std::string> clock;     // local start instant, yyyy-MM-ddTHH:mm:ss
  std::optional<std::string> audioOut;  // headless: write what played as a WAV file at the end
  int width = 540;
  int height = 960;

  // Autoplay: with --headless, a robot solves this many levels (see autoplay.hpp).
  std::optional<int> autoplay;
  /// --mode: what autoplay plays, "classic" (the default), "daily", "weekly" or "timetrial".
  std::string autoplayMode = "classic";
  /// --safe-area L,T,R,B: a simulated notch and home bar (output pixels), headless or in a window.
  std::optional<platform::SafeAreaInsets> safeArea;
  /// --service KEY=VALUE, in order: the simulated services' settings over simulated_services.json.
  std::vector<std::string> serviceOverrides;
};

struct ParseResult {
  std::optional<CommandLine> options;
  std::string error;  // set when options is empty
};

[[nodiscard]] ParseResult ParseCommandLine(const std::vector<std::string>& args);
[[nodiscard]] std::string UsageText();

/// The record of vibrations in the data folder, where nothing can rumble.
inline constexpr const char* kHapticsRecordName = "haptics.jsonl";

/// The program's log in the data folder.
inline constexpr const char* kLogFileName = "lumora.log";
/// Where a headless run records the links the game would have opened, one a line.
inline constexpr const char* kOpenedLinksFileName = "opened_links.txt";

/// What the game keeps at `file` when it is one of its own files in `dataFolder` (the preferences
/// database and its companions, the save file, the log): "the preferences database", ... A
/// screenshot must never replace one. nullopt for any other file. Symlinks and hard links count.
[[nodiscard]] std::optional<std::string> OwnDataFileAt(const std::filesystem::path& file,
                                                       const std::filesystem::path& dataFolder);

}  // namespace app
