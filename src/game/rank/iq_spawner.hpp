#pragma once
// One row of the rank list: the rank's badge, name and level count, and the decorations that tell
// reached, current and unreached ranks apart. The rank manager fills and restyles it.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace Korb::Pintara {

class IQSpawner : public engine::Component {
 public:
  engine::Handle<engine::ui::Label> iQText;
  engine::Handle<engine::ui::Image> iQIcon;
  engine::Handle<engine::ui::Label> levelNumber;
  engine::Handle<engine::SceneObject> greenBox;
  engine::Handle<engine::SceneObject> bg;
  engine::Handle<engine::SceneObject> greenLine;
  engine::Handle<engine::SceneObject> whiteLine;
};

}  // namespace Korb::Pintara
