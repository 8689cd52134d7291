#pragma once
// Paints the rank badges into their sprites without stalling start-up: the current and the next
// rank at the first frame (the main screen shows those two), then one more badge a frame until all
// 25 are done. A display that needs one sooner asks PaintNow.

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
  [[nodiscard]] bool AllPainted() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<bool> painted_;
};

}  // namespace Korb::Pintara
