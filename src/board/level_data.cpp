/*
 * Reads a level's text on first demand and parses it in two independent parts: the first line as
 * the id, the rest as JSON with the grid and its lines. Each getter triggers the parse it needs,
 * and flags make it happen once, so asking for the id does not pay for the JSON. Both parses share
 * the cached text.
 */
#include "board/level_data.hpp"

#include <string_view>

#include "engine/json/json.hpp"

namespace Korb::Pintara {
namespace {

std::string_view Trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

LevelFile::LevelFile(std::shared_ptr<const std::string> text) : length_(text ? text->size() : 0) {
  if (text) source_ = std::make_shared<const InMemoryLevelText>(std::move(text));
}

std::optional<std::string> LevelFile::Read() const {
  if (!source_) return std::nullopt;
  return source_->Read(offset_, length_);
}

std::optional<std::string> InMemoryLevelText::Read(std::size_t offset, std::size_t length) const {
  // Written as a subtraction after the offset check, because offset + length could wrap around and
  // pass.
  if (!text_ || offset > text_->size() || length > text_->size() - offset) return std::nullopt;
  return text_->substr(offset, length);
}

LevelData::LevelData(LevelFile file, std::string packId, int levelIndex)
    : PackId(std::move(packId)), LevelIndex(levelIndex), levelFile(std::move(file)) {}

const std::string& LevelData::LevelFileText() {
  if (!isTextRead) {
    // Set before reading, so a failed read is not retried and counts as empty text from then on.
    isTextRead = true;
    levelFileText = levelFile.Read().value_or(std::string());
    // The text is now held here, so the share in its source can go.
    levelFile = {};
  }
  return levelFileText;
}

void LevelData::ParseId() {
  isIdParsed = true;
  const std::string& text = LevelFileText();
  const std::size_t lineFeed = text.find('\n');
  // With no line feed, or one at the very start, the id stays unset.
  if (lineFeed != std::string::npos && lineFeed >= 1) {
    id = std::string(Trim(std::string_view(text).substr(0, lineFeed)));
  }
}

void LevelData::ParseFile() {
  isFileParsed = true;
  const std::string& text = LevelFileText();
  const std::size_t lineFeed = text.find('\n');
  // A text of one line leaves the grid at its initial values.
  if (lineFeed == std::string::npos) return;
  const engine::json::Node root = engine::json::Node::Parse(Trim(std::string_view(text).substr(lineFeed + 1)));
  gridRows = root["rows"].AsInt();
  gridCols = root["cols"].AsInt();
  for (const engine::json::Node& row : root["cells"]) {
    // Taken afresh for each row, since growing gridCells can move the earlier rows.
    std::vector<int>& cells = gridCells.emplace_back();
    for (const engine::json::Node& cell : row) cells.push_back(cell.AsInt());
  }
  // Numbers 0, 1, 2, 3 give the positions (0, 1) and (2, 3).
  for (const engine::json::Node& coords : root["line_coords"]) {
    std::vector<CellPos>& line = linePositions.emplace_back();
    // Read as (row, column) pairs; an unpaired last number is not a position.
    for (std::size_t i = 0; i + 1 < coords.Count(); i += 2) line.emplace_back(coords[i].AsInt(), coords[i + 1].AsInt());
  }
}

const std::optional<std::string>& LevelData::Id() {
  if (!isIdParsed) ParseId();
  return id;
}

int LevelData::GridRows() {
  if (!isFileParsed) ParseFile();
  return gridRows;
}

int LevelData::GridCols() {
  if (!isFileParsed) ParseFile();
  return gridCols;
}

const std::vector<std::vector<int>>& LevelData::GridCells() {
  if (!isFileParsed) ParseFile();
  return gridCells;
}

const std::vector<std::vector<CellPos>>& LevelData::LinePositions() {
  if (!isFileParsed) ParseFile();
  return linePositions;
}

}  // namespace Korb::Pintara
