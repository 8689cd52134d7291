// The "game" section of the save file: the completion records, the saved boards and the balances.
//
//   {"num_stars_earned":[{"pack_id":"p1","num_stars_earned":3}],
//    "last_completed":[{"pack_id":"p1","last_completed_level":1}],
//    "level_statuses":[{"pack_id":"p1","level_statuses":"0_1_1_0"}],
//    "level_save_datas":[{"placed_line_segments":[[0,0,0,1]],"num_moves":1,"hints":[],"id":"12"}],
//    "star_amount":0,"hint_amount":5,"num_levels_till_ad":0}
//
// Save() builds it as a dictionary; WriteSave() writes the same bytes straight from the records,
// which matters with thousands of saved boards. Reading is in game_manager_load.cpp.

#include "game/flow/game_manager.hpp"

namespace Korb::Pintara {
namespace {

using Korb::SaveData;

// Starting from array() keeps an empty list an empty JSON array rather than null, matching the
// bare BeginArray() and EndArray() that WriteSave() gives for an empty map. The items come by
// value so that whole boards can be moved in.
SaveData ToList(std::vector<SaveData> items) {
  SaveData list = SaveData::array();
  for (SaveData& item : items) list.push_back(std::move(item));
  return list;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Writing

std::string GameManager::LevelStatusesText(const LevelStatuses& statuses) {
  // Index and status alternate in one flat run with nothing to mark where a pair begins: {0: 1, 1:
  // 0} gives "0_1_1_0". The fields only make sense taken two at a time, and an empty map gives an
  // empty text.
  std::string text;
  for (const auto& [index, status] : statuses) {
    // The text is empty only before the first pair, since an index adds at least one digit.
    if (!text.empty()) text += '_';
    text += std::to_string(index);
    text += '_';
    text += std::to_string(status);
  }
  return text;
}

std::vector<SaveData> GameManager::SaveNumStarsEarned() const {
  std::vector<SaveData> list;
  for (const auto& [packId, stars] : packNumStarsEarned) {
    list.push_back(SaveData{{"pack_id", packId}, {"num_stars_earned", stars}});
  }
  return list;
}

std::vector<SaveData> GameManager::SaveLastCompleteLevels() const {
  std::vector<SaveData> list;
  for (const auto& [packId, last] : packLastCompletedLevel) {
    list.push_back(SaveData{{"pack_id", packId}, {"last_completed_level", last}});
  }
  return list;
}

std::vector<SaveData> GameManager::SaveLevelStatuses() const {
  std::vector<SaveData> list;
  for (const auto& [packId, statuses] : packLevelStatuses) {
    list.push_back(SaveData{{"pack_id", packId}, {"level_statuses", LevelStatusesText(statuses)}});
  }
  return list;
}

std::vector<SaveData> GameManager::SaveLevelDatas() const {
  std::vector<SaveData> list;
  for (const auto& [id, record] : levelSaveDatas) {
    SaveData board = record->Save();
    // The id is the map's key, added after the fields the record wrote. WriteSave() has to keep it
    // in the same place for the bytes to match.
    board["id"] = id;
    list.push_back(std::move(board));
  }
  return list;
}

// Gathers four lists and three balances under keys that WriteSave() repeats by hand, so a key
// added, renamed or moved here must change there too.
SaveData GameManager::Save() const {
  SaveData data = SaveData::object();
  data["num_stars_earned"] = ToList(SaveNumStarsEarned());
  data["last_completed"] = ToList(SaveLastCompleteLevels());
  data["level_statuses"] = ToList(SaveLevelStatuses());
  data["level_save_datas"] = ToList(SaveLevelDatas());
  data["star_amount"] = StarAmount;
  data["hint_amount"] = HintAmount;
  data["num_levels_till_ad"] = NumLevelsTillAd;
  return data;
}

// Walks the same maps as Save() without making a SaveData for an entry; the level statuses still
// pass through a temporary text.
void GameManager::WriteSave(Korb::JsonTextWriter& out) const {
  // The stars and last-level lists share one shape, a pack id and an int, and differ in the name
  // of the value. For p1 = 1 and the key "last_completed_level" this writes
  // {"pack_id":"p1","last_completed_level":1}.
  auto packCounters = [&out](const OrderedMap<std::string, int>& map, std::string_view valueKey) {
    out.BeginArray();
    for (const auto& [packId, value] : map) {
      out.BeginObject();
      out.Key("pack_id");
      out.String(packId);
      out.Key(valueKey);
      out.Int(value);
      out.EndObject();
    }
    out.EndArray();
  };
  out.BeginObject();
  out.Key("num_stars_earned");
  packCounters(packNumStarsEarned, "num_stars_earned");
  out.Key("last_completed");
  // The outer key is "last_completed" but the inner one is "last_completed_level"; in the stars
  // list above, both names are the same.
  packCounters(packLastCompletedLevel, "last_completed_level");
  out.Key("level_statuses");
  out.BeginArray();
  for (const auto& [packId, statuses] : packLevelStatuses) {
    out.BeginObject();
    out.Key("pack_id");
    out.String(packId);
    out.Key("level_statuses");
    out.String(LevelStatusesText(statuses));
    out.EndObject();
  }
  out.EndArray();
  out.Key("level_save_datas");
  out.BeginArray();
  for (const auto& [id, record] : levelSaveDatas) {
    // As LevelSaveData::Save() writes it, with the id after it.
    out.BeginObject();
    out.Key("placed_line_segments");
    // No list and an empty list stay apart: an unset one becomes null, a set one without lines
    // becomes [].
    if (record->placedLineSegments) {
      out.BeginArray();
      for (const auto& line : *record->placedLineSegments) {
        // A line becomes one flat array, row before column: cells (0,0) and (0,1) give [0,0,0,1].
        out.FlatPairArray(line, [](const CellPos& cell) { return std::pair<int, int>(cell.row(), cell.col()); });
      }
      out.EndArray();
    } else {
      out.Null();
    }
    out.Key("num_moves");
    out.Int(record->numMoves);
    out.Key("hints");
    out.IntArray(record->hintLineIndices.data(), record->hintLineIndices.size());
    out.Key("id");
    out.String(id);
    out.EndObject();
  }
  out.EndArray();
  out.Key("star_amount");
  out.Int(StarAmount);
  out.Key("hint_amount");
  out.Int(HintAmount);
  out.Key("num_levels_till_ad");
  out.Int(NumLevelsTillAd);
  out.EndObject();
}

}  // namespace Korb::Pintara
