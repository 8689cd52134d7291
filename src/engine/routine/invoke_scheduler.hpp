#pragma once
// Timed calls by name ("Invoke"), on game time: a time scale of 0 holds them. Each call keeps its
// owner's ObjectId; a call whose owner has been destroyed never runs.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object_id.hpp"
#include "engine/time/pending_work.hpp"
#include "engine/time/time_state.hpp"

namespace engine {

class InvokeScheduler {
 public:
  explicit InvokeScheduler(const TimeState& time) : time_(time) {}

  /// intervalSeconds <= 0 calls once. A delay of 0 calls on the next frame, never in the frame
  /// that scheduled it.
  void Schedule(ObjectId owner, std::string name, float delaySeconds, float intervalSeconds,
                std::function<void()> call);
  void Cancel(ObjectId owner, std::string_view name);
  void CancelAllOwnedBy(ObjectId owner);
  [[nodiscard]] bool IsScheduled(ObjectId owner, std::string_view name) const;
  [[nodiscard]] bool HasAny(ObjectId owner) const;

  /// Runs every call that is due.
  void RunDue();
  /// Adds the due time of every call still to come.
  void AddPendingWork(PendingWork& work) const;

 private:
  struct Entry {
    ObjectId owner;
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
