#pragma once
// The game's event bus: the board, the game manager and the menus tell each other what happened.
//
//   id                      payload          sent by                      heard by
//   "BundleSelected"        BundleInfo       the bundles screen           the top bar
//   "PackSelected"          PackInfo         the bundles screen           the level list
//   "ActiveLevelCompleted"  int (moves)      the board, when solved       the game manager
//   "LevelStarted"          (none)           GameManager::StartLevel      the top bar
//   "StarsIncreased"        (none)           GameManager stars            the top bar
//
// Packs and bundles travel as references (`{&pack}`); read them with Ref<PackInfo>() or
// Get<PackInfo>().

#include <string_view>

#include "core/events/event_manager.hpp"

namespace Korb::Pintara {

class GameEventManager : public Korb::EventManager<GameEventManager> {
 public:
  static constexpr std::string_view EventId_BundleSelected = "BundleSelected";
  static constexpr std::string_view EventId_PackSelected = "PackSelected";
  static constexpr std::string_view EventId_ActiveLevelCompleted = "ActiveLevelCompleted";
  static constexpr std::string_view EventId_LevelStarted = "LevelStarted";
  static constexpr std::string_view EventId_StarsIncreased = "StarsIncreased";

 protected:
  [[nodiscard]] Korb::EventDataTypes GetEventDataTypes() const override;
};

}  // namespace Korb::Pintara
