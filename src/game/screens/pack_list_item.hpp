#pragma once
// One pack in the bundles screen: its name and description, and either its progress (a bar and
// "c / n") or its lock, with "Collect n " and a star when stars unlock it.

#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/label.hpp"
#include "game/packs/pack_info.hpp"
#include "ui/lists/clickable_list_item.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace Korb::Pintara {

class PackListItem final : public Korb::ClickableListItem {
 public:
  engine::Handle<engine::ui::Label> nameText;
  engine::Handle<engine::ui::Label> descriptionText;
  engine::Handle<Korb::ProgressBar> progressBarContainer;
  engine::Handle<engine::ui::Label> progressText;
  engine::Handle<engine::SceneObject> lockedContainer;
  engine::Handle<engine::SceneObject> starsLockedContainer;
  engine::Handle<engine::ui::Label> starAmountText;

  void Setup(const PackInfo& packInfo);
};

}  // namespace Korb::Pintara
