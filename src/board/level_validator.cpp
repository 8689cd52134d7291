/*
 * Checks a level file's text and reports the first fault found, with a line number and a reason.
 * ValidateLevelText separates the body from the id line, parses it and hands the tree to
 * BodyCheck, whose Run goes through sizes, cells, paths and finally crossings. The order matters:
 * ReadCells needs the checked sizes, and CheckLines indexes cells_ with positions that ReadLines
 * has found to be on the board. LevelIdProblem stands apart and judges an id alone;
 * ValidateLevelText does not call it.
 */
#include "board/level_validator.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/json/json.hpp"

namespace Korb::Pintara {
namespace {

using engine::json::Node;

constexpr int kOpen = 0;
constexpr int kMaxCode = 2;

// The same characters as Trim in LevelData. The two lists must agree, or the text checked here
// would differ from the text the game parses.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// "a string", "an array", "null" ... for messages.
std::string Described(const Node& node) {
  std::string name = node.Raw().type_name();
  if (name == "null") return name;
  return (name[0] == 'a' || name[0] == 'o' ? "an " : "a ") + name;
}

// The same for a member of the body, which may also be missing.
std::string Described(const Node& parent, std::string_view key) {
  // Keeps an absent key apart from one that is present with the value null.
  return parent.Has(key) ? Described(parent[key]) : "missing";
}

// What is wrong with "rows" or "cols", or nothing.
std::optional<std::string> CheckSide(const Node& root, std::string_view key) {
  const Node node = root[key];
  if (!node.IsInteger()) return fmt::format("\"{}\" is {}, expected an integer", key, Described(root, key));
  const std::int64_t value = node.AsLong();
  // Compared as a 64-bit value, before Run reads the same number as an int.
  if (value < 1 || value > kMaxBoardSide) {
    return fmt::format("\"{}\" is {}, expected 1 to {}", key, node.Raw().dump(), kMaxBoardSide);
  }
  return std::nullopt;
}

// Reads the body after the id line the way LevelData does, and stops at the first fault.
class BodyCheck {
 public:
  // The tree is held by reference and must outlive this object. `line` is where the body starts in
  // the file; Fail reports it for every fault in the content.
  BodyCheck(const Node& root, int line) : root_(root), line_(line) {}

  LevelCheck Run() {
    if (!root_.IsObject()) return Fail("the level's body is not a JSON object");
    if (auto fault = CheckSide(root_, "rows")) return Fail(*fault);
    if (auto fault = CheckSide(root_, "cols")) return Fail(*fault);
    rows_ = root_["rows"].AsInt();
    cols_ = root_["cols"].AsInt();
    if (auto fault = ReadCells()) return Fail(*fault);
    if (auto fault = ReadLines()) return Fail(*fault);
    if (auto fault = CheckLines()) return Fail(*fault);
    return {};
  }

 private:
  struct Pos {
    int row;
    int col;
  };

  LevelCheck Fail(std::string reason) const { return LevelCheck{false, line_, std::move(reason)}; }

  [[nodiscard]] bool OnBoard(Pos p) const { return p.row >= 0 && p.col >= 0 && p.row < rows_ && p.col < cols_; }
  // Cells are numbered row by row: with 5 columns, (2, 3) is 2 × 5 + 3 = 13. The position must
  // have passed OnBoard, as nothing is tested here.
  [[nodiscard]] std::size_t Index(Pos p) const {
    return static_cast<std::size_t>(p.row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(p.col);
  }
  [[nodiscard]] int Code(Pos p) const { return cells_[Index(p)]; }

  std::optional<std::string> ReadCells() {
    const Node cells = root_["cells"];
    if (!cells.IsArray()) return fmt::format("\"cells\" is {}, expected an array of rows", Described(root_, "cells"));
    // Exact counts here and per row give cells_ rows × cols entries, which is what keeps Index
    // within it.
    if (cells.Count() != static_cast<std::size_t>(rows_)) {
      return fmt::format("\"cells\" has {} rows, expected {} (\"rows\")", cells.Count(), rows_);
    }
    cells_.reserve(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_));
    for (int r = 0; r < rows_; ++r) {
      const Node row = cells[static_cast<std::size_t>(r)];
      if (!row.IsArray() || row.Count() != static_cast<std::size_t>(cols_)) {
        return fmt::format("cells[{}] is not an array of {} cell codes (\"cols\")", r, cols_);
      }
      for (int c = 0; c < cols_; ++c) {
        const Node code = row[static_cast<std::size_t>(c)];
        if (!code.IsInteger() || code.AsLong() < 0 || code.AsLong() > kMaxCode) {
          return fmt::format("cells[{}][{}] is {}, expected 0 (open), 1 (block) or 2 (blank)", r, c, code.Raw().dump());
        }
        cells_.push_back(code.AsInt());
      }
    }
    return std::nullopt;
  }

  std::optional<std::string> ReadLines() {
    const Node lines = root_["line_coords"];
    if (!lines.IsArray()) {
      return fmt::format("\"line_coords\" is {}, expected an array of paths", Described(root_, "line_coords"));
    }
    for (std::size_t p = 0; p < lines.Count(); ++p) {
      const Node entry = lines[p];
      if (!entry.IsArray()) {
        return fmt::format("line_coords[{}] is {}, expected an array of integers", p, Described(entry));
      }
      if (entry.Count() % 2 != 0) {
        return fmt::format("line_coords[{}] holds {} number{}: a path is row, column pairs", p, entry.Count(),
                           entry.Count() == 1 ? "" : "s");
      }
      // Odd counts were turned away above, so what fails here is 0 or 2 numbers, meaning no
      // position or one. Passing it also ensures that a path has a front and a back that are
      // separate entries.
      if (entry.Count() < 4) {
        return fmt::format("line_coords[{}] has {} position{}: a line needs its two end points", p, entry.Count() / 2,
                           entry.Count() == 2 ? "" : "s");
      }
      std::vector<Pos>& path = lines_.emplace_back();
      for (std::size_t i = 0; i < entry.Count(); i += 2) {
        const Node row = entry[i];
        const Node col = entry[i + 1];
        if (!row.IsInteger() || !col.IsInteger()) {
          return fmt::format("line_coords[{}] holds {} at position {}, expected an integer", p,
                             (row.IsInteger() ? col : row).Raw().dump(), row.IsInteger() ? i + 1 : i);
        }
        const Pos pos{row.AsInt(), col.AsInt()};
        // The last two comparisons catch a number too large for int, which might otherwise appear
        // to lie on the board once narrowed.
        if (!OnBoard(pos) || row.AsLong() != pos.row || col.AsLong() != pos.col) {
          return fmt::format("line {} leaves the {}x{} board at ({}, {})", p, rows_, cols_, row.Raw().dump(),
                             col.Raw().dump());
        }
        // The row and column distances must add up to 1. From (2, 3) to (2, 4) that is 0 + 1; a
        // diagonal step gives 2 and a repeated cell gives 0.
        if (!path.empty() && std::abs(path.back().row - pos.row) + std::abs(path.back().col - pos.col) != 1) {
          return fmt::format("line {} jumps from ({}, {}) to ({}, {}): each step goes to an orthogonal neighbour", p,
                             path.back().row, path.back().col, pos.row, pos.col);
        }
        path.push_back(pos);
      }
    }
    return std::nullopt;
  }

  std::optional<std::string> CheckLines() const {
    // Every end point first, so a path can be checked against the end points of lines after it.
    std::vector<int> endOf(cells_.size(), -1);
    for (std::size_t p = 0; p < lines_.size(); ++p) {
      for (const Pos end : {lines_[p].front(), lines_[p].back()}) {
        if (Code(end) != kOpen) {
          return fmt::format("line {} has an end point on a {} at ({}, {})", p, Code(end) == 1 ? "block" : "blank cell",
                             end.row, end.col);
        }
        // A reference, so the assignment below marks the cell itself. If a line closes on its own
        // start, its second end finds its own index here.
        int& owner = endOf[Index(end)];
        if (owner >= 0) {
          return owner == static_cast<int>(p)
                     ? fmt::format("line {} starts and ends at ({}, {})", p, end.row, end.col)
                     : fmt::format("lines {} and {} both have an end point at ({}, {})", owner, p, end.row, end.col);
        }
        owner = static_cast<int>(p);
      }
    }
    // Solutions never share a cell: the board draws hints one after another and would put two lines on it.
    const std::size_t none = lines_.size();
    // The number of lines serves as the mark for an unvisited cell, since no line has that index.
    std::vector<std::size_t> visitedBy(cells_.size(), none);
    for (std::size_t p = 0; p < lines_.size(); ++p) {
      const std::vector<Pos>& path = lines_[p];
      for (std::size_t i = 0; i < path.size(); ++i) {
        const Pos cell = path[i];
        std::size_t& visitor = visitedBy[Index(cell)];
        // Tested first, so a line that returns to a cell of its own gets this message and not one
        // about two lines.
        if (visitor == p) return fmt::format("line {} visits ({}, {}) twice", p, cell.row, cell.col);
        // The first and last cells are skipped because the loop above has checked them, and they
        // would match their own entry in endOf.
        if (i > 0 && i + 1 < path.size()) {
          if (Code(cell) != kOpen) {
            return fmt::format("line {} runs through a {} at ({}, {})", p, Code(cell) == 1 ? "block" : "blank cell",
                               cell.row, cell.col);
          }
          // The owner can be this very line, when a path crosses its own last cell before reaching
          // its end.
          if (endOf[Index(cell)] >= 0) {
            return fmt::format("line {} runs through an end point of line {} at ({}, {})", p, endOf[Index(cell)],
                               cell.row, cell.col);
          }
        }
        // Just two inner cells can still meet here: shared end points and paths across an end
        // point have returned above.
        if (visitor != none) {
          return fmt::format("lines {} and {} both run through ({}, {})", visitor, p, cell.row, cell.col);
        }
        visitor = p;
      }
    }
    return std::nullopt;
  }

  const Node& root_;
  int line_;
  int rows_ = 0;
  int cols_ = 0;
  std::vector<int> cells_;
  std::vector<std::vector<Pos>> lines_;
};

}  // namespace

LevelCheck ValidateLevelText(std::string_view text) {
  const std::size_t lineFeed = text.find('\n');
  if (lineFeed == std::string_view::npos) return {};  // the empty board
  // The body as LevelData reads it: everything after the first line feed, trimmed.
  std::string_view body = text.substr(lineFeed + 1);
  const std::size_t leading =
      static_cast<std::size_t>(std::find_if_not(body.begin(), body.end(), IsSpace) - body.begin());
  const int bodyLine =
      2 + static_cast<int>(std::count(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(leading), '\n'));
  body.remove_prefix(leading);
  while (!body.empty() && IsSpace(body.back())) body.remove_suffix(1);

  std::string parseError;
  const Node root = Node::Parse(body, &parseError);
  if (!parseError.empty()) {
    // "line L, column C: message", the line counted from the start of the body.
    constexpr std::string_view kLine = "line ";
    constexpr std::string_view kSeparator = ", ";
    const std::string_view said = parseError;
    int line = 0;
    if (said.substr(0, kLine.size()) == kLine) {
      // Without digits `fault` is set and `line` stays 0, so the general message below is used.
      const auto [end, fault] = std::from_chars(said.data() + kLine.size(), said.data() + said.size(), line);
      const std::string_view rest = said.substr(static_cast<std::size_t>(end - said.data()));
      if (fault == std::errc() && line >= 1 && rest.substr(0, kSeparator.size()) == kSeparator) {
        return LevelCheck{false, bodyLine + line - 1,
                          fmt::format("the JSON does not parse: {}", rest.substr(kSeparator.size()))};
      }
    }
    // A message in another form is passed on whole, with the body's first line as the best
    // position known.
    return LevelCheck{false, bodyLine, "the JSON does not parse: " + parseError};
  }
  return BodyCheck(root, bodyLine).Run();
}

// An empty result means that the id has no problem.
std::string LevelIdProblem(std::string_view id) {
  if (id.empty()) return "the id is empty";
  for (const char c : id) {
    // Where char is signed, a byte such as 0xC3 is negative; the cast makes the range test and the
    // printed hexadecimal value come out right.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7E) {
      return fmt::format("the id holds the byte 0x{:02X}: ids are printable ASCII", static_cast<unsigned>(byte));
    }
    // JSON strings need an escape for both characters, though they lie in the printable range
    // accepted above.
    if (c == '"' || c == '\\') return fmt::format("the id holds '{}', which the save file cannot hold as written", c);
  }
  return {};
}

}  // namespace Korb::Pintara
