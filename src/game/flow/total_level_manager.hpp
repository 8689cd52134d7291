#pragma once
// The count of distinct levels played ("TotalLevels") and, per level and pack, whether it was left
// through NextLevel at least once. Ranks, milestones, rating prompts and the casual and jigsaw flows
// read the count; each value is in the preferences store the moment it changes.

#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Korb::Pintara {

class TotalLevelManager : public engine::Component {
 public:
  /// The first instance created (a later one does not replace it while it lives); null when none.
  [[nodiscard]] static TotalLevelManager* Instance();

  /// "LevelNumber3PackIdp1Played" for level index 3 of pack "p1".
  [[nodiscard]] static std::string PlayedKey(int levelNumber, std::string_view packId);

  [[nodiscard]] bool GetIsPlayed(int levelNumber, std::string_view packId) const;
  void SetIsPlayed(int levelNumber, std::string_view packId);
  [[nodiscard]] int Get_LevelCount() const;
  void Set_LevelCount();

 protected:
  void Awake() override;

 private:
  static engine::Handle<TotalLevelManager>& Registered();
};

}  // namespace Korb::Pintara
