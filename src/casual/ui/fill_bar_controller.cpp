#include "casual/ui/fill_bar_controller.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "casual/flow/game_manger_special.hpp"

namespace Korb::Casual {

void FillBarController::Start() {
  totalLevels = levelManager != nullptr ? static_cast<int>(levelManager->Count()) : 0;
  FillBarCompletedLevels();
}

void FillBarController::FillBarCompletedLevels() {
  if (totalLevels <= 0 && levelManager != nullptr) totalLevels = static_cast<int>(levelManager->Count());
  // A position below 0 is played as the first level (see GameMangerSpecial), and shown so.
  const int c = std::max(0, GameMangerSpecial::StoredLevel());
  currentLevel = c;
  if (c < totalLevels) {
    currentLevel = c + 1;
    UpdateFillBar();
  }
}

void FillBarController::UpdateFillBar() {
  // No levels at all: an empty bar rather than a division by nothing.
  fill_ = totalLevels > 0 ? static_cast<float>(currentLevel) / static_cast<float>(totalLevels) : 0.0f;
  if (Korb::ProgressBar* bar = fillBar.Get()) bar->SetProgress(fill_);
  if (engine::ui::Label* count = countText.Get()) count->SetText(fmt::format("{} / {}", currentLevel, totalLevels));
}

}  // namespace Korb::Casual
