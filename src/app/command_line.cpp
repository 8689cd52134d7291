/*
 * Turns the program's arguments into a CommandLine or a one-line error, and tells whether a path
 * names one of the game's own data files. ParseCommandLine walks the arguments once, checking each
 * value as it meets it through the small parsers below, and checks how options combine only after
 * the last one. Nothing is printed and no file is opened for writing here: RunProgram prints the
 * error or the usage text, and calls OwnDataFileAt for the output files once the data folder is
 * known.
 */
#include "app/command_line.hpp"

#include <fmt/format.h>
#include <charconv>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/prefs/preferences.hpp"

namespace app {
namespace {

// More levels than all the packs hold together, many times over.
constexpr std::uint64_t kMaxAutoplayLevels = 1'000'000;

// Accepts digits only, and the whole text must be used up: from_chars stops at the first other
// character, so "12x" leaves `end` short of the text's end and fails. A number too large for 64
// bits fails through `ec`. Empty text and a leading sign are turned away first.
bool ParseCount(const std::string& text, std::uint64_t& out) {
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" fails because ParseCount
// refuses "960x2". The outputs are written only after both numbers pass, so a failure leaves the
// caller's size as it was.
bool ParseSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  std::uint64_t w = 0;
  std::uint64_t h = 0;
  if (!ParseCount(text.substr(0, x), w) || !ParseCount(text.substr(x + 1), h)) return false;
  // Checked while still 64 bits wide, so the casts to int below cannot lose anything.
  if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Four whole numbers "L,T,R,B", each 0 to 8192.
bool ParseInsets(const std::string& text, platform::SafeAreaInsets& out) {
  int values[4] = {0, 0, 0, 0};
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t comma = text.find(',', start);
    // The first three numbers must have a comma after them and the fourth must not: "0,90,0" fails
    // at i = 2, and "1,2,3,4,5" at i = 3.
    if ((i < 3) == (comma == std::string::npos)) return false;
    std::uint64_t value = 0;
    if (!ParseCount(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), value) ||
        value > 8192) {
      return false;
    }
    values[i] = static_cast<int>(value);
    // For "0,90,0,60" the starts are 0, 2, 5 and 7. After the fourth number there is no comma, and
    // the value computed here is not used again.
    start = comma + 1;
  }
  out = platform::SafeAreaInsets{values[0], values[1], values[2], values[3]};
  return true;
}

// The same file whether named through a symlink, a relative path or, once both exist, a hard link.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  // weakly_canonical resolves the part of the path that exists and keeps the rest, so an output
  // file not yet created can still be compared.
  const std::filesystem::path realA = std::filesystem::weakly_canonical(std::filesystem::absolute(a, ec), ec);
  const std::filesystem::path realB = std::filesystem::weakly_canonical(std::filesystem::absolute(b, ec), ec);
  // A failed lookup gives an empty path; without the empty check, two failures would count as the
  // same file.
  if (!realA.empty() && realA == realB) return true;
  // Catches hard links, whose resolved paths differ. It needs files that exist, so an error here
  // means "not the same".
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace

// Compares `file` with each name in turn and returns the description of the first match, which
// RunProgram puts in its refusal message.
std::optional<std::string> OwnDataFileAt(const std::filesystem::path& file, const std::filesystem::path& dataFolder) {
  const std::string prefs(engine::Preferences::kFileName);
  const std::string log(kLogFileName);
  // The "-wal" and "-shm" names are the companions SQLite keeps beside a database. A new file that
  // the game keeps in the data folder needs an entry here to be protected from --screenshot and
  // --audio-out.
  const std::pair<std::string, const char*> own[] = {
      {prefs, "the preferences database"},
      {prefs + "-wal", "the preferences database's log"},
      {prefs + "-shm", "the preferences database's shared memory"},
      {"save.json", "the save file"},
      {log, "the log"},
      {log + ".previous", "the previous run's log"},
      {kHapticsRecordName, "the record of vibrations"},
  };
  for (const auto& [name, what] : own) {
    if (SameFile(file, dataFolder / name)) return what;
  }
  return std::nullopt;
}

// The defaults and mode names in this text are written out by hand, so a change to CommandLine's
// defaults or to the options parsed below needs the same change here.
std::string UsageText() {
  return "Usage: lumora [options]\n"
         "  --headless            run without a window (virtual clock, offscreen drawing)\n"
         "  --frames N            stop after N frames\n"
         "  --screenshot FILE     write a PNG of the last frame (with --frames)\n"
         "  --audio-out FILE      with --headless: write the sound of the run as a WAV file\n"
         "                        (16-bit mono, 48 kHz, from the first frame to the last)\n"
         "  --data-dir DIR        where the save file, preferences and logs live\n"
         "                        (default: $XDG_DATA_HOME/lumora or ~/.local/share/lumora)\n"
         "  --clock yyyy-MM-ddTHH:mm:ss\n"
         "                        start the game's clock at this local date and time\n"
         "  --size WxH            window or screenshot size in pixels (default 540x960)\n"
         "  --safe-area L,T,R,B   pretend a notch and home bar cover this many pixels at the\n"
         "                        left, top, right and bottom edges (e.g. 0,90,0,60)\n"
         "  --demo                with --headless: play the first level and print what happened\n"
         "  --autoplay N          with --headless: solve N levels from where the player is, one\n"
         "                        JSON line each; exit status 0 when all N were solved\n"
         "  --mode MODE           with --autoplay: play the classic game (classic, the default), the\n"
         "                        daily or weekly puzzles (daily, weekly), the time trial (timetrial)\n"
         "                        or the jigsaw (jigsaw)\n"
         "  --service KEY=VALUE   set one of the simulated services' settings for this run, over\n"
         "                        simulated_services.json (e.g. internet_reachable=false); repeatable\n"
         "  --help                show this text\n";
}

// Stops at the first bad argument and returns its message with no options. A repeated option
// overwrites the earlier value, except --service, which adds to a list.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine options;
  bool modeGiven = false;
  auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as the option's value and moves `i` past it, so the loop does not
    // read it as an option. One starting with "--" is refused, so "--frames --headless" reports a
    // missing number. A single dash gets through: "-5" is left for ParseCount to refuse.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--demo") {
      options.demo = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after --help, so a mistake elsewhere on the line is still reported instead
      // of the usage text.
      options.help = true;
    } else if (arg == "--frames") {
      std::uint64_t frames = 0;
      if (!value(text)) return fail("--frames needs a number of frames");
      // Zero is refused because RunProgram passes 0 to Engine::Run when --frames is not given.
      if (!ParseCount(text, frames) || frames == 0) {
        return fail(fmt::format("--frames needs a positive whole number, not '{}'", text));
      }
      options.frames = frames;
    } else if (arg == "--screenshot") {
      if (!value(text) || text.empty()) return fail("--screenshot needs a file name");
      options.screenshot = text;
    } else if (arg == "--data-dir") {
      if (!value(text) || text.empty()) return fail("--data-dir needs a folder");
      options.dataDir = text;
    } else if (arg == "--clock") {
      if (!value(text)) return fail("--clock needs a date and time such as 2027-01-04T09:30:00");
      options.clock = text;  // checked against the clock's own parser by the caller
    } else if (arg == "--audio-out") {
      if (!value(text) || text.empty()) return fail("--audio-out needs a file name");
      options.audioOut = text;
    } else if (arg == "--size") {
      if (!value(text) || !ParseSize(text, options.width, options.height)) {
        return fail("--size needs WIDTHxHEIGHT between 64 and 8192, such as 540x960");
      }
    } else if (arg == "--autoplay") {
      std::uint64_t levels = 0;
      if (!value(text)) return fail("--autoplay needs a number of levels");
      // The upper limit also keeps the count within an int for the cast below.
      if (!ParseCount(text, levels) || levels == 0 || levels > kMaxAutoplayLevels) {
        return fail(
            fmt::format("--autoplay needs a number of levels from 1 to {}, not '{}'", kMaxAutoplayLevels, text));
      }
      options.autoplay = static_cast<int>(levels);
    } else if (arg == "--mode") {
      if (!value(text)) return fail("--mode needs classic, daily, weekly, timetrial or jigsaw");
      // Checked here because InstallAutoplay would quietly play the classic game for a misspelt
      // mode.
      if (text != "classic" && text != "daily" && text != "weekly" && text != "timetrial" && text != "jigsaw") {
        return fail(fmt::format("--mode needs classic, daily, weekly, timetrial or jigsaw, not '{}'", text));
      }
      options.autoplayMode = text;
      // autoplayMode already holds "classic" by default, so its value alone cannot show whether
      // --mode was given.
      modeGiven = true;
    } else if (arg == "--safe-area") {
      platform::SafeAreaInsets insets;
      if (!value(text) || !ParseInsets(text, insets)) {
        return fail("--safe-area needs four pixel counts L,T,R,B between 0 and 8192, such as 0,90,0,60");
      }
      options.safeArea = insets;
    } else if (arg == "--service") {
      // Needs a key before the '=', but the value may be empty. The search for '=' comes first, so
      // front() is not reached with empty text.
      if (!value(text) || text.find('=') == std::string::npos || text.front() == '=') {
        return fail("--service needs KEY=VALUE, such as internet_reachable=false");
      }
      options.serviceOverrides.push_back(text);  // the settings check the key and the value
    } else {
      return fail(fmt::format("unknown argument '{}'", arg));
    }
  }
  // These checks wait until the whole line is read, so the order of options does not matter:
  // "--autoplay 3 --headless" is as good as the reverse.
  if (options.audioOut && !options.headless) return fail("--audio-out runs only with --headless");
  // RunProgram dereferences `frames` whenever a screenshot is asked for, and relies on this check.
  if (options.screenshot && !options.frames) return fail("--screenshot needs --frames N (when to take it)");
  if (options.demo && !options.headless) return fail("--demo runs only with --headless");
  if (options.autoplay && !options.headless) return fail("--autoplay runs only with --headless");
  if (options.autoplay && options.demo) return fail("--autoplay and --demo both play: choose one");
  if (modeGiven && !options.autoplay) return fail("--mode says what --autoplay plays: give --autoplay N too");
  return ParseResult{options, {}};
}

}  // namespace app
