#pragma once
// The casual mode's level list: the levels in playing order (the index is the casual level number,
// from 0), as content/casual/index.json names their files. A level's file is read the first time
// the level is needed and kept; one that cannot be read or is refused by the parser is one error
// line and reads as missing (the flow then hands the player back to the classic game).
//
// Each entry is the record the flow works with: its name, the level template (the dots, walls and
// obstacles) and the hint template (the guide stroke and its hand), both built from the file.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "casual/level/casual_level_data.hpp"
#include "engine/core/template.hpp"

namespace Korb::Casual {

class Levels {
 public:
  Levels(std::string name, std::filesystem::path file);
  /// A level held in memory (tests, tools).
  explicit Levels(std::shared_ptr<const CasualLevelData> data);

  [[nodiscard]] const std::string& Name() const { return name_; }
  /// The level, read on first use; null (logged once) when its file is unusable.
  [[nodiscard]] std::shared_ptr<const CasualLevelData> Data() const;

  /// Builds the level's object: "Level" with its dots first (see level_builder.hpp).
  [[nodiscard]] engine::Template LevelTemplate() const;
  /// Builds the hint object: the hint's guide stroke with its hand.
  [[nodiscard]] engine::Template HintTemplate() const;

 private:
  std::string name_;
  std::filesystem::path file_;
  mutable std::shared_ptr<const CasualLevelData> data_;
  mutable bool tried_ = false;
};

class LevelManager {
 public:
  static constexpr const char* kIndexFile = "index.json";

  /// The list of `folder`/index.json; problems (a missing index, a bad entry) are logged and leave
  /// the list shorter.
  static LevelManager Load(const std::filesystem::path& folder);

  std::vector<Levels> levels;

  [[nodiscard]] std::size_t Count() const { return levels.size(); }
  /// The entry at `index`, or null outside the list.
  [[nodiscard]] const Levels* At(int index) const;
};

}  // namespace Korb::Casual
