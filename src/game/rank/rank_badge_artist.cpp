#include "game/rank/rank_badge_artist.hpp"

#include <algorithm>

#include "engine/prefs/preferences.hpp"
#include "game/rank/rank_badges.hpp"
#include "game/rank/rank_manager.hpp"

namespace Korb::Pintara {

void RankBadgeArtist::PaintNow(int rank) {
  if (rank < 0 || rank >= static_cast<int>(sprites.size())) return;
  painted_.resize(sprites.size(), false);
  const auto index = static_cast<std::size_t>(rank);
  if (painted_[index] || sprites[index] == nullptr) return;
  sprites[index]->SetPicture(RankBadges::Draw(rank));
  painted_[index] = true;
}

bool RankBadgeArtist::AllPainted() const {
  return painted_.size() == sprites.size() && std::all_of(painted_.begin(), painted_.end(), [](bool p) { return p; });
}

void RankBadgeArtist::PaintAll() {
  for (int rank = 0; rank < static_cast<int>(sprites.size()); ++rank) PaintNow(rank);
}

void RankBadgeArtist::Start() {
  const int rank = std::max(0, engine::Preferences::GetInt(RankManager::kRankPref, 0));
  PaintNow(rank);
  PaintNow(rank + 1);
  StartRoutine(PaintTheRest());
}

engine::Routine RankBadgeArtist::PaintTheRest() {
  co_await engine::WaitForSecondsRealtime{backgroundDelay};
  while (!AllPainted()) {
    painted_.resize(sprites.size(), false);
    const auto next = std::find(painted_.begin(), painted_.end(), false);
    PaintNow(static_cast<int>(next - painted_.begin()));
    co_await engine::NextFrame{};
  }
}

}  // namespace Korb::Pintara
