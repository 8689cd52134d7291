/*
 * Keeps named calls in one list and runs those that are due each time RunDue is called. Cancelling
 * only marks an entry; the outermost RunDue erases marked entries after its loop, so indices hold
 * while a call schedules or cancels others. Times and frame numbers are read from the shared
 * TimeState.
 */
#include "engine/routine/invoke_scheduler.hpp"

#include <algorithm>
#include <exception>

#include "engine/log/log.hpp"

namespace engine {

// A name already in use is not replaced: both entries run, and Cancel marks both.
void InvokeScheduler::Schedule(ObjectId owner, std::string name, float delaySeconds, float intervalSeconds,
                               std::function<void()> call) {
  Entry entry;
  entry.owner = owner;
  entry.name = std::move(name);
  entry.due = time_.time + std::max(0.0f, delaySeconds);
  entry.interval = intervalSeconds;
  entry.frameScheduled = time_.frameCount;
  entry.call = std::move(call);
  entries_.push_back(std::move(entry));
}

void InvokeScheduler::Cancel(ObjectId owner, std::string_view name) {
  for (Entry& entry : entries_) {
    if (entry.owner == owner && entry.name == name) entry.cancelled = true;
  }
}

void InvokeScheduler::CancelAllOwnedBy(ObjectId owner) {
  for (Entry& entry : entries_) {
    if (entry.owner == owner) entry.cancelled = true;
  }
}

bool InvokeScheduler::IsScheduled(ObjectId owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return !entry.cancelled && entry.owner == owner && entry.name == name;
  });
}

bool InvokeScheduler::HasAny(ObjectId owner) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& entry) { return !entry.cancelled && entry.owner == owner; });
}

void InvokeScheduler::RunDue() {
  ++running_;
  // Calls scheduled while running are appended and wait for a later frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries_[i].owner.IsLive()) entries_[i].cancelled = true;  // the owner is gone, and so is the call
    if (entries_[i].cancelled || entries_[i].frameScheduled >= time_.frameCount || time_.time < entries_[i].due) {
      continue;
    }
    std::function<void()> call = entries_[i].call;  // the vector may grow during the call
    if (entries_[i].interval > 0.0f) {
      // Counting from the old due time avoids drift. An entry runs at most once per pass of this
      // loop, so with due 1.0, interval 0.5 and time 2.2 it becomes 1.5 and catches up over the
      // following frames.
      entries_[i].due += entries_[i].interval;
    } else {
      // Marked before the call runs, so the call sees itself as no longer scheduled and may
      // schedule the same name again.
      entries_[i].cancelled = true;
    }
    // An exception must not leave this loop: the remaining calls would be skipped and running_
    // would never return to 0, which stops the erasing below.
    try {
      call();
    } catch (const std::exception& e) {
      Log::Error("[Invoke] '{}' failed: {}", entries_[i].name, e.what());
    } catch (...) {
      Log::Error("[Invoke] '{}' failed with an unknown error", entries_[i].name);
    }
  }
  --running_;
  // A call may itself run RunDue; erasing in that inner run would shift the entries under the
  // outer loop.
  if (running_ == 0) std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled; });
}

void InvokeScheduler::AddPendingWork(PendingWork& work) const {
  for (const Entry& entry : entries_) {
    if (entry.cancelled) continue;
    // A call due at once waits for the next frame (never the one that scheduled it).
    if (entry.due <= time_.time) {
      work.EveryFrame();
    } else {
      work.AtGameTime(entry.due);
    }
  }
}

}  // namespace engine
