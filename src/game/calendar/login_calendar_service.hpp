#pragma once
// Installs the game's own login calendar as the platform's daily reward calendar for as long as the
// game scene lives, unless the platform already has a calendar package of its own (a phone build's):
// the calendar popup reaches whichever through Korb::DailyRewardCalendars.

#include "core/services/platform_service_locators.hpp"
#include "engine/core/component.hpp"
#include "game/calendar/login_calendar.hpp"

namespace Korb::Pintara {

class LoginCalendarService final : public engine::Component {
 protected:
  void Awake() override {
    if (!Korb::DailyRewardCalendars::HasProvider()) registration_.Provide(calendar_);
  }
  void OnDestroy() override { registration_.Withdraw(); }

 private:
  LoginCalendar calendar_;
  Korb::DailyRewardCalendarRegistration registration_;
};

}  // namespace Korb::Pintara
