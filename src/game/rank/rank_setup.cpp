/*
 * Adds the badge artist before the rank manager and gives both the same sprites, so a badge the
 * artist paints is the picture the manager shows.
 */
#include "game/rank/rank_setup.hpp"

#include "game/rank/rank_badge_artist.hpp"
#include "game/rank/rank_badges.hpp"

namespace Korb::Pintara {

Korb::Pintara::RankManager& AddRanks(engine::SceneObject& managers) {
  auto& artist = managers.AddComponent<Korb::Pintara::RankBadgeArtist>();
  artist.sprites = Korb::Pintara::RankBadges::MakePlaceholders();
  auto& ranks = managers.AddComponent<Korb::Pintara::RankManager>();
  ranks.IQ_Sprites = artist.sprites;
  ranks.badgeArtist = &artist;
  return ranks;
}

}  // namespace Korb::Pintara
