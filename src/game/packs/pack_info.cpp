/*
 * Turns a pack's level files into records that carry the pack id and a zero-based index; both
 * packId and levelFiles must be final before the first call, as later changes are not picked up.
 */
#include "game/packs/pack_info.hpp"

namespace Korb::Pintara {

const std::vector<std::shared_ptr<LevelData>>& PackInfo::LevelDatas() {
  if (!levelDatas) {
    levelDatas = std::make_unique<std::vector<std::shared_ptr<LevelData>>>();
    levelDatas->reserve(levelFiles.size());
    for (std::size_t i = 0; i < levelFiles.size(); ++i) {
      levelDatas->push_back(std::make_shared<LevelData>(levelFiles[i], packId, static_cast<int>(i)));
    }
  }
  return *levelDatas;
}

}  // namespace Korb::Pintara
