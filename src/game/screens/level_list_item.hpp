#pragma once
// One level in a pack's level list: its number and exactly one state icon, the first that applies
// of star earned, completed, locked, playable; levels 8, 16, 24 ... also carry a gift marker.

#include <memory>

#include "board/level_data.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/label.hpp"
#include "ui/lists/recyclable_list_item.hpp"

namespace Korb::Pintara {

class LevelListItem final : public Korb::RecyclableListItem<std::shared_ptr<LevelData>> {
 public:
  engine::Handle<engine::ui::Label> levelNumberText;
  engine::Handle<engine::SceneObject> starIcon;
  engine::Handle<engine::SceneObject> completeIcon;
  engine::Handle<engine::SceneObject> lockedIcon;
  engine::Handle<engine::SceneObject> playIcon;
  engine::Handle<engine::SceneObject> GiftImage;
  /// The number's colour, and its colour on a locked level (dimmed, so open levels stand out).
  platform::Rgba numberColor{1, 1, 1, 1};
  platform::Rgba lockedNumberColor{1, 1, 1, 0.4f};

  static constexpr int kGiftEvery = 8;

  void Initialize(const std::shared_ptr<LevelData>& /*dataObject*/) override {}
  void Setup(const std::shared_ptr<LevelData>& dataObject) override;
  void Removed() override {}

  void HideAllIcons();
  void SetEarnedStar();
  void SetCompleted();
  void SetLocked();
  void SetPlayable();

 private:
  static void Shown(const engine::Handle<engine::SceneObject>& icon, bool shown);
};

}  // namespace Korb::Pintara
