#pragma once
// The title over the board: which level of which pack is being played, and its size. It follows
// "LevelStarted" on the game's event bus.

#include <string>

#include "core/event_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"

namespace app {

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

}  // namespace app
