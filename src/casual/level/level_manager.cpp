/*
 * Keeps the ordered list of casual levels and reads each level's file only when it is first asked
 * for. Load turns the index into entries without opening the level files; an entry's Data then
 * reads and parses its file once and remembers the outcome, good or bad. The templates call Data
 * themselves and hold on to the result, so building an object later needs no further reading.
 */
#include "casual/level/level_manager.hpp"

#include <utility>

#include "casual/level/level_builder.hpp"
#include "engine/data/text_file.hpp"
#include "engine/json/json.hpp"
#include "engine/log/log.hpp"

namespace Korb::Casual {

Levels::Levels(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}

// The name is copied out before `data` is moved, which relies on `name_` being declared before
// `data_`. With `tried_` already true, Data returns what was given, even null, and does not look
// for a file.
Levels::Levels(std::shared_ptr<const CasualLevelData> data)
    : name_(data != nullptr ? data->name : std::string()), data_(std::move(data)), tried_(true) {}

std::shared_ptr<const CasualLevelData> Levels::Data() const {
  if (tried_) return data_;
  // Set before the read, so a failure is remembered too: later calls return the null `data_`
  // without reading or logging again.
  tried_ = true;
  std::string text;
  if (!engine::ReadTextFile(file_, text)) {
    engine::Log::Error("[LevelManager] Cannot read the casual level {}", file_.string());
    return nullptr;
  }
  CasualLevelParse parsed = ParseCasualLevel(text);
  if (!parsed.ok) {
    engine::Log::Error("[LevelManager] The casual level {} is not played: {}", file_.string(), parsed.error);
    return nullptr;
  }
  data_ = std::make_shared<const CasualLevelData>(std::move(parsed.level));
  return data_;
}

// The lambda holds its own share of the level data, so the template can outlive this entry. An
// unusable level gives an empty template.
engine::Template Levels::LevelTemplate() const {
  std::shared_ptr<const CasualLevelData> data = Data();
  if (data == nullptr) return {};
  return {name_, [data] { return BuildLevelObject(*data); }};
}

engine::Template Levels::HintTemplate() const {
  std::shared_ptr<const CasualLevelData> data = Data();
  if (data == nullptr) return {};
  return {name_ + " hint", [data] { return BuildHintObject(*data); }};
}

LevelManager LevelManager::Load(const std::filesystem::path& folder) {
  LevelManager manager;
  const std::filesystem::path indexPath = folder / kIndexFile;
  std::string text;
  if (!engine::ReadTextFile(indexPath, text)) {
    engine::Log::Error("[LevelManager] No casual levels: cannot read {}", indexPath.string());
    return manager;
  }
  std::string error;
  const engine::json::Node root = engine::json::Node::Parse(text, &error);
  const engine::json::Node list = root["levels"];
  if (!list.IsArray()) {
    engine::Log::Error("[LevelManager] No casual levels: {} has no \"levels\" list{}", indexPath.string(),
                       error.empty() ? "" : " (" + error + ")");
    return manager;
  }
  std::size_t index = 0;
  for (const engine::json::Node& entry : list) {
    // Counted before the checks, so a warning gives the entry's place in the index file, from 1,
    // with the left-out entries included.
    ++index;
    const std::string file = entry.AsString();
    // Level files sit beside the index: a name that climbs out of the folder is not one of ours.
    const std::filesystem::path relative(file);
    // A name with a folder in it differs from its own filename and is refused. Backslashes are
    // looked for separately because not every platform treats them as separators, and "." and ".."
    // because each is its own filename.
    const bool plain = !file.empty() && relative.is_relative() && relative.filename() == relative &&
                       file.find('\\') == std::string::npos && file != "." && file != "..";
    if (!entry.IsString() || !plain) {
      engine::Log::Warning("[LevelManager] Entry {} of {} is not a level file beside it; left out", index,
                           indexPath.string());
      continue;
    }
    // Numbered by the list, not the index file, so names have no gaps: if the second of three
    // entries is left out, the third becomes "Level 2".
    manager.levels.emplace_back("Level " + std::to_string(manager.levels.size() + 1), folder / relative);
  }
  return manager;
}

// The pointer leads into `levels`, so it must not be kept across a change to that list.
const Levels* LevelManager::At(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= levels.size()) return nullptr;
  return &levels[static_cast<std::size_t>(index)];
}

}  // namespace Korb::Casual
