#pragma once
// The two rank popups, built under the canvas and listed with the popup manager, their displays
// handed to the rank manager:
// - "rankup_popup": the new rank's badge and name, the milestone sentence and the hint it gave;
//   "Canvas/RankUpPopup/Panel/Continue" closes it;
// - "user_iq": every rank in a scrolling ladder (the highest on top), reached ones marked, the
//   player's own highlighted and scrolled to; "Canvas/RankListPopup/Panel/Close" closes it.

#include "game/rank/rank_manager.hpp"

namespace Korb {
struct SceneParts;
}

namespace Korb::Pintara {

void BuildRankUpPopup(Korb::SceneParts& parts, Korb::Pintara::RankManager& ranks);
void BuildRankListPopup(Korb::SceneParts& parts, Korb::Pintara::RankManager& ranks);

}  // namespace Korb::Pintara
