#include "ui/widgets/fit_text_width.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"

namespace Korb {

void FitTextWidth::LateUpdate() {
  auto* label = Object().GetComponent<engine::ui::Label>();
  auto* rect = Object().GetComponent<engine::ui::LayoutRect>();
  if (label == nullptr || rect == nullptr) return;
  if (label->Text() != fitted_) {
    fitted_ = label->Text();
    const float glyphs = std::max(1.0f, static_cast<float>(fitted_.size()));
    const float estimate = rect->Size().x / (0.6f * glyphs);
    label->SetFontSize(std::clamp(estimate, minFontSize, maxFontSize));
    return;
  }
  if (label->Lines().size() > 1 && label->FontSize() > minFontSize) {
    label->SetFontSize(std::max(minFontSize, label->FontSize() * 0.95f));
  }
}

}  // namespace Korb
