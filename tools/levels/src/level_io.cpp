/*
 * Turns level files into Level objects and back, gathering problems as Issue records instead of
 * throwing them at the caller. Paths are expanded to files, each file is cut into LevelText pieces
 * that remember their starting line, and ParseLevel turns one piece into a Level. CheckSolution
 * then judges the drawn paths against the board and relies on the sizes and minimum path lengths
 * that a successful parse guarantees. Both stages report through Reporter, which adds a line
 * offset to the start of the piece so that messages point into the file.
 */
#include "level_io.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "board/level_validator.hpp"
#include "solver.hpp"

namespace levels {

namespace {

using nlohmann::json;

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = s.find_last_not_of(" \t\r\n\f\v");
  return s.substr(first, last - first + 1);
}

// The size test comes first because the subtraction is unsigned and would wrap for a string
// shorter than the suffix.
bool EndsWith(const std::string& s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string JsonType(const json& value) { return value.type_name(); }

// Holds references only, so the source, the issue list and the id must outlive it. ParseLevel
// binds it to out.id, so each issue carries the id already read.
class Reporter {
 public:
  Reporter(const LevelText& source, std::vector<Issue>& issues, const std::string& id)
      : source_(source), issues_(issues), id_(id) {}
  template <typename... Args>
  void At(int lineOffset, fmt::format_string<Args...> format, Args&&... args) {
    issues_.push_back(
        Issue{source_.file, source_.line + lineOffset, id_, fmt::format(format, std::forward<Args>(args)...)});
  }

 private:
  const LevelText& source_;
  std::vector<Issue>& issues_;
  const std::string& id_;
};

}  // namespace

std::string FormatLevel(const Level& level) {
  std::string out = level.id;
  out += '\n';
  out += fmt::format("{{\"rows\":{},\"cols\":{},\"cells\":[", level.board.rows, level.board.cols);
  for (int r = 0; r < level.board.rows; ++r) {
    out += r == 0 ? "[" : ",[";
    for (int c = 0; c < level.board.cols; ++c) {
      if (c > 0) {
        out += ',';
      }
      // Adding the code to '0' yields exactly one character, which holds for the codes 0 to 2; a
      // code above 9 would not come out as a digit.
      out += static_cast<char>('0' + level.board.At(r, c));
    }
    out += ']';
  }
  out += "],\"line_coords\":[";
  for (size_t p = 0; p < level.lines.size(); ++p) {
    out += p == 0 ? "[" : ",[";
    for (size_t i = 0; i < level.lines[p].size(); ++i) {
      if (i > 0) {
        out += ',';
      }
      out += fmt::format("{},{}", level.lines[p][i].row, level.lines[p][i].col);
    }
    out += ']';
  }
  out += "]}";
  return out;
}

std::vector<LevelText> ReadLevelFile(const std::string& path, std::vector<Issue>& issues) {
  std::vector<LevelText> levels;
  // Binary mode leaves carriage returns in the text; the trimming in ParseLevel removes them from
  // around the id and the JSON.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    issues.push_back(Issue{path, 0, {}, "cannot open the file"});
    return levels;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string content = buffer.str();
  if (!EndsWith(path, ".levels")) {
    levels.push_back(LevelText{path, 1, content});
    return levels;
  }
  std::vector<std::string> lines;
  size_t start = 0;
  // A final line feed does not produce an extra empty line: both "a\nb" and "a\nb\n" give two
  // lines, so a normally terminated file raises no blank line issue.
  while (start < content.size()) {
    const size_t end = content.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(content.substr(start));
      break;
    }
    lines.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  size_t i = 0;
  while (i < lines.size()) {
    const int lineNo = static_cast<int>(i) + 1;
    if (Trim(lines[i]).empty()) {
      // Report it and carry on with the next line, so one stray line does not shift every later level.
      issues.push_back(Issue{path, lineNo, {}, "blank line where a level id was expected"});
      ++i;
      continue;
    }
    if (i + 1 >= lines.size()) {
      issues.push_back(Issue{path, lineNo, std::string(Trim(lines[i])), "level id without a JSON line after it"});
      break;
    }
    // The pair is rejoined with a line feed so ParseLevel gets the same layout as from a
    // single-level file. The id's line number travels along for later messages.
    levels.push_back(LevelText{path, lineNo, lines[i] + "\n" + lines[i + 1]});
    i += 2;
  }
  return levels;
}

std::vector<std::string> CollectLevelFiles(const std::vector<std::string>& paths, std::vector<Issue>& issues) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
      std::vector<std::string> found;
      // The error_code overloads stop the walk on a failure instead of throwing. Files found
      // before the failure are still returned, next to the issue added below.
      for (fs::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().string();
        if (it->is_regular_file(ec) && (EndsWith(name, ".levels") || EndsWith(name, ".level"))) {
          found.push_back(name);
        }
      }
      if (ec) {
        issues.push_back(Issue{path, 0, {}, fmt::format("cannot list the folder: {}", ec.message())});
      }
      // Directory iteration has no specified order, so sorting makes runs repeatable. It works
      // within one folder; the order of the given paths is kept.
      std::sort(found.begin(), found.end());
      files.insert(files.end(), found.begin(), found.end());
    } else if (fs::exists(path, ec)) {
      files.push_back(path);
    } else {
      issues.push_back(Issue{path, 0, {}, "no such file or folder"});
    }
  }
  return files;
}

// The space is the only white space within printable ASCII, so it is the one character tested here
// on top of the game's own rule.
std::string IdProblem(std::string_view id) {
  std::string problem = Korb::Pintara::LevelIdProblem(id);
  if (problem.empty() && id.find(' ') != std::string_view::npos) problem = "the id contains white space";
  return problem;
}

// Works in stages. A failure that later steps would trip over returns at once, while independent
// problems only clear ok, so one run can report several. After a false result, out may be partly
// filled.
bool ParseLevel(const LevelText& source, Level& out, std::vector<Issue>& issues) {
  out = Level{};
  // Without a line feed this is npos, and substr then takes the whole text, so the id is recorded
  // even for the failure reported below.
  const size_t feed = source.text.find('\n');
  const std::string_view idPart = Trim(std::string_view(source.text).substr(0, feed));
  out.id = std::string(idPart);
  Reporter report(source, issues, out.id);
  if (feed == std::string::npos) {
    report.At(0, "no line feed: a level is an id line followed by its JSON");
    return false;
  }
  if (idPart.empty()) {
    report.At(0, "the id line is empty");
    return false;
  }
  if (const std::string problem = IdProblem(idPart); !problem.empty()) {
    report.At(0, "{}", problem);
    return false;
  }
  const std::string_view rest = std::string_view(source.text).substr(feed + 1);
  const std::string_view body = Trim(rest);
  // The JSON's line: the id line plus the line feeds before the first non-blank character.
  const int jsonLine = 1 + static_cast<int>(std::count(rest.begin(), rest.begin() + (body.data() - rest.data()), '\n'));
  json root;
  try {
    root = json::parse(body);
  } catch (const json::exception& e) {
    std::string what = e.what();
    // The library's messages open with a bracketed tag; only the text after it is shown, or the
    // whole message if no tag is found.
    const size_t bracket = what.find("] ");
    report.At(jsonLine, "the JSON does not parse: {}", bracket == std::string::npos ? what : what.substr(bracket + 2));
    return false;
  }
  if (!root.is_object()) {
    report.At(jsonLine, "the JSON is a {}, expected an object", JsonType(root));
    return false;
  }
  bool ok = true;
  // Unknown and missing keys are both gathered before giving up, so a misspelt "colls" is reported
  // as unknown together with the missing "cols".
  for (const auto& item : root.items()) {
    if (item.key() != "rows" && item.key() != "cols" && item.key() != "cells" && item.key() != "line_coords") {
      report.At(jsonLine, "unknown key \"{}\"", item.key());
      ok = false;
    }
  }
  for (const char* key : {"rows", "cols", "cells", "line_coords"}) {
    if (!root.contains(key)) {
      report.At(jsonLine, "missing key \"{}\"", key);
      ok = false;
    }
  }
  // All four keys must be present from here on, because operator[] on a non-const object would
  // insert a null for an absent one.
  if (!ok) {
    return false;
  }
  const json& rows = root["rows"];
  const json& cols = root["cols"];
  // Values are compared as long long, so 5000000000 fails the range test with its real value shown
  // instead of being narrowed to int first.
  for (const auto& [name, value] : {std::pair<const char*, const json*>{"rows", &rows}, {"cols", &cols}}) {
    if (!value->is_number_integer()) {
      report.At(jsonLine, "\"{}\" is a {}, expected an integer", name, JsonType(*value));
      ok = false;
    } else if (value->get<long long>() < kMinFileSide || value->get<long long>() > kMaxSide) {
      report.At(jsonLine, "\"{}\" is {}, expected {} to {}", name, value->get<long long>(), kMinFileSide, kMaxSide);
      ok = false;
    }
  }
  if (!ok) {
    return false;
  }
  Board& board = out.board;
  board.rows = rows.get<int>();
  board.cols = cols.get<int>();
  board.cells.assign(static_cast<size_t>(board.rows * board.cols), kOpen);
  const json& cells = root["cells"];
  if (!cells.is_array()) {
    report.At(jsonLine, "\"cells\" is a {}, expected an array of rows", JsonType(cells));
    return false;
  }
  // The row count is settled before the loop, which indexes cells by r without a further bounds
  // check.
  if (cells.size() != static_cast<size_t>(board.rows)) {
    report.At(jsonLine, "\"cells\" has {} rows, expected {} (\"rows\")", cells.size(), board.rows);
    return false;
  }
  for (int r = 0; r < board.rows; ++r) {
    const json& row = cells[static_cast<size_t>(r)];
    if (!row.is_array() || row.size() != static_cast<size_t>(board.cols)) {
      report.At(jsonLine, "cells[{}] is not an array of {} integers (\"cols\")", r, board.cols);
      ok = false;
      continue;
    }
    for (int c = 0; c < board.cols; ++c) {
      const json& code = row[static_cast<size_t>(c)];
      // The integer test must come first: get on a string or other non-number throws, and this
      // code is outside the try block.
      if (!code.is_number_integer() || code.get<long long>() < 0 || code.get<long long>() > 2) {
        report.At(jsonLine, "cells[{}][{}] is {}, expected 0 (open), 1 (block) or 2 (blank)", r, c, code.dump());
        ok = false;
        continue;
      }
      board.cells[static_cast<size_t>(r * board.cols + c)] = static_cast<uint8_t>(code.get<int>());
    }
  }
  const json& lines = root["line_coords"];
  if (!lines.is_array()) {
    report.At(jsonLine, "\"line_coords\" is a {}, expected an array", JsonType(lines));
    return false;
  }
  if (lines.empty()) {
    report.At(jsonLine, "\"line_coords\" is empty: a level needs at least one pair");
    ok = false;
  }
  for (size_t p = 0; p < lines.size(); ++p) {
    const json& entry = lines[p];
    if (!entry.is_array()) {
      report.At(jsonLine, "line_coords[{}] is a {}, expected an array of integers", p, JsonType(entry));
      ok = false;
      continue;
    }
    // Each cell takes two numbers, so the shortest entry is like [0,0,0,1]. This also keeps
    // entry[i + 1] in range and guarantees CheckSolution a path with a front and a back.
    if (entry.size() % 2 != 0 || entry.size() < 4) {
      report.At(jsonLine, "line_coords[{}] has {} numbers, expected an even count of at least 4 (two end points)", p,
                entry.size());
      ok = false;
      continue;
    }
    Path path;
    bool numbers = true;
    for (size_t i = 0; i < entry.size(); i += 2) {
      if (!entry[i].is_number_integer() || !entry[i + 1].is_number_integer()) {
        report.At(jsonLine, "line_coords[{}] holds a value that is not an integer at position {}", p, i);
        numbers = false;
        break;
      }
      const long long row = entry[i].get<long long>();
      const long long col = entry[i + 1].get<long long>();
      // Clamping makes the narrowing to int harmless: 5000000000 becomes 1048576, which is still
      // off the board and so is left for CheckSolution to report.
      constexpr long long kFar = 1 << 20;
      path.push_back(
          CellPos{static_cast<int>(std::clamp(row, -kFar, kFar)), static_cast<int>(std::clamp(col, -kFar, kFar))});
    }
    if (!numbers) {
      ok = false;
      continue;
    }
    out.lines.push_back(std::move(path));
  }
  return ok;
}

// Each line passes a geometry check first and claims cells only if that succeeds. Checking a line
// stops at its first broken rule, but the other lines are still examined. Paths must not be empty,
// since front() and back() are read.
void CheckSolution(const Level& level, const LevelText& source, std::vector<Issue>& issues) {
  const Board& board = level.board;
  Reporter report(source, issues, level.id);
  const int jsonLine = 1;
  std::vector<int> owner(board.cells.size(), -1);
  for (size_t p = 0; p < level.lines.size(); ++p) {
    const Path& path = level.lines[p];
    bool placed = true;
    for (size_t i = 0; i < path.size(); ++i) {
      const CellPos& cell = path[i];
      // Must precede At, which indexes the cells without checking bounds.
      if (!board.Inside(cell.row, cell.col)) {
        report.At(jsonLine, "line {} goes off the {}x{} board at ({}, {})", p, board.rows, board.cols, cell.row,
                  cell.col);
        placed = false;
        break;
      }
      const uint8_t code = board.At(cell.row, cell.col);
      if (code != kOpen) {
        report.At(jsonLine, "line {} enters the {} at ({}, {})", p, code == kBlock ? "block" : "blank cell", cell.row,
                  cell.col);
        placed = false;
        break;
      }
      if (i > 0) {
        const CellPos& prev = path[i - 1];
        // The row and column distances must add up to 1. A diagonal step from (2, 3) to (3, 4)
        // gives 2, and staying on the same cell gives 0; both are refused.
        if (std::abs(prev.row - cell.row) + std::abs(prev.col - cell.col) != 1) {
          report.At(jsonLine, "line {} jumps from ({}, {}) to ({}, {}): steps must be orthogonal neighbours", p,
                    prev.row, prev.col, cell.row, cell.col);
          placed = false;
          break;
        }
      }
    }
    // A rejected line claims no cells, so its open cells also count as uncovered below unless
    // another line uses them.
    if (!placed) {
      continue;
    }
    if (path.front() == path.back()) {
      report.At(jsonLine, "line {} starts and ends at ({}, {}): its end points must differ", p, path.front().row,
                path.front().col);
      continue;
    }
    for (const CellPos& cell : path) {
      // A reference, so the assignment at the end of the loop marks the grid. The test for the
      // line's own index comes before the general one; otherwise a revisit would read as two lines
      // sharing a cell.
      int& who = owner[static_cast<size_t>(cell.row * board.cols + cell.col)];
      if (who == static_cast<int>(p)) {
        report.At(jsonLine, "line {} visits ({}, {}) twice", p, cell.row, cell.col);
        break;
      }
      if (who >= 0) {
        report.At(jsonLine, "lines {} and {} both use ({}, {})", who, p, cell.row, cell.col);
        break;
      }
      who = static_cast<int>(p);
    }
  }
  int uncovered = 0;
  std::string examples;
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.cols; ++c) {
      if (board.At(r, c) == kOpen && owner[static_cast<size_t>(r * board.cols + c)] < 0) {
        // Every uncovered cell is counted but only the first four are listed: six gaps give the
        // number 6, four positions and a trailing ellipsis.
        if (++uncovered <= 4) {
          examples += fmt::format("{}({}, {})", examples.empty() ? "" : ", ", r, c);
        }
      }
    }
  }
  if (uncovered > 0) {
    report.At(jsonLine, "{} open cell{} not covered by any line: {}{}", uncovered, uncovered == 1 ? " is" : "s are",
              examples, uncovered > 4 ? ", ..." : "");
  }
}

}  // namespace levels
