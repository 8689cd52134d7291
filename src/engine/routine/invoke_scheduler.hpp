#pragma once
// Timed calls by name ("Invoke"), on game time: a time scale of 0 holds them.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/time_state.hpp"

namespace engine {

class InvokeScheduler {
 public:
  explicit InvokeScheduler(const TimeState& time) : time_(time) {}

  /// intervalSeconds <= 0 calls once. A delay of 0 calls on the next frame.
  void Schedule(const void* owner, std::string name, float delaySeconds, float intervalSeconds,
                std::function<void()> call);
  void Cancel(const void* owner, std::string_view name);
  void CancelAllOwnedBy(const void* owner);
  [[nodiscard]] bool IsScheduled(const void* owner, std::string_view name) const;
  [[nodiscard]] bool HasAny(const void* owner) const;

  /// Runs every call that is due.
  void RunDue();

 private:
  struct Entry {
    const void* owner = nullptr;
    std::string name;
    double due = 0.0;
    float interval = 0.0f;
    std::uint64_t frameScheduled = 0;
    std::function<void()> call;
    bool cancelled = false;
  };
  const TimeState& time_;
  std::vector<Entry> entries_;
  int running_ = 0;
};

}  // namespace engine
