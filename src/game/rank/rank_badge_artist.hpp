#pragma once
// Paints the rank badges into their sprites when they are first shown, not at start-up: a badge
// takes several milliseconds to draw, and a run mostly shows two of them (the current and the next
// rank). A painted sprite draws its badge when its texture is made and keeps no pixels. The rank
// manager asks for each badge it hands to a display; the rank list, which shows them all, asks for
// all when it opens.

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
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

 private:
  std::vector<bool> painted_;
};

}  // namespace Korb::Pintara
