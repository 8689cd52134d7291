#pragma once
// A pack of levels, authored as content. Its LevelData records are made once, on first request,
// and live as long as the pack, so parsed boards and undo snapshots survive level changes.

#include <memory>
#include <string>
#include <vector>

#include "board/level_data.hpp"
#include "game/packs/pack_unlock_type.hpp"

namespace Korb::Pintara {

class PackInfo {
 public:
  std::string packId;
  std::string packName;
  std::string packDescription;
  PackUnlockType unlockType = PackUnlockType::None;
  int unlockStarsAmount = 0;
  /// In level order.
  std::vector<LevelFile> levelFiles;

  [[nodiscard]] bool HasLevelDats() const { return levelDatas != nullptr; }
  /// Creates the records on first access; later calls return the same records.
  const std::vector<std::shared_ptr<LevelData>>& LevelDatas();

 private:
  std::unique_ptr<std::vector<std::shared_ptr<LevelData>>> levelDatas;
};

}  // namespace Korb::Pintara
