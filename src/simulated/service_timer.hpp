#pragma once
// One simulated service's delayed callbacks on the shared ServiceClock. They are dropped when the
// timer goes, so a callback never reaches a service that no longer exists; a service holds its
// timer as a member. A timer whose clock has gone schedules nothing (and says so).

#include <cstddef>
#include <functional>

#include "engine/core/handle.hpp"
#include "simulated/service_clock.hpp"

namespace simulated {

class ServiceTimer {
 public:
  explicit ServiceTimer(engine::Handle<ServiceClock> clock) : clock_(clock) {}
  ~ServiceTimer() { CancelAll(); }
  ServiceTimer(const ServiceTimer&) = delete;
  ServiceTimer& operator=(const ServiceTimer&) = delete;

  /// Runs `call` on the main thread once `seconds` of real time have passed, in a later frame.
  /// False when no clock runs it.
  bool After(double seconds, std::function<void()> call);
  void CancelAll();
  [[nodiscard]] std::size_t PendingCount() const;

 private:
  engine::Handle<ServiceClock> clock_;
};

}  // namespace simulated
