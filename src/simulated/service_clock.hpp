#pragma once
// When the simulated outside services answer: every delayed callback (a fetch that completes, a
// message that arrives, a form that loads) is a timed call on this clock, which runs it on the main
// thread once its real-time delay has passed. Real time, not game time: a service goes on working
// while the game's time scale is 0 (a paused game still loads its ads), as a phone's does.
//
// A still game stays still: each call waits as a routine on the engine's real clock, so the loop
// sleeps until the earliest call is due (or an event comes) and runs no frame before it. The clock
// itself has no update. A call never runs inside the call that scheduled it, not even with a delay
// of 0: it runs in a later frame, as an SDK's callback would.
//
// The clock lives on a persistent scene object, so scene loads leave its calls alone; when that
// object goes (the engine shuts down), the calls still waiting are dropped. Services schedule
// through a ServiceTimer, which drops their calls when the service goes.

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/core/component.hpp"
#include "engine/core/scene_runtime.hpp"
#include "engine/routine/routine.hpp"

namespace simulated {

class ServiceClock final : public engine::Component {
 public:
  using CallId = std::uint64_t;

  /// A new persistent object "Simulated services" in `world` carrying a clock.
  static ServiceClock& Create(engine::SceneRuntime& world);

  /// Runs `call` once `seconds` of real time have passed (clamped to 0..1 day), in a later frame.
  /// `owner` names who scheduled it, for CancelAllOf. Returns 0, with a warning, when the clock
  /// cannot run calls (its object is inactive or going).
  CallId After(const void* owner, double seconds, std::function<void()> call);
  void Cancel(CallId id);
  void CancelAllOf(const void* owner);
  [[nodiscard]] std::size_t PendingCount() const { return calls_.size(); }
  [[nodiscard]] std::size_t PendingCountOf(const void* owner) const;

  [[nodiscard]] bool KeepsFramesComing() const override { return false; }

  static constexpr double kLongestDelaySeconds = 24.0 * 60.0 * 60.0;

 protected:
  void OnDisable() override;

 private:
  struct Call {
    const void* owner = nullptr;
    engine::RoutineHandle routine;
    std::function<void()> run;
  };
  engine::Routine RunAfter(float seconds, CallId id);
  void Run(CallId id);

  std::unordered_map<CallId, Call> calls_;
  CallId nextId_ = 1;
};

}  // namespace simulated
