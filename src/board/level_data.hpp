#pragma once
// One level file, parsed lazily. The file is text in two parts split at the first line feed: the
// level id, then one JSON object with "rows", "cols", "cells" and "line_coords". The id and the
// body are parsed independently, each at most once, on first use.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/cell_pos.hpp"

namespace Korb::Pintara {

/// Where level texts are read from: a text in memory, or a pack's file that is read when a level
/// needs its text.
class LevelTextSource {
 public:
  virtual ~LevelTextSource() = default;
  /// `length` characters from `offset`; none when they cannot be read.
  [[nodiscard]] virtual std::optional<std::string> Read(std::size_t offset, std::size_t length) const = 0;
};

/// The text of one level file as delivered with the game's content: a stretch of a source that the
/// pack's levels share, so no level holds a text of its own until it is read.
class LevelFile {
 public:
  LevelFile() = default;
  /// The whole of `text`, held in memory.
  LevelFile(std::shared_ptr<const std::string> text);  // NOLINT(google-explicit-constructor): a text is a level file
  /// `length` characters of `source` from `offset`.
  LevelFile(std::shared_ptr<const LevelTextSource> source, std::size_t offset, std::size_t length)
      : source_(std::move(source)), offset_(offset), length_(length) {}

  /// The level's text; none when its source cannot give it.
  [[nodiscard]] std::optional<std::string> Read() const;
  [[nodiscard]] std::size_t Offset() const { return offset_; }
  [[nodiscard]] std::size_t Length() const { return length_; }

 private:
  std::shared_ptr<const LevelTextSource> source_;
  std::size_t offset_ = 0;
  std::size_t length_ = 0;
};

/// A text in memory as a source (a pack file before it is read from disk again, or a test's levels).
class InMemoryLevelText final : public LevelTextSource {
 public:
  explicit InMemoryLevelText(std::shared_ptr<const std::string> text) : text_(std::move(text)) {}
  [[nodiscard]] std::optional<std::string> Read(std::size_t offset, std::size_t length) const override;
  [[nodiscard]] const std::string& Text() const { return *text_; }

 private:
  std::shared_ptr<const std::string> text_;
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
  /// Read from the level file on first use and kept (empty when the file cannot give it).
  [[nodiscard]] const std::string& LevelFileText();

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

  LevelFile levelFile;  // dropped once its text has been read
  std::string levelFileText;
  bool isTextRead = false;
  bool isIdParsed = false;
  bool isFileParsed = false;
  std::optional<std::string> id;
  int gridRows = 0;
  int gridCols = 0;
  std::vector<std::vector<int>> gridCells;
  std::vector<std::vector<CellPos>> linePositions;
};

}  // namespace Korb::Pintara
