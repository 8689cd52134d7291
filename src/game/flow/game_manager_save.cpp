// The "game" section of the save file: the completion records, the saved boards and the balances.
//
//   {"num_stars_earned":[{"pack_id":"p1","num_stars_earned":3}],
//    "last_completed":[{"pack_id":"p1","last_completed_level":1}],
//    "level_statuses":[{"pack_id":"p1","level_statuses":"0_1_1_0"}],
//    "level_save_datas":[{"placed_line_segments":[[0,0,0,1]],"num_moves":1,"hints":[],"id":"12"}],
//    "star_amount":0,"hint_amount":5,"num_levels_till_ad":0}
//
// Save() builds it as a dictionary; WriteSave() writes the same bytes straight from the records,
// which matters with thousands of saved boards. Reading goes through the pull reader for the same
// reason. A malformed element is left out with one warning and the rest of the section still loads.

#include <charconv>
#include <system_error>

#include <fmt/format.h>

#include "board/level_validator.hpp"
#include "core/save/json_pull_reader.hpp"
#include "core/save/save_manager.hpp"
#include "engine/log/log.hpp"
#include "game/flow/game_manager.hpp"

namespace Korb::Pintara {
namespace {

using Korb::JsonPullReader;
using Korb::SaveData;

void Warn(std::string_view list, std::size_t position, std::string_view what) {
  engine::Log::Warning("[GameManager] Element {} of \"{}\" in the save file {}; it is left out", position, list, what);
}

// Why an element read back cannot be kept for its id: missing, or one the file cannot hold again
// (no later write could then be read). Empty when the id is good.
std::string IdProblem(const std::optional<std::string>& id, std::string_view what) {
  if (!id) return fmt::format("has no {}", what);
  if (std::string problem = LevelIdProblem(*id); !problem.empty()) {
    return fmt::format("has a {} the save file cannot hold ({})", what, problem);
  }
  return {};
}

bool ParseDecimal(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

SaveData ToList(std::vector<SaveData> items) {
  SaveData list = SaveData::array();
  for (SaveData& item : items) list.push_back(std::move(item));
  return list;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Writing

std::string GameManager::LevelStatusesText(const LevelStatuses& statuses) {
  std::string text;
  for (const auto& [index, status] : statuses) {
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
    board["id"] = id;
    list.push_back(std::move(board));
  }
  return list;
}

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

void GameManager::WriteSave(Korb::JsonTextWriter& out) const {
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
    if (record->placedLineSegments) {
      out.BeginArray();
      for (const auto& line : *record->placedLineSegments) {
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

// ---------------------------------------------------------------------------------------------
// Reading

bool GameManager::LoadSave() {
  Korb::SaveManager* saves = Korb::SaveManager::Instance();
  if (saves == nullptr) return false;
  const std::optional<std::string_view> text = saves->LoadSaveText(SaveId());
  if (!text) return false;
  // A key the section lacks reads as 0 or empty: a section without "hint_amount" has no hints.
  StarAmount = 0;
  HintAmount = 0;
  NumLevelsTillAd = 0;
  JsonPullReader in(*text);
  if (in.EnterObject()) {
    LoadSection(in);
  } else {
    engine::Log::Warning("[GameManager] The save file's \"game\" section is not an object; it reads as empty");
  }
  if (!in.Finish())
    engine::Log::Error("[GameManager] The \"game\" section could not be read to its end: {}", in.Error());
  return true;
}

void GameManager::LoadSection(JsonPullReader& in) {
  std::string_view key;
  while (in.NextMember(key)) {
    if (key == "num_stars_earned") {
      LoadNumStarsEarned(in);
    } else if (key == "last_completed") {
      LoadLastCompleteLevels(in);
    } else if (key == "level_statuses") {
      LoadLevelStatuses(in);
    } else if (key == "level_save_datas") {
      LoadLevelSaveDatas(in);
    } else if (key == "star_amount") {
      StarAmount = in.ReadInt();
    } else if (key == "hint_amount") {
      HintAmount = in.ReadInt();
    } else if (key == "num_levels_till_ad") {
      NumLevelsTillAd = in.ReadInt();
    } else {
      in.Skip();
    }
  }
}

void GameManager::LoadNumStarsEarned(JsonPullReader& in) {
  LoadPackCounters(in, packNumStarsEarned, "num_stars_earned", "num_stars_earned");
}

void GameManager::LoadLastCompleteLevels(JsonPullReader& in) {
  LoadPackCounters(in, packLastCompletedLevel, "last_completed", "last_completed_level");
}

void GameManager::LoadPackCounters(JsonPullReader& in, OrderedMap<std::string, int>& map, std::string_view section,
                                   std::string_view valueKey) {
  if (!in.EnterArray()) return;
  std::size_t position = 0;
  while (in.NextElement()) {
    ++position;
    if (!in.EnterObject()) {
      Warn(section, position, "is not an object");
      continue;
    }
    std::optional<std::string> packId;
    int value = 0;
    std::string_view key;
    while (in.NextMember(key)) {
      if (key == "pack_id" && in.Peek() == JsonPullReader::Kind::String) {
        packId = in.ReadString();
      } else if (key == valueKey) {
        value = in.ReadInt();
      } else {
        in.Skip();
      }
    }
    if (const std::string problem = IdProblem(packId, "pack id"); !problem.empty()) {
      Warn(section, position, problem);
    } else if (!map.Add(*packId, value)) {
      Warn(section, position, "repeats the pack " + *packId + " (the first is kept)");
    }
  }
}

GameManager::LevelStatuses GameManager::ParseLevelStatuses(std::string_view text, std::string_view packId) {
  LevelStatuses statuses;
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t underscore = text.find('_', start);
    parts.push_back(
        text.substr(start, underscore == std::string_view::npos ? std::string_view::npos : underscore - start));
    if (underscore == std::string_view::npos) break;
    start = underscore + 1;
  }
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    int index = 0;
    int status = 0;
    if (!ParseDecimal(parts[i], index) || !ParseDecimal(parts[i + 1], status)) {
      engine::Log::Warning(
          "[GameManager] Pack {}: the status \"{}_{}\" in the save file is not two numbers; it is "
          "left out",
          packId, parts[i], parts[i + 1]);
    } else if (!statuses.Add(index, status)) {
      engine::Log::Warning("[GameManager] Pack {}: level {} has two statuses in the save file; the first is kept",
                           packId, index + 1);
    }
  }
  if (parts.size() % 2 != 0 && !text.empty()) {
    engine::Log::Warning("[GameManager] Pack {}: the statuses in the save file end in a lone \"{}\"; it is left out",
                         packId, parts.back());
  }
  return statuses;
}

void GameManager::LoadLevelStatuses(JsonPullReader& in) {
  if (!in.EnterArray()) return;
  std::size_t position = 0;
  while (in.NextElement()) {
    ++position;
    if (!in.EnterObject()) {
      Warn("level_statuses", position, "is not an object");
      continue;
    }
    std::optional<std::string> packId;
    std::string text;
    std::string_view key;
    while (in.NextMember(key)) {
      if (key == "pack_id" && in.Peek() == JsonPullReader::Kind::String) {
        packId = in.ReadString();
      } else if (key == "level_statuses") {
        text = in.ReadString();
      } else {
        in.Skip();
      }
    }
    if (const std::string problem = IdProblem(packId, "pack id"); !problem.empty()) {
      Warn("level_statuses", position, problem);
    } else if (packLevelStatuses.Contains(*packId)) {
      Warn("level_statuses", position, "repeats the pack " + *packId + " (the first is kept)");
    } else {
      packLevelStatuses.Add(*packId, ParseLevelStatuses(text, *packId));
    }
  }
}

void GameManager::LoadLevelSaveDatas(JsonPullReader& in) {
  if (!in.EnterArray()) return;
  std::size_t position = 0;
  std::vector<int> numbers;  // one line's row, column, row, column, ...
  while (in.NextElement()) {
    ++position;
    if (!in.EnterObject()) {
      Warn("level_save_datas", position, "is not an object");
      continue;
    }
    auto record = std::make_shared<LevelSaveData>();
    std::optional<std::string> id;
    std::string_view key;
    while (in.NextMember(key)) {
      if (key == "placed_line_segments") {
        // Read as the board's own reader reads a saved board: null is no board, and the last number
        // of a line without its partner is dropped. Whether the board fits its level is the board's
        // business when the level starts.
        if (in.Peek() == JsonPullReader::Kind::Null) {
          in.Skip();
          continue;
        }
        std::vector<std::vector<CellPos>> lines;
        if (in.EnterArray()) {
          while (in.NextElement()) {
            numbers.clear();
            in.ReadIntArray(numbers);
            std::vector<CellPos>& line = lines.emplace_back();
            line.reserve(numbers.size() / 2);
            for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) line.emplace_back(numbers[i], numbers[i + 1]);
          }
        }
        record->placedLineSegments = std::move(lines);
      } else if (key == "num_moves") {
        record->numMoves = in.ReadInt();
      } else if (key == "hints") {
        record->hintLineIndices.clear();
        in.ReadIntArray(record->hintLineIndices);
      } else if (key == "id" && in.Peek() == JsonPullReader::Kind::String) {
        id = in.ReadString();
      } else {
        in.Skip();
      }
    }
    if (const std::string problem = IdProblem(id, "level id"); !problem.empty()) {
      Warn("level_save_datas", position, problem);
    } else if (!levelSaveDatas.Add(*id, std::move(record))) {
      Warn("level_save_datas", position, "repeats the level " + *id + " (the first is kept)");
    }
  }
}

}  // namespace Korb::Pintara
