#pragma once
// One level file, parsed lazily. The file is text in two parts split at the first line feed: the
// level id, then one JSON object with "rows", "cols", "cells" and "line_coords". The id and the
// body are parsed independently, each at most once, on first use.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell_pos.hpp"

namespace Korb::Pintara {

/// The text of one level file as delivered with the game's content: a stretch of a text it shares
/// (a pack's levels all view their pack's file, so no level keeps a copy of its own), or a whole text.
class LevelFile {
 public:
  LevelFile() = default;
  /// The whole of `text`.
  LevelFile(std::shared_ptr<const std::string> text)  // NOLINT(google-explicit-constructor): a text is a level file
      : text_(std::move(text)), length_(text_ ? text_->size() : 0) {}
  /// `length` characters of `shared` from `offset` (clamped to the text).
  LevelFile(std::shared_ptr<const std::string> shared, std::size_t offset, std::size_t length);

  [[nodiscard]] std::string_view Text() const {
    return text_ ? std::string_view(*text_).substr(offset_, length_) : std::string_view();
  }

 private:
  std::shared_ptr<const std::string> text_;
  std::size_t offset_ = 0;
  std::size_t length_ = 0;
};

class LevelData {
 public:
  LevelData(LevelFile levelFile, std::string packId, int levelIndex);

  /// The trimmed first line; none when the file has no line feed or starts with one.
  [[nodiscard]] const std::optional<std::string>& Id();
  [[nodiscard]] int GridRows();
  [[nodiscard]] int GridCols();
  /// Row by row from the top: 0 open, 1 block, 2 blank. Empty for a file without a line feed.
  [[nodiscard]] const std::vector<std::vector<int>>& GridCells();
  /// One solution path per coloured pair, from one end point to the other, in line-index order.
  [[nodiscard]] const std::vector<std::vector<CellPos>>& LinePositions();
  [[nodiscard]] std::string_view LevelFileText() const { return levelFile.Text(); }

  [[nodiscard]] bool IsIdParsed() const { return isIdParsed; }
  [[nodiscard]] bool IsFileParsed() const { return isFileParsed; }

  std::string PackId;
  int LevelIndex = 0;

  // The one-step undo snapshot of the board; in memory only.
  std::optional<std::vector<std::vector<CellPos>>> undoPlacedLineSegments;
  int undoNumMoves = 0;
  int undoLastChangedLineIndex = 0;

 private:
  void ParseId();
  void ParseFile();

  LevelFile levelFile;
  bool isIdParsed = false;
  bool isFileParsed = false;
  std::optional<std::string> id;
  int gridRows = 0;
  int gridCols = 0;
  std::vector<std::vector<int>> gridCells;
  std::vector<std::vector<CellPos>> linePositions;
};

}  // namespace Korb::Pintara
