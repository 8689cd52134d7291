#pragma once
// The rank manager of the game scene, on the managers' object, with the 25 rank badges as its
// pictures (each painted by a RankBadgeArtist beside it when it is first shown).

#include "engine/core/scene_object.hpp"
#include "game/rank/rank_manager.hpp"

namespace Korb::Pintara {

Korb::Pintara::RankManager& AddRanks(engine::SceneObject& managers);

}  // namespace Korb::Pintara
