#pragma once
// The line under the header bar on the board screen: which pack is being played and the board's
// size (the header bar shows the level's number). It follows "LevelStarted" on the game's event bus.

#include <string>

#include "core/events/event_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"

namespace Korb::Pintara {

class LevelTitle final : public engine::Component {
 public:
  engine::Handle<engine::ui::Label> label;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLevelStarted(const std::string& eventId, const Korb::EventPayload& data);
  bool listening_ = false;
};

}  // namespace Korb::Pintara
