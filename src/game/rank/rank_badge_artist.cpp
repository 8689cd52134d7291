#include "game/rank/rank_badge_artist.hpp"

#include <algorithm>

#include "game/rank/rank_badges.hpp"

namespace Korb::Pintara {

void RankBadgeArtist::PaintNow(int rank) {
  if (rank < 0 || rank >= static_cast<int>(sprites.size())) return;
  painted_.resize(sprites.size(), false);
  const auto index = static_cast<std::size_t>(rank);
  if (painted_[index] || sprites[index] == nullptr) return;
  // The badge is drawn when its texture is made, and its pixels are not kept.
  sprites[index]->SetDrawing({RankBadges::kPixels, RankBadges::kPixels}, [rank] { return RankBadges::Draw(rank); });
  painted_[index] = true;
}

bool RankBadgeArtist::AllPainted() const {
  return painted_.size() == sprites.size() && std::all_of(painted_.begin(), painted_.end(), [](bool p) { return p; });
}

void RankBadgeArtist::PaintAll() {
  for (int rank = 0; rank < static_cast<int>(sprites.size()); ++rank) PaintNow(rank);
}

}  // namespace Korb::Pintara
