#pragma once
// A list of listeners the game subscribes to (a button's onClick). Every listener has an owner: the
// component or scene object whose behaviour it is. It runs only while its owner lives, so it may
// use its owner directly (`AddListener(*this, [this] { ... })`); once the owner is destroyed it is
// never called again, and it is dropped. Destroyed means what it means for handles and routines
// (object_id.hpp): from the end of the frame of the Destroy call. Until then the owner still
// exists, and a listener of an owner that is about to go still runs (a close button's listeners
// all run, the one that closes the popup included).
//
// Listeners run in the order they were added; one that throws is logged and the others still run.
// Adding or removing during a call takes effect from the next call.

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object_id.hpp"
#include "engine/log/log.hpp"

namespace engine::ui {

template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  /// Returns an id for RemoveListener. An owner that is already gone (or null) gets no listener:
  /// a warning, and 0.
  int AddListener(ObjectId owner, Listener listener) {
    if (!owner.IsLive()) {
      Log::Warning("[UI] A listener needs a live owner; this one would never run");
      return 0;
    }
    DropListenersOfGoneOwners();
    const int id = nextId_++;
    listeners_.push_back({id, owner, std::move(listener)});
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  /// The listeners whose owners are alive.
  [[nodiscard]] std::size_t ListenerCount() const {
    std::size_t count = 0;
    for (const Entry& entry : listeners_) count += entry.owner.IsLive() ? 1 : 0;
    return count;
  }

  void Invoke(Args... args) {
    DropListenersOfGoneOwners();
    const std::vector<Entry> listeners = listeners_;
    for (const Entry& entry : listeners) {
      // Asked again for each: an earlier listener may have freed an owner (an unborn object).
      if (!entry.listener || !entry.owner.IsLive()) continue;
      try {
        entry.listener(args...);
      } catch (const std::exception& e) {
        Log::Error("[UI] A listener failed: {}", e.what());
      } catch (...) {
        Log::Error("[UI] A listener failed with an unknown error");
      }
    }
  }

 private:
  struct Entry {
    int id = 0;
    ObjectId owner;
    Listener listener;
  };

  void DropListenersOfGoneOwners() {
    std::erase_if(listeners_, [](const Entry& entry) { return !entry.owner.IsLive(); });
  }

  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine::ui
