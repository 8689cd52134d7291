#pragma once
// A drawn guide stroke: when it starts, its line renderer takes the guide's points (world units),
// so the player sees where to draw. The tutorial (TutorialLine) and the hints (HintLine_Casual)
// differ only in their names.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/world2d/line_renderer.hpp"

namespace Korb::Casual {

class GuideLine : public engine::Component {
 public:
  engine::Handle<engine::world2d::LineRenderer> hintline;
  std::vector<engine::world2d::Vec2> points;

  /// Puts the points on the line renderer (what starting does).
  void Apply();

 protected:
  void Start() override { Apply(); }
};

}  // namespace Korb::Casual
