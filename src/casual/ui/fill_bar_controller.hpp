#pragma once
// The casual mode's progress bar (on the home screen's casual entry and in the completion popup):
// filled to the level being played out of all casual levels. With the casual position c of
// totalLevels, the bar shows (c + 1) / totalLevels while c is inside the list, and is left as it
// was otherwise.

#include <memory>

#include "casual/level/level_manager.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace Korb::Casual {

class FillBarController final : public engine::Component {
 public:
  engine::Handle<Korb::ProgressBar> fillBar;
  /// "5 / 90" beside the bar; optional.
  engine::Handle<engine::ui::Label> countText;
  std::shared_ptr<const LevelManager> levelManager;
  int totalLevels = 0;
  int currentLevel = 0;

  void FillBarCompletedLevels();
  void UpdateFillBar();
  /// The bar's fill as last set.
  [[nodiscard]] float Fill() const { return fill_; }

 protected:
  void Start() override;

 private:
  float fill_ = 0.0f;
};

}  // namespace Korb::Casual
