// Reading the "game" section of the save file (its layout is in game_manager_save.cpp). It goes
// through the pull reader, so thousands of saved boards go straight into the records.
//
// Nothing the file holds is dropped without a word: a member of the wrong type, an element that
// cannot be used, a repeated entry, a value outside its pack, a member this build does not keep.
// Each member with such a problem costs one warning, the rest of the section is played on, and the
// file is kept beside as it was read (save.json.corrupt) before the next save replaces it.

#include <charconv>
#include <map>
#include <system_error>

#include <fmt/format.h>

#include "board/level_validator.hpp"
#include "core/save/json_pull_reader.hpp"
#include "core/save/save_manager.hpp"
#include "engine/log/log.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/save_section_problems.hpp"

namespace Korb::Pintara {
namespace {

using Korb::JsonPullReader;
using Kind = JsonPullReader::Kind;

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

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return "true or false";
    case Kind::Number:
      return "a number";
    case Kind::String:
      return "text";
    case Kind::Array:
      return "a list";
    case Kind::Object:
      return "an object";
    case Kind::None:
      break;
  }
  return "nothing";
}

// Reads a whole number; on anything else says why in `why` ("is text, not a whole number").
bool ReadWholeNumber(JsonPullReader& in, int& value, std::string& why) {
  const Kind kind = in.Peek();
  if (in.ReadExactInt(value)) return true;
  why = kind == Kind::Number ? "is not a whole number the game can hold"
                             : fmt::format("is {}, not a whole number", KindName(kind));
  return false;
}

// At a member that must be a list: true when it is (the cursor then inside it); otherwise the
// value is skipped and noted.
bool EnterList(JsonPullReader& in, std::string_view member, SaveSectionProblems& problems) {
  const Kind kind = in.Peek();
  if (kind == Kind::Array) return in.EnterArray();
  problems.Add(member, fmt::format("it is {}, not a list; none of it is read", KindName(kind)));
  in.Skip();
  return false;
}

// At an element of a list that must be an object: true when it is (the cursor then inside it).
bool EnterElement(JsonPullReader& in, std::string_view member, std::size_t position, SaveSectionProblems& problems) {
  const Kind kind = in.Peek();
  if (kind == Kind::Object) return in.EnterObject();
  problems.Add(member, fmt::format("element {} is {}, not an object; it is left out", position, KindName(kind)));
  in.Skip();
  return false;
}

}  // namespace

bool GameManager::LoadSave() {
  Korb::SaveManager* saves = Korb::SaveManager::Instance();
  if (saves == nullptr) return false;
  const std::optional<std::string_view> text = saves->LoadSaveText(SaveId());
  if (!text) return false;
  // A key the section lacks reads as 0 or empty: a section without "hint_amount" has no hints.
  StarAmount = 0;
  HintAmount = 0;
  NumLevelsTillAd = 0;
  SaveSectionProblems problems;
  try {
    JsonPullReader in(*text);
    if (in.Peek() == Kind::Object) {
      in.EnterObject();
      LoadSection(in, problems);
    } else {
      problems.Add("game", fmt::format("the section is {}, not an object; none of it is read", KindName(in.Peek())));
      in.Skip();
    }
    // The save manager checked the whole file, so this only fails on a fault of our own.
    if (!in.Finish()) problems.Add("game", "the section could not be read to its end: " + in.Error());
  } catch (const std::exception& e) {
    // Out of memory part of the way through: what was read is played, and the file is kept.
    problems.Add("game", fmt::format("reading stopped part of the way through ({})", e.what()));
  }
  CheckSavedRanges(problems);
  problems.Report();
  if (!problems.Empty()) saves->KeepFileAsReadBeforeNextWrite();
  return true;
}

void GameManager::LoadSection(JsonPullReader& in, SaveSectionProblems& problems) {
  static constexpr std::string_view kMembers[] = {"num_stars_earned",  "last_completed", "level_statuses",
                                                  "level_save_datas",  "star_amount",    "hint_amount",
                                                  "num_levels_till_ad"};
  unsigned seen = 0;
  std::string_view key;
  while (in.NextMember(key)) {
    std::size_t member = 0;
    while (member < std::size(kMembers) && kMembers[member] != key) ++member;
    if (member == std::size(kMembers)) {
      problems.Add(key, "this game does not keep it, so the next save would drop it");
      in.Skip();
      continue;
    }
    const unsigned bit = 1U << member;
    if ((seen & bit) != 0) {
      problems.Add(key, "the section holds it twice; the second is left out");
      in.Skip();
      continue;
    }
    seen |= bit;
    int* balance = nullptr;
    switch (member) {
      case 0:
        LoadPackCounters(in, packNumStarsEarned, kMembers[member], "num_stars_earned", problems);
        break;
      case 1:
        LoadPackCounters(in, packLastCompletedLevel, kMembers[member], "last_completed_level", problems);
        break;
      case 2:
        LoadLevelStatuses(in, problems);
        break;
      case 3:
        LoadLevelSaveDatas(in, problems);
        break;
      case 4:
        balance = &StarAmount;
        break;
      case 5:
        balance = &HintAmount;
        break;
      default:
        balance = &NumLevelsTillAd;
        break;
    }
    std::string why;
    if (balance != nullptr && !ReadWholeNumber(in, *balance, why)) {
      problems.Add(key, fmt::format("it {}; it reads as {}", why, *balance));
    }
  }
}

void GameManager::LoadPackCounters(JsonPullReader& in, OrderedMap<std::string, int>& map, std::string_view member,
                                   std::string_view valueKey, SaveSectionProblems& problems) {
  if (!EnterList(in, member, problems)) return;
  std::size_t position = 0;
  while (in.NextElement()) {
    ++position;
    if (!EnterElement(in, member, position, problems)) continue;
    std::optional<std::string> packId;
    std::optional<int> value;
    std::string why;  // what is wrong with the value, or with what else the element holds
    std::string_view key;
    while (in.NextMember(key)) {
      if (key == "pack_id" && !packId && in.Peek() == Kind::String) {
        packId = in.ReadString();
      } else if (key == valueKey && !value && why.empty()) {
        int number = 0;
        if (ReadWholeNumber(in, number, why)) {
          value = number;
        } else {
          why = fmt::format("its \"{}\" {}", valueKey, why);
        }
      } else {
        if (why.empty()) why = fmt::format("it holds \"{}\" once more than it should, or of a kind it cannot be", key);
        in.Skip();
      }
    }
    if (const std::string problem = IdProblem(packId, "pack id"); !problem.empty()) {
      problems.Add(member, fmt::format("element {} {}; it is left out", position, problem));
    } else if (!value) {
      problems.Add(member, fmt::format("element {} (pack {}) {}; it is left out", position, *packId,
                                       why.empty() ? fmt::format("has no \"{}\"", valueKey) : why));
    } else if (!map.Add(*packId, *value)) {
      problems.Add(member, fmt::format("element {} repeats the pack {} (the first is kept)", position, *packId));
    } else if (!why.empty()) {
      problems.Add(member, fmt::format("element {} (pack {}): {}", position, *packId, why));
    }
  }
}

GameManager::LevelStatuses GameManager::ParseLevelStatuses(std::string_view text, std::string_view packId,
                                                           SaveSectionProblems& problems) {
  constexpr std::string_view kMember = "level_statuses";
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
      problems.Add(kMember, fmt::format("pack {}: the status \"{}_{}\" is not two numbers; it is left out", packId,
                                        parts[i], parts[i + 1]));
    } else if (!statuses.Add(index, status)) {
      problems.Add(kMember, fmt::format("pack {}: level {} has two statuses; the first is kept", packId, index + 1));
    }
  }
  if (parts.size() % 2 != 0 && !text.empty()) {
    problems.Add(kMember,
                 fmt::format("pack {}: the statuses end in a lone \"{}\"; it is left out", packId, parts.back()));
  }
  return statuses;
}

void GameManager::LoadLevelStatuses(JsonPullReader& in, SaveSectionProblems& problems) {
  constexpr std::string_view kMember = "level_statuses";
  if (!EnterList(in, kMember, problems)) return;
  std::size_t position = 0;
  while (in.NextElement()) {
    ++position;
    if (!EnterElement(in, kMember, position, problems)) continue;
    std::optional<std::string> packId;
    std::optional<std::string> text;
    std::string why;
    std::string_view key;
    while (in.NextMember(key)) {
      if (key == "pack_id" && !packId && in.Peek() == Kind::String) {
        packId = in.ReadString();
      } else if (key == "level_statuses" && !text && in.Peek() == Kind::String) {
        text = in.ReadString();
      } else {
        if (why.empty()) {
          why = key == "level_statuses" ? fmt::format("its statuses are {}, not text", KindName(in.Peek()))
                                        : fmt::format(
                                              "it holds \"{}\" once more than it should, or of a kind it "
                                              "cannot be",
                                              key);
        }
        in.Skip();
      }
    }
    if (const std::string problem = IdProblem(packId, "pack id"); !problem.empty()) {
      problems.Add(kMember, fmt::format("element {} {}; it is left out", position, problem));
    } else if (packLevelStatuses.Contains(*packId)) {
      problems.Add(kMember, fmt::format("element {} repeats the pack {} (the first is kept)", position, *packId));
    } else if (!text) {
      problems.Add(kMember, fmt::format("element {} (pack {}) {}; it is left out", position, *packId,
                                        why.empty() ? std::string("has no statuses") : why));
    } else {
      packLevelStatuses.Add(*packId, ParseLevelStatuses(*text, *packId, problems));
      if (!why.empty()) problems.Add(kMember, fmt::format("element {} (pack {}): {}", position, *packId, why));
    }
  }
}

void GameManager::LoadLevelSaveDatas(JsonPullReader& in, SaveSectionProblems& problems) {
  constexpr std::string_view kMember = "level_save_datas";
  if (!EnterList(in, kMember, problems)) return;
  std::size_t position = 0;
  std::vector<int> numbers;  // one line's row, column, row, column, ...
  while (in.NextElement()) {
    ++position;
    if (!EnterElement(in, kMember, position, problems)) continue;
    auto record = std::make_shared<LevelSaveData>();
    std::optional<std::string> id;
    std::string why;  // the first thing of this board that could not be read as written
    auto note = [&why](std::string what) {
      if (why.empty()) why = std::move(what);
    };
    std::string_view key;
    while (in.NextMember(key)) {
      if (key == "placed_line_segments") {
        // Null is no board yet. Whether the board fits its level is the board's business when the
        // level starts.
        const Kind kind = in.Peek();
        if (kind == Kind::Null) {
          in.Skip();
          continue;
        }
        if (kind != Kind::Array) {
          note(fmt::format("its lines are {}, not a list", KindName(kind)));
          in.Skip();
          continue;
        }
        std::vector<std::vector<CellPos>> lines;
        in.EnterArray();
        while (in.NextElement()) {
          numbers.clear();
          std::size_t inexact = 0;
          if (!in.ReadIntArray(numbers, &inexact)) note("one of its lines is not a list of numbers");
          if (inexact > 0) note("one of its lines holds something other than whole numbers");
          if (numbers.size() % 2 != 0) note("one of its lines ends in a row without its column");
          std::vector<CellPos>& line = lines.emplace_back();
          line.reserve(numbers.size() / 2);
          for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) line.emplace_back(numbers[i], numbers[i + 1]);
        }
        record->placedLineSegments = std::move(lines);
      } else if (key == "num_moves") {
        std::string problem;
        if (!ReadWholeNumber(in, record->numMoves, problem)) note("its move count " + problem);
      } else if (key == "hints") {
        record->hintLineIndices.clear();
        std::size_t inexact = 0;
        if (!in.ReadIntArray(record->hintLineIndices, &inexact)) note("its hints are not a list");
        if (inexact > 0) note("its hints hold something other than whole numbers");
      } else if (key == "id" && !id && in.Peek() == Kind::String) {
        id = in.ReadString();
      } else {
        note(fmt::format("it holds \"{}\" once more than it should, or of a kind it cannot be", key));
        in.Skip();
      }
    }
    if (const std::string problem = IdProblem(id, "level id"); !problem.empty()) {
      problems.Add(kMember, fmt::format("element {} {}; it is left out", position, problem));
    } else if (!levelSaveDatas.Add(*id, std::move(record))) {
      problems.Add(kMember, fmt::format("element {} repeats the level {} (the first is kept)", position, *id));
    } else if (!why.empty()) {
      problems.Add(kMember, fmt::format("element {} (level {}): {}", position, *id, why));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Values against the packs they belong to

std::map<std::string, int, std::less<>> GameManager::KnownPackLevelCounts() const {
  std::map<std::string, int, std::less<>> counts;
  auto add = [&counts](const std::shared_ptr<PackInfo>& pack) {
    if (pack == nullptr) return;
    int& count = counts[pack->packId];
    count = std::max(count, LevelCountOf(pack));
  };
  for (const auto* list : {&packInfosDailyPuzzles, &packInfosWeeklyPuzzles, &packInfosTimeTrial}) {
    for (const auto& pack : *list) add(pack);
  }
  for (const auto& pack : {packInfosMain, packInfosJigsawLvls, packInfosTesting, tutorialPackInfo}) add(pack);
  for (const auto& bundle : bundleInfos) {
    if (bundle == nullptr) continue;
    for (const auto& pack : bundle->packInfos) add(pack);
  }
  return counts;
}

// Packs this build does not ship are kept as they are (another build may); for the others a level
// index must name one of the pack's levels, a status is 0 or 1, and a star count is at most one a
// level. The furthest completed level of a pack is never below a level it holds a status for: the
// game raises both together.
void GameManager::CheckSavedRanges(SaveSectionProblems& problems) {
  const auto counts = KnownPackLevelCounts();
  auto countOf = [&counts](const std::string& packId) -> std::optional<int> {
    const auto found = counts.find(packId);
    return found != counts.end() ? std::optional<int>(found->second) : std::nullopt;
  };

  OrderedMap<std::string, LevelStatuses> statusesKept;
  bool statusesChanged = false;
  for (const auto& [packId, statuses] : packLevelStatuses) {
    const std::optional<int> count = countOf(packId);
    LevelStatuses kept;
    for (const auto& [index, status] : statuses) {
      if (count && (index < 0 || index >= *count)) {
        problems.Add("level_statuses", fmt::format("pack {} has no level {} (it has {}); its status is left out",
                                                   packId, static_cast<long long>(index) + 1, *count));
      } else if (status < 0) {
        problems.Add("level_statuses",
                     fmt::format("pack {}: level {} has the status {}; it is left out", packId, index + 1, status));
      } else if (status > 1) {
        problems.Add("level_statuses",
                     fmt::format("pack {}: level {} has the status {}; it reads as 1", packId, index + 1, status));
        kept.Add(index, 1);
      } else {
        kept.Add(index, status);
        continue;
      }
      statusesChanged = true;
    }
    statusesKept.Add(packId, std::move(kept));
  }
  if (statusesChanged) packLevelStatuses = std::move(statusesKept);

  // The furthest level each pack holds a status for: the level-by-level record the furthest level
  // must agree with.
  std::map<std::string, int, std::less<>> furthestStatus;
  for (const auto& [packId, statuses] : packLevelStatuses) {
    for (const auto& [index, status] : statuses) {
      auto [at, added] = furthestStatus.emplace(packId, index);
      if (!added) at->second = std::max(at->second, index);
    }
  }
  OrderedMap<std::string, int> lastKept;
  for (const auto& [packId, last] : packLastCompletedLevel) {
    const std::optional<int> count = countOf(packId);
    const auto furthest = furthestStatus.find(packId);
    if (count && (last < 0 || last >= *count)) {
      // Past the pack (or before it): the furthest level with a status, or the pack's last level.
      if (*count == 0 || (last < 0 && furthest == furthestStatus.end())) {
        problems.Add("last_completed", fmt::format("pack {}: the furthest level {} is not one of its levels; it is "
                                                   "left out",
                                                   packId, static_cast<long long>(last) + 1));
        continue;
      }
      const int value = furthest != furthestStatus.end() ? furthest->second : *count - 1;
      problems.Add("last_completed", fmt::format("pack {}: the furthest level {} is not one of its {} levels; it "
                                                 "reads as {}",
                                                 packId, static_cast<long long>(last) + 1, *count, value + 1));
      lastKept.Add(packId, value);
    } else {
      lastKept.Add(packId, last);
    }
  }
  for (const auto& [packId, furthest] : furthestStatus) {
    const int* last = lastKept.Find(packId);
    if (last != nullptr && *last >= furthest) continue;
    problems.Add("last_completed", fmt::format("pack {}: {} level {}, which is completed; it reads as level {}", packId,
                                               last != nullptr ? "the furthest completed level is below"
                                                               : "there is no furthest completed level, yet there is",
                                               furthest + 1, furthest + 1));
    lastKept[packId] = furthest;
  }
  packLastCompletedLevel = std::move(lastKept);

  for (const auto& [packId, stars] : packNumStarsEarned) {
    const std::optional<int> count = countOf(packId);
    if (!count || (stars >= 0 && stars <= *count)) continue;
    const int value = std::clamp(stars, 0, *count);
    problems.Add("num_stars_earned",
                 fmt::format("pack {}: {} stars for {} levels; it reads as {}", packId, stars, *count, value));
    *packNumStarsEarned.Find(packId) = value;
  }
}

}  // namespace Korb::Pintara
