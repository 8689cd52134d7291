/*
 * Turns script text into a list of ReplayCommand values. ParseReplayScript walks the lines,
 * Trimmed strips the comment and outer blanks, and ParseCommand splits the rest into words and
 * fills the command according to its verb. Errors travel up as strings, with an empty one meaning
 * success, and the line number is added at the outermost level. The first bad line ends the parse,
 * and the caller then gets an error and no commands.
 */
#include "board_replay/replay_script.hpp"

#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

namespace board_tool {
namespace {

// from_chars skips no blanks and takes no plus sign, and it reports a value that doesn't fit an
// int. Comparing end with the end of the word refuses "3x", where it stops after the 3.
bool ParseInt(const std::string& word, int& out) {
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && end == word.data() + word.size();
}

// stof throws for text that is no number and for one out of range, and the catch turns both into
// false. The used count refuses "1.5px", and isfinite refuses "inf" and "nan", which stof accepts.
bool ParseFloat(const std::string& word, float& out) {
  try {
    std::size_t used = 0;
    out = std::stof(word, &used);
    return used == word.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

std::string Trimmed(const std::string& line) {
  // Without a '#', find returns npos and substr keeps the whole line. The '\r' in the sets below
  // drops the carriage return of files with Windows line ends.
  std::string text = line.substr(0, line.find('#'));
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Parses one command; returns an error message or an empty string.
std::string ParseCommand(const std::string& text, ReplayCommand& command) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  // The text must hold at least one word: words[0] has to exist, and the unsigned args would wrap
  // around otherwise.
  const std::string& verb = words[0];
  const std::size_t args = words.size() - 1;
  using Kind = ReplayCommand::Kind;
  // Reads the optional pointer id. A missing word leaves the default 0, and the upper limit 7
  // matches the eight positions that BoardReplay remembers.
  auto pointerAt = [&](std::size_t index) -> std::string {
    if (index >= words.size()) return {};
    if (!ParseInt(words[index], command.pointer) || command.pointer < 0 || command.pointer > 7) {
      return fmt::format("pointer id must be 0..7, not '{}'", words[index]);
    }
    return {};
  };
  if (verb == "down" || verb == "move") {
    command.kind = verb == "down" ? Kind::Down : Kind::Move;
    if (args != 2 && args != 3) return fmt::format("'{}' takes R C [ID]", verb);
    if (!ParseInt(words[1], command.row) || !ParseInt(words[2], command.col)) {
      return fmt::format("'{}' needs whole numbers R C", verb);
    }
    command.atCell = true;
    return pointerAt(3);
  }
  if (verb == "downxy" || verb == "movexy" || verb == "upxy") {
    command.kind = verb == "downxy" ? Kind::Down : (verb == "movexy" ? Kind::Move : Kind::Up);
    if (args != 2 && args != 3) return fmt::format("'{}' takes X Y [ID]", verb);
    if (!ParseFloat(words[1], command.x) || !ParseFloat(words[2], command.y)) {
      return fmt::format("'{}' needs numbers X Y", verb);
    }
    command.atPoint = true;
    return pointerAt(3);
  }
  if (verb == "up") {
    command.kind = Kind::Up;
    if (args > 1) return "'up' takes [ID]";
    // Leaves atCell and atPoint false, which makes the replay release the pointer where it last
    // was.
    return pointerAt(1);
  }
  if (verb == "undo" || verb == "reset") {
    command.kind = verb == "undo" ? Kind::Undo : Kind::Reset;
    if (args != 0) return fmt::format("'{}' takes no arguments", verb);
    return {};
  }
  if (verb == "hint") {
    command.kind = Kind::Hint;
    if (args != 1 || !ParseInt(words[1], command.line) || command.line < 0) {
      return "'hint' takes a line index N (0 or more)";
    }
    return {};
  }
  return fmt::format("unknown command '{}'", verb);
}

}  // namespace

ScriptResult ParseReplayScript(const std::string& text) {
  ScriptResult result;
  std::istringstream lines(text);
  std::string line;
  // The increment sits in the loop header, so blank and comment lines skipped by continue still
  // count and error messages match the file's own line numbers.
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string trimmed = Trimmed(line);
    if (trimmed.empty()) continue;
    ReplayCommand command;
    command.text = trimmed;
    command.lineNumber = number;
    const std::string error = ParseCommand(trimmed, command);
    if (!error.empty()) {
      result.error = fmt::format("{}: {}", number, error);
      // Drops the commands parsed so far, so half a script can't be replayed by mistake.
      result.commands.clear();
      return result;
    }
    result.commands.push_back(command);
  }
  return result;
}

}  // namespace board_tool
