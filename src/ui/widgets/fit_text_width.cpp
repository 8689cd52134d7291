#include "ui/widgets/fit_text_width.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"

namespace Korb {
namespace {

// Sizes come in steps, so the few long names share a handful of font sizes (each size the renderer
// opens is a font of its own) instead of one each.
constexpr float kStep = 4.0f;
float Step(float size) { return std::floor(size / kStep) * kStep; }

}  // namespace

bool FitTextWidth::KeepsFramesComing() const {
  const auto* label = Object().GetComponent<engine::ui::Label>();
  if (label == nullptr) return false;
  return label->Text() != fitted_ || (label->Lines().size() > 1 && label->FontSize() > minFontSize);
}

void FitTextWidth::LateUpdate() {
  auto* label = Object().GetComponent<engine::ui::Label>();
  auto* rect = Object().GetComponent<engine::ui::LayoutRect>();
  if (label == nullptr || rect == nullptr) return;
  if (label->Text() != fitted_) {
    fitted_ = label->Text();
    const float glyphs = std::max(1.0f, static_cast<float>(fitted_.size()));
    const float estimate = rect->Size().x / (0.6f * glyphs);
    label->SetFontSize(std::clamp(Step(estimate), minFontSize, maxFontSize));
    return;
  }
  if (label->Lines().size() > 1 && label->FontSize() > minFontSize) {
    label->SetFontSize(std::max(minFontSize, label->FontSize() - kStep));
  }
}

}  // namespace Korb
