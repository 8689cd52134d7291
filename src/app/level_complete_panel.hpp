#pragma once
// Until the level-complete popup exists, this stand-in is the popup "level_complete": it says how
// many moves the solve took, whether it earned the star and a hint, and its NEXT and REPLAY
// buttons close it with "next_level" and "replay", so the game flow's real sequence runs from the
// solve to the next level. The back key does not close it (the player picks what comes next).

#include <string>

#include "engine/ui/label.hpp"
#include "ui/popups/popup.hpp"

namespace app {

class LevelCompletePanel final : public Korb::Popup {
 public:
  engine::Handle<engine::ui::Label> text;

  /// Closes it and answers the flow with `action`.
  void Close(const std::string& action) { HideWithAction(action); }
  [[nodiscard]] bool IsOpen() const { return GetState() == State::Shown || GetState() == State::Showing; }

 protected:
  void OnShowing(const Korb::EventPayload* inData) override;
};

}  // namespace app
