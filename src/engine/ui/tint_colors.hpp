#pragma once
// The colours a selectable multiplies into its target graphic in each state.

#include "platform/geometry.hpp"

namespace engine::ui {

struct TintColors {
  platform::Rgba normal{1.0f, 1.0f, 1.0f, 1.0f};
  platform::Rgba pressed{0.784f, 0.784f, 0.784f, 1.0f};
  platform::Rgba disabled{0.784f, 0.784f, 0.784f, 0.5f};
  float multiplier = 1.0f;
};

}  // namespace engine::ui
