#pragma once
// A linear progress bar: the filled part's width is minSize + (track width − minSize) × progress
// (progress not clamped), set at the end of the frame so the track has its laid-out width, or
// tweened from one progress to another.

#include "engine/core/handle.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/layout_rect.hpp"
#include "ui/animation/ui_component_base.hpp"

namespace Korb {

class ProgressBar : public UIComponentBase {
 public:
  engine::Handle<engine::ui::LayoutRect> barFillArea;
  engine::Handle<engine::ui::LayoutRect> bar;
  float minSize = 60.0f;

  void SetProgress(float progress);
  void SetProgressAnimated(float fromProgress, float toProgress, float animDuration, float startDelay);
  /// The bar's width for `progress` with the track as it is now.
  [[nodiscard]] float WidthFor(float progress) const;

 private:
  engine::Routine SetAtEndOfFrame(float progress);
  void SetWidth(float progress);

  engine::RoutineHandle pending_;
};

}  // namespace Korb
