/*
 * Declares which payload types each event id carries, in order; an empty list means no payload.
 * The table is built once, on the first call, and each caller gets a copy.
 */
#include "game/flow/game_event_manager.hpp"

#include <typeinfo>

#include "game/packs/bundle_info.hpp"
#include "game/packs/pack_info.hpp"

namespace Korb::Pintara {

Korb::EventDataTypes GameEventManager::GetEventDataTypes() const {
  static const Korb::EventDataTypes kTypes = {
      {std::string(EventId_BundleSelected), {typeid(BundleInfo)}},
      {std::string(EventId_PackSelected), {typeid(PackInfo)}},
      {std::string(EventId_ActiveLevelCompleted), {typeid(int)}},
      {std::string(EventId_LevelStarted), {}},
      {std::string(EventId_StarsIncreased), {}},
  };
  return kTypes;
}

}  // namespace Korb::Pintara
