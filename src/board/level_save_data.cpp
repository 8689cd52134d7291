#include "board/level_save_data.hpp"

namespace Korb::Pintara {

Korb::SaveData LevelSaveData::Save() const {
  Korb::SaveData lines = Korb::SaveData::array();
  if (placedLineSegments) {
    for (const std::vector<CellPos>& line : *placedLineSegments) {
      Korb::SaveData flat = Korb::SaveData::array();
      for (const CellPos& pos : line) {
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

}  // namespace Korb::Pintara
