/*
 * Schedules, cancels and counts delayed calls on the shared clock, passing the timer's own address
 * as their owner so that one service's calls can be told from another's.
 */
#include "simulated/service_timer.hpp"

#include <utility>

#include "engine/log/log.hpp"

namespace simulated {

bool ServiceTimer::After(double seconds, std::function<void()> call) {
  ServiceClock* clock = clock_.Get();
  if (clock == nullptr) {
    engine::Log::Warning("[SimulatedServices] No service clock runs: a delayed answer is lost");
    return false;
  }
  // A return of 0 from the clock means nothing was scheduled.
  return clock->After(this, seconds, std::move(call)) != 0;
}

void ServiceTimer::CancelAll() {
  if (ServiceClock* clock = clock_.Get()) clock->CancelAllOf(this);
}

std::size_t ServiceTimer::PendingCount() const {
  const ServiceClock* clock = clock_.Get();
  return clock != nullptr ? clock->PendingCountOf(this) : 0;
}

}  // namespace simulated
