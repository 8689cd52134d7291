#pragma once
// A circular progress ring made of two half-ring images turned to reveal it: the first half covers
// the first 50 %, the second the rest. Starts empty.

#include "engine/core/handle.hpp"
#include "engine/ui/layout_rect.hpp"
#include "ui/animation/ui_component_base.hpp"

namespace Korb {

class ProgressRing : public UIComponentBase {
 public:
  engine::Handle<engine::ui::LayoutRect> firstHalf;
  engine::Handle<engine::ui::LayoutRect> secondHalf;

  /// `percent` is a fraction 0..1.
  void SetProgress(float percent);

 protected:
  void Awake() override { SetProgress(0.0f); }
};

}  // namespace Korb
