#pragma once
// Paints the rank badges into their sprites without stalling start-up (a badge takes several
// milliseconds): the current and the next rank at the first frame (the main screen and the
// level-complete popup show those two), the others one a frame once the game has run for two
// seconds. A display that needs them sooner (the rank list) asks PaintNow or PaintAll.

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/sprite.hpp"

namespace Korb::Pintara {

class RankBadgeArtist : public engine::Component {
 public:
  /// The badges by rank (RankBadges::MakePlaceholders), shared with the rank manager.
  std::vector<std::shared_ptr<engine::ui::Sprite>> sprites;

  /// Paints badge `rank` now unless it is painted already.
  void PaintNow(int rank);
  void PaintAll();
  [[nodiscard]] bool AllPainted() const;

  /// Unscaled seconds after the start before the background painting begins.
  float backgroundDelay = 2.0f;

 protected:
  void Start() override;

 private:
  engine::Routine PaintTheRest();

  std::vector<bool> painted_;
};

}  // namespace Korb::Pintara
