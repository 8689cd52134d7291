// lumora-board LEVEL_FILE [SCRIPT_FILE] [--size WxH] [--save FILE]
// Replays a script of pointer commands (from SCRIPT_FILE, or standard input) on one level and
// prints the board after every command as one JSON line. docs/tools.md gives the format.

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board_replay/board_replay.hpp"
#include "engine/data/text_file.hpp"
#include "engine/json/json.hpp"
#include "engine/log/log.hpp"

namespace {

// Goes to standard output for --help and to standard error for wrong use. The default size in the
// text repeats the initial value of size in main, so change both together.
constexpr const char* kUsage =
    "Usage: lumora-board LEVEL_FILE [SCRIPT_FILE] [--size WxH] [--save FILE]\n"
    "  Replays the script (standard input when no SCRIPT_FILE) on the level through the real board and\n"
    "  prints the board after every command as one JSON line. --size sets the grid container\n"
    "  (default 1000x1400 units). --save starts from a saved board (the JSON object of one level's\n"
    "  saved board) and ends with a line {\"saved\": ...} holding the board as it would be saved.\n";

// Container sides the board lays out sensibly: below a unit a cell is smaller than the float steps
// of the positions around it, and far above the reference resolution nothing is gained.
constexpr double kMinSide = 1;
constexpr double kMaxSide = 100000;

// One side of WIDTHxHEIGHT: a finite decimal number in range, nothing before or after it.
std::optional<float> ParseSide(const std::string& text) {
  // strtod would skip leading spaces and accept a sign, "inf" or "nan", so the first character is
  // checked by hand. The cast is needed because isdigit is undefined for negative char values.
  if (text.empty() || (std::isdigit(static_cast<unsigned char>(text[0])) == 0 && text[0] != '.')) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // An end short of the last character means trailing text, as in "100px". A number too large for
  // a double comes back infinite and is refused too.
  if (end != text.c_str() + text.size() || !std::isfinite(value) || value < kMinSide || value > kMaxSide) {
    return std::nullopt;
  }
  return static_cast<float>(value);
}

// Splits at the first x, so "800x600x2" leaves "600x2" as the height, which ParseSide refuses. A
// missing side arrives there as an empty text and fails as well.
std::optional<platform::Vec2> ParseSize(const std::string& text) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const std::optional<float> width = ParseSide(text.substr(0, x));
  const std::optional<float> height = ParseSide(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return platform::Vec2{*width, *height};
}

}  // namespace

// Returns 0 after a full replay or --help and 2 for each failure it reports. All input is read and
// checked before the first board line is printed, so a refused run writes no partial result to
// standard output.
int main(int argc, char** argv) {
  std::vector<std::string> positional;
  platform::Vec2 size{1000.0f, 1400.0f};
  std::string savePath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--size") {
      // A missing value takes the same path as a malformed one; the message then quotes nothing.
      const std::optional<platform::Vec2> parsed = i + 1 < argc ? ParseSize(argv[i + 1]) : std::nullopt;
      if (!parsed) {
        const std::string given = i + 1 < argc ? std::string(" '") + argv[i + 1] + "'" : "";
        std::fprintf(stderr,
                     "lumora-board: --size%s: needs WIDTHxHEIGHT in container units, each %g to %g, such as "
                     "1000x1400\n",
                     given.c_str(), kMinSide, kMaxSide);
        return 2;
      }
      size = *parsed;
      // Steps over the value, which would otherwise be taken for a file name.
      ++i;
    } else if (arg == "--save") {
      if (i + 1 >= argc) {
        std::fputs("lumora-board: --save needs a file\n", stderr);
        return 2;
      }
      savePath = argv[++i];
    } else if (arg.rfind("--", 0) == 0) {
      std::fprintf(stderr, "lumora-board: unknown option '%s'\n%s", arg.c_str(), kUsage);
      return 2;
    } else {
      // Apart from -h a single dash has no special meaning, so "-" is a file name here and does
      // not select standard input.
      positional.push_back(arg);
    }
  }
  if (positional.empty() || positional.size() > 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);

  std::string levelText;
  if (!engine::ReadTextFile(positional[0], levelText)) {
    std::fprintf(stderr, "lumora-board: cannot read the level file %s\n", positional[0].c_str());
    return 2;
  }
  std::string scriptText;
  const std::string scriptName = positional.size() == 2 ? positional[1] : "<stdin>";
  if (positional.size() == 2) {
    if (!engine::ReadTextFile(positional[1], scriptText)) {
      std::fprintf(stderr, "lumora-board: cannot read the script %s\n", positional[1].c_str());
      return 2;
    }
  } else {
    std::ostringstream buffer;
    // Reads to the end of the input before anything is replayed, so typed commands give no output
    // until the input is closed.
    buffer << std::cin.rdbuf();
    scriptText = buffer.str();
  }
  // The whole script is parsed first, so a mistake in its last line stops the run before any
  // command is replayed.
  const board_tool::ScriptResult script = board_tool::ParseReplayScript(scriptText);
  if (!script.error.empty()) {
    std::fprintf(stderr, "lumora-board: %s:%s\n", scriptName.c_str(), script.error.c_str());
    return 2;
  }

  // Stays default constructed without --save, which is the same start as the shorter LoadLevel
  // gives.
  Korb::Pintara::LevelSaveData saved;
  if (!savePath.empty()) {
    std::string saveText;
    if (!engine::ReadTextFile(savePath, saveText)) {
      std::fprintf(stderr, "lumora-board: cannot read the saved board %s\n", savePath.c_str());
      return 2;
    }
    std::string parseError;
    const engine::json::Node node = engine::json::Node::Parse(saveText, &parseError);
    // Catches broken JSON and valid JSON of another kind alike. For a text such as "[1]" the
    // parser has no error to give, so the message says it is not an object.
    if (!node.IsObject()) {
      std::fprintf(stderr, "lumora-board: %s: %s\n", savePath.c_str(),
                   parseError.empty() ? "not a JSON object" : parseError.c_str());
      return 2;
    }
    saved = Korb::Pintara::LevelSaveData::Load(node);
  }

  board_tool::BoardReplay replay(size);
  std::string error;
  // The error already begins with its line, so the message reads like "level.txt:3: reason".
  if (!replay.LoadLevel(levelText, saved, error)) {
    std::fprintf(stderr, "lumora-board: %s:%s\n", positional[0].c_str(), error.c_str());
    return 2;
  }
  // dump() without an indent writes no line breaks, and those inside strings are escaped, so each
  // command yields exactly one line.
  for (const board_tool::ReplayCommand& command : script.commands) {
    std::fputs(replay.Run(command).dump().c_str(), stdout);
    std::fputc('\n', stdout);
  }
  // The save file is only read. The board's final state goes to standard output as the last line,
  // and the file stays as it was.
  if (!savePath.empty()) std::printf("%s\n", replay.Saved().dump().c_str());
  return 0;
}
