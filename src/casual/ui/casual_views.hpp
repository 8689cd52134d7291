#pragma once
// The casual mode's interface, built on the game's canvas: the casual screen (under the header
// bar: the title, how to play, the play area, Skip and Hint), the completion popup with its rank-up
// layer, and the home screen's casual entry with the progress bar on it.
//
//   "Canvas/CasualScreen/Title", ".../PlayArea", ".../Skip", ".../Hint"
//   "Canvas/CasualLevelComplete/Panel/Buttons/Next" (also Classic, Share), ".../RankUp/Panel/Continue"
//   "Canvas/MainScreen/Column/Entries/Casual" with "Progress"

#include <functional>
#include <memory>

#include "casual/level/level_manager.hpp"

namespace Korb {
struct SceneParts;
}
namespace Korb::Pintara {
class RankManager;
}

namespace Korb::Casual {

class CasualScreen;
class CasualLevelComplete;
class FillBarController;

CasualScreen& BuildCasualScreen(Korb::SceneParts& parts);
/// `ranks` (optional) gets the rank-up layer's displays.
CasualLevelComplete& BuildCasualLevelComplete(Korb::SceneParts& parts, std::shared_ptr<const LevelManager> levels,
                                              Korb::Pintara::RankManager* ranks);
/// The home screen's casual entry; null when there is no home screen.
FillBarController* AddCasualHomeEntry(Korb::SceneParts& parts, std::shared_ptr<const LevelManager> levels,
                                      std::function<void()> onTap);

}  // namespace Korb::Casual
