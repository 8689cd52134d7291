/*
 * Converts a level's saved board to a JSON tree and back, flattening each line into alternating
 * rows and columns.
 */
#include "board/level_save_data.hpp"

namespace Korb::Pintara {

Korb::SaveData LevelSaveData::Save() const {
  // Stays null for a board not filled yet, which keeps it apart from a filled board without lines,
  // written as an empty array.
  Korb::SaveData lines = nullptr;
  if (placedLineSegments) {
    lines = Korb::SaveData::array();
    for (const std::vector<CellPos>& line : *placedLineSegments) {
      Korb::SaveData flat = Korb::SaveData::array();
      for (const CellPos& pos : line) {
        // Cells (0, 1) and (0, 2) become 0, 1, 0, 2; Load depends on the row coming first.
        flat.push_back(pos.row());
        flat.push_back(pos.col());
      }
      lines.push_back(std::move(flat));
    }
  }
  Korb::SaveData hints = Korb::SaveData::array();
  for (int index : hintLineIndices) hints.push_back(index);

  Korb::SaveData data = Korb::SaveData::object();
  data["placed_line_segments"] = std::move(lines);
  data["num_moves"] = numMoves;
  data["hints"] = std::move(hints);
  return data;
}

LevelSaveData LevelSaveData::Load(const engine::json::Node& node) {
  LevelSaveData save;
  if (const engine::json::Node board = node["placed_line_segments"]; !board.IsNull()) {
    std::vector<std::vector<CellPos>> lines;
    for (const engine::json::Node& flat : board) {
      std::vector<CellPos>& line = lines.emplace_back();
      for (std::size_t i = 0; i + 1 < flat.Count(); i += 2) line.emplace_back(flat[i].AsInt(), flat[i + 1].AsInt());
    }
    // Set even when the array was empty, so the difference survives loading.
    save.placedLineSegments = std::move(lines);
  }
  for (const engine::json::Node& hint : node["hints"]) save.hintLineIndices.push_back(hint.AsInt());
  save.numMoves = node["num_moves"].AsInt();
  return save;
}

}  // namespace Korb::Pintara
