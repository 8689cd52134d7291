#pragma once
// The popup "login_calendar": the week of daily rewards as seven tiles (claimed, today's, to come)
// and one button that claims today's hints (today's tile takes the tap as well). It shows and
// claims through the platform's daily reward calendar (the game's own LoginCalendar unless a
// package of the platform's is installed); a calendar of fewer days hides the tiles past its round. A claim passes the
// day's hints to the game manager, writes the info line "hints N" and saves the file at once; after
// it the button says to come back tomorrow and answers no taps. It shows the state of the calendar
// each time it opens, so a popup left open over midnight offers the new day once it opens again.

#include <array>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "game/calendar/login_calendar.hpp"
#include "ui/popups/popup.hpp"

namespace Korb::Pintara {

class LoginCalendarPopup : public Korb::Popup {
 public:
  /// The views of one day's tile; any may be missing.
  struct DayTile {
    engine::Handle<engine::ui::Image> card;
    engine::Handle<engine::ui::Label> caption;  // "DAY 3"
    engine::Handle<engine::ui::Label> amount;   // "+2"
    engine::Handle<engine::ui::Image> icon;     // the hint bulb
    engine::Handle<engine::SceneObject> check;  // shown once claimed
  };
  std::array<DayTile, LoginCalendar::kDays> days;
  engine::Handle<engine::ui::Button> claimButton;
  engine::Handle<engine::ui::Label> claimText;

  static constexpr std::string_view kComeBackText = "Come back tomorrow";

  /// Claims today's hints when they are still to claim; the number given (0 when none).
  int ClaimToday();
  /// Shows the calendar as it stands now.
  void Refresh();

  /// What the claim button says while today's reward waits: "Claim 2 hints".
  [[nodiscard]] static std::string ClaimLabel(int hints);

 protected:
  void OnShowing(const EventPayload* inData) override;
};

}  // namespace Korb::Pintara
