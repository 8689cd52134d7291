#pragma once
// The popup manager pauses the time-trial clock when the settings or level-complete popup opens.
// The time-trial screen (the challenges subsystem) provides the clock; until it does, nothing runs
// to pause and the request does nothing.

#include "core/services/service_locator.hpp"

namespace Korb {

class ITimeTrialClock {
 public:
  virtual ~ITimeTrialClock() = default;
  virtual void TimerPause() = 0;
};

class NullTimeTrialClock final : public ITimeTrialClock {
 public:
  void TimerPause() override {}
};

using TimeTrialClocks = ServiceLocator<ITimeTrialClock, NullTimeTrialClock>;
using TimeTrialClockRegistration = ServiceRegistration<ITimeTrialClock, NullTimeTrialClock>;

}  // namespace Korb
