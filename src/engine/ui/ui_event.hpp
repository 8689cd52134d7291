#pragma once
// A list of listeners the game subscribes to (a button's onClick). Listeners run in the order they
// were added; one that throws is logged and the others still run. Adding or removing during a call
// takes effect from the next call.

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/log/log.hpp"

namespace engine::ui {

template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  /// Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  [[nodiscard]] std::size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) {
      if (!listener) continue;
      try {
        listener(args...);
      } catch (const std::exception& e) {
        Log::Error("[UI] A listener failed: {}", e.what());
      } catch (...) {
        Log::Error("[UI] A listener failed with an unknown error");
      }
    }
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine::ui
