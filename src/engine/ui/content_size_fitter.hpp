#pragma once
// Sizes its own rectangle to what its content asks for (fit to children): the preferred (or the
// minimum) size of the layout group on the same object, else of its LayoutElement, per axis; an
// Unconstrained axis is left alone. The size is set keeping the anchors, so a list container
// anchored at the top grows downwards with its rows.

#include <cstdint>

#include "engine/core/component.hpp"

namespace engine::ui {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };

  [[nodiscard]] FitMode HorizontalFit() const { return horizontalFit_; }
  [[nodiscard]] FitMode VerticalFit() const { return verticalFit_; }
  void SetHorizontalFit(FitMode mode);
  void SetVerticalFit(FitMode mode);

  /// Sizes the rectangle now (the layout pass calls it).
  void Fit();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine::ui
