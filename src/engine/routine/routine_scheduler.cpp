/*
 * Owns the started coroutines and resumes each when its wait is over. A co_await reaches BeginWait
 * through the promise, which records what is awaited; ResumeFrameWaits and ResumeEndOfFrame later
 * test that record and call Resume. byId_ holds the unfinished routines, while entries_ keeps
 * finished ones until Compact erases them, which waits until no pass is looping. A routine that is
 * executing is only marked for stopping, and Resume finishes it once it suspends.
 */
#include "engine/routine/routine_scheduler.hpp"

#include <algorithm>
#include <exception>

#include "engine/log/log.hpp"

namespace engine {

// Rethrows to learn the type for the log. After this returns the coroutine goes to its final
// suspend point, so Resume sees it as done and a waiting parent carries on as after a normal end.
void detail::RoutinePromise::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("[Routine] A routine stopped with an error: {}", e.what());
  } catch (...) {
    Log::Error("[Routine] A routine stopped with an unknown error");
  }
}

RoutineScheduler::RoutineScheduler(const TimeState& time, std::function<double()> realNow)
    : time_(time), realNow_(std::move(realNow)) {}

// Coroutine handles do not free their frames, so these must be destroyed explicitly.
RoutineScheduler::~RoutineScheduler() { StopAll(); }

// The routine runs up to its first wait before this returns. If it ends without waiting, the
// handle is invalid.
RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine) {
  if (!owner.IsLive()) {
    Log::Warning("[Routine] A routine needs a live owner; this one is dropped");
    return {};
  }
  return RoutineHandle{Launch(owner, 0, std::move(routine))};
}

std::uint64_t RoutineScheduler::StartChild(detail::RoutinePromise& parent, Routine child) {
  auto found = byId_.find(parent.id);
  // The child takes its parent's owner, so StopAllOwnedBy reaches both.
  const ObjectId owner = found != byId_.end() ? found->second->owner : ObjectId{};
  return Launch(owner, parent.id, std::move(child));
}

std::uint64_t RoutineScheduler::Launch(ObjectId owner, std::uint64_t parentId, Routine routine) {
  if (!routine.Valid()) return 0;
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->parentId = parentId;
  entry->owner = owner;
  entry->coroutine = routine.Release();
  // Host, id and the byId_ entry must be in place before Resume: the first co_await calls the
  // host, and StartChild looks the parent up by id.
  entry->coroutine.promise().host = this;
  entry->coroutine.promise().id = entry->id;
  // Entries live on the heap, so this reference survives entries_ growing when the routine starts
  // others.
  Entry& ref = *entry;
  byId_.emplace(ref.id, &ref);
  entries_.push_back(std::move(entry));
  Resume(ref);
  // 0 tells the awaiting parent that the child is already over and it need not suspend.
  return ref.finished ? 0 : ref.id;
}

void RoutineScheduler::BeginWait(detail::RoutinePromise& promise, detail::WaitKind kind, double seconds) {
  detail::WaitState& wait = promise.wait;
  wait.kind = kind;
  // WaitIsOver compares this with the current frame, so even a wait of 0 seconds begun in frame 7
  // lasts until frame 8.
  wait.frame = time_.frameCount;
  switch (kind) {
    case detail::WaitKind::GameTime:
      wait.until = time_.time + seconds;
      break;
    case detail::WaitKind::RealTime:
      wait.until = realNow_() + seconds;
      break;
    default:
      wait.until = 0.0;
      break;
  }
  // Releases what an earlier predicate captured. For Until, await_transform has just stored the
  // new predicate, which must stay.
  if (kind != detail::WaitKind::Until) wait.predicate = nullptr;
}

void RoutineScheduler::Resume(Entry& entry) {
  // While this is set, the stop functions leave the frame alone, since destroying an executing
  // coroutine is undefined behaviour.
  entry.running = true;
  entry.coroutine.promise().wait.kind = detail::WaitKind::None;
  entry.coroutine.resume();
  entry.running = false;
  // resume() returns at the next wait or at the end, so a stop requested meanwhile can be carried
  // out now.
  if (entry.coroutine.done() || entry.stopRequested) Finish(entry);
}

void RoutineScheduler::Finish(Entry& entry) {
  if (entry.finished) return;
  // Set before the frame is destroyed: destructors of its locals may call back into the scheduler,
  // and a second Finish must do nothing.
  entry.finished = true;
  // This also releases routines waiting for this one, as their wait lasts while the id is present.
  byId_.erase(entry.id);
  if (entry.coroutine) {
    entry.coroutine.destroy();
    entry.coroutine = {};
  }
  // A nested child is part of its parent: it goes with it.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& other = *entries_[i];
    if (!other.finished && other.parentId == entry.id) {
      // A child can stop its own parent and is then still executing, so it is marked and ends at
      // its next wait.
      if (other.running) {
        other.stopRequested = true;
      } else {
        Finish(other);
      }
    }
  }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto found = byId_.find(handle.id);
  // A handle to a finished routine is no longer found, so stopping twice is harmless.
  if (found == byId_.end()) return;
  Entry& entry = *found->second;
  if (entry.running) {
    entry.stopRequested = true;  // it is on the call stack; its frame goes when it next waits
  } else {
    Finish(entry);
  }
  // Erasing during a pass would shift the entries that its loop has yet to visit.
  if (passDepth_ == 0) Compact();
}

void RoutineScheduler::StopAllOwnedBy(ObjectId owner) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.finished || entry.owner != owner) continue;
    if (entry.running) {
      entry.stopRequested = true;
    } else {
      Finish(entry);
    }
  }
  if (passDepth_ == 0) Compact();
}

void RoutineScheduler::StopAll() {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.finished) continue;
    if (entry.running) {
      entry.stopRequested = true;
    } else {
      Finish(entry);
    }
  }
  if (passDepth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return byId_.count(handle.id) != 0; }

// Counts every unfinished routine, including those that are waiting.
std::size_t RoutineScheduler::RunningCount() const { return byId_.size(); }

bool RoutineScheduler::WaitIsOver(const Entry& entry, bool endOfFrame) const {
  const detail::WaitState& wait = entry.coroutine.promise().wait;
  // No frame check here, so a routine that asks for the end of the frame during the frame pass
  // gets it in the same frame.
  if (endOfFrame) return wait.kind == detail::WaitKind::EndOfFrame;
  if (wait.kind == detail::WaitKind::EndOfFrame || wait.frame >= time_.frameCount) return false;
  switch (wait.kind) {
    case detail::WaitKind::None:
    case detail::WaitKind::NextFrame:
      return true;
    case detail::WaitKind::GameTime:
      return time_.time >= wait.until;
    case detail::WaitKind::RealTime:
      return realNow_() >= wait.until;
    case detail::WaitKind::Until:
      return !wait.predicate || wait.predicate();
    case detail::WaitKind::Routine:
    case detail::WaitKind::ChildRoutine:
      // Finished, failed and stopped routines all count as over. A parent stands before its child
      // in entries_, so when the child ends during a pass, the parent goes on in a later one.
      return byId_.count(wait.routineId) == 0;
    case detail::WaitKind::EndOfFrame:
      return false;
  }
  return false;
}

void RoutineScheduler::AddPendingWork(PendingWork& work) const {
  for (const auto& entry : entries_) {
    if (entry->finished) continue;
    if (entry->running || !entry->owner.IsLive()) {
      work.EveryFrame();  // settled at the next pass
      continue;
    }
    const detail::WaitState& wait = entry->coroutine.promise().wait;
    switch (wait.kind) {
      case detail::WaitKind::GameTime:
        work.AtGameTime(wait.until);
        break;
      case detail::WaitKind::RealTime:
        work.AtRealTime(wait.until);
        break;
      case detail::WaitKind::Routine:
      // While the awaited routine is unfinished, its own entry reports when work is next due.
      case detail::WaitKind::ChildRoutine:
        break;
      case detail::WaitKind::None:
      case detail::WaitKind::NextFrame:
      case detail::WaitKind::EndOfFrame:
      case detail::WaitKind::Until:
        work.EveryFrame();
        break;
    }
  }
}

void RoutineScheduler::ResumeFrameWaits() {
  ++passDepth_;
  // Routines started during this pass are appended; their waits began this frame, so they are skipped.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.finished || entry.running) continue;
    if (!entry.owner.IsLive()) {
      Finish(entry);  // its owner is gone: whatever the frame points at may be too
    } else if (WaitIsOver(entry, false)) {
      Resume(entry);
    }
  }
  --passDepth_;
  if (passDepth_ == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++passDepth_;
  // WaitIsOver has no frame check in this pass, so without the fixed count a routine started here
  // that waits for the end of the frame would resume at once instead of a frame later.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (entry.finished || entry.running) continue;
    if (!entry.owner.IsLive()) {
      Finish(entry);
    } else if (WaitIsOver(entry, true)) {
      Resume(entry);
    }
  }
  --passDepth_;
  if (passDepth_ == 0) Compact();
}

// Frees the entries, so references to finished ones end here.
void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return entry->finished; });
}

}  // namespace engine
