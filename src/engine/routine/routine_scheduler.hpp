#pragma once
// Runs the routines of every component. Owned by the engine; components reach it through
// Component::StartRoutine and friends. Each routine keeps its owner's ObjectId, never its address.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/object_id.hpp"
#include "engine/routine/routine.hpp"
#include "engine/time/pending_work.hpp"
#include "engine/time/time_state.hpp"

namespace engine {

class RoutineScheduler final : public detail::RoutineHost {
 public:
  /// `time` is read on every wait and resume; `realNow` gives real seconds at the moment of the call.
  RoutineScheduler(const TimeState& time, std::function<double()> realNow);
  ~RoutineScheduler() override;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Runs the routine until its first wait. Returns an invalid handle when it finished already,
  /// and refuses (with a warning) an owner that is not live. A routine whose owner dies is never
  /// resumed again: its frame is destroyed at the next pass.
  RoutineHandle Start(ObjectId owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOwnedBy(ObjectId owner);
  void StopAll();
  [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
  [[nodiscard]] std::size_t RunningCount() const;

  /// After the per-frame updates: resumes routines whose next-frame, time, predicate or routine
  /// wait is over. A wait that began this frame never ends in the same frame.
  void ResumeFrameWaits();
  /// After the frame was drawn: resumes end-of-frame waits.
  void ResumeEndOfFrame();
  /// Adds what the waiting routines need: a frame wait or a predicate every frame, a time wait its
  /// end (a wait for another routine needs nothing of its own).
  void AddPendingWork(PendingWork& work) const;

  // detail::RoutineHost
  void BeginWait(detail::RoutinePromise& promise, detail::WaitKind kind, double seconds) override;
  std::uint64_t StartChild(detail::RoutinePromise& parent, Routine child) override;

 private:
  struct Entry {
    std::uint64_t id = 0;
    std::uint64_t parentId = 0;  // set for children started by co_await Routine
    ObjectId owner;
    detail::RoutineCoroutine coroutine;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
  };

  std::uint64_t Launch(ObjectId owner, std::uint64_t parentId, Routine routine);
  void Resume(Entry& entry);
  void Finish(Entry& entry);
  [[nodiscard]] bool WaitIsOver(const Entry& entry, bool endOfFrame) const;
  void Compact();

  const TimeState& time_;
  std::function<double()> realNow_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<std::uint64_t, Entry*> byId_;
  std::uint64_t nextId_ = 1;
  int passDepth_ = 0;
};

}  // namespace engine
