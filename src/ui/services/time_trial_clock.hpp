#pragma once
// The popup manager pauses the time-trial clock when the settings or level-complete popup opens,
// and lets it go on when the settings popup closes (a clock the settings stopped counts on; one
// paused for a solved level stays paused). The time-trial screen (the challenges subsystem)
// provides the clock; until it does, nothing runs to pause and the requests do nothing.

#include "core/services/service_locator.hpp"

namespace Korb {

class ITimeTrialClock {
 public:
  virtual ~ITimeTrialClock() = default;
  virtual void TimerPause() = 0;
  /// The settings popup closed: a clock it paused counts on.
  virtual void ResumeAfterSettings() = 0;
};

class NullTimeTrialClock final : public ITimeTrialClock {
 public:
  void TimerPause() override {}
  void ResumeAfterSettings() override {}
};

using TimeTrialClocks = ServiceLocator<ITimeTrialClock, NullTimeTrialClock>;
using TimeTrialClockRegistration = ServiceRegistration<ITimeTrialClock, NullTimeTrialClock>;

}  // namespace Korb
