#pragma once
// Until the level-complete popup exists, the game scene's "solved" panel stands in for it: it is the
// provider of the popup "level_complete" (its NEXT and REPLAY buttons close it with "next_level" and
// "replay"), so the game flow's real sequence runs from the solve to the next level. It hands other
// popups to the scene's popup manager (a log line where there is none).

#include <string>

#include "core/event_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"
#include "ui/popups/popup_service.hpp"

namespace app {

class LevelCompletePanel final : public engine::Component, public Korb::IPopupOpener {
 public:
  engine::Handle<engine::SceneObject> panel;
  engine::Handle<engine::ui::Label> text;

  using IPopupOpener::ShowPopup;
  void ShowPopup(std::string_view popupId, const Korb::EventPayload& inData, Korb::PopupClosed onClosed) override;
  /// Hides the panel and answers the flow with `action`.
  void Close(const std::string& action);
  [[nodiscard]] bool IsOpen() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLevelStarted(const std::string& eventId, const Korb::EventPayload& data);

  Korb::PopupOpenerRegistration registration_;
  Korb::PopupClosed onClosed_;
  bool listening_ = false;
};

}  // namespace app
