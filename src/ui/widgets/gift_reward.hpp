#pragma once
// The hint icon of a reward (the gift popup, the rank-up popup): while it is shown it bobs gently,
// a small hop up by one unit and back, forever. The bob stops when the icon is hidden and starts
// again from its resting place when it shows.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace Korb {

class GiftReward : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> hintImage;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ui::Vec2 rest_;
  bool bobbing_ = false;
};

}  // namespace Korb
