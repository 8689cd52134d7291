#pragma once
// How an outside service's callbacks reach the game: a listener (an interface of callbacks that do
// nothing by default) is added to the service's list and stays on it for as long as the
// subscription it got back lives. A subscription may outlive its service; dropping it then does
// nothing.
//
// A callback may add or drop listeners, its own included: a listener dropped during a round of
// callbacks hears nothing more of it, one added during a round hears the next. Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// Keeps a listener on a service's list until it is cancelled or destroyed. Move-only.
class ListenerSubscription {
 public:
  ListenerSubscription() = default;
  explicit ListenerSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  ~ListenerSubscription() { Cancel(); }
  ListenerSubscription(ListenerSubscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  ListenerSubscription& operator=(ListenerSubscription&& other) noexcept {
    if (this != &other) {
      Cancel();
      cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
  }
  ListenerSubscription(const ListenerSubscription&) = delete;
  ListenerSubscription& operator=(const ListenerSubscription&) = delete;

  void Cancel() {
    if (!cancel_) return;
    const std::function<void()> cancel = std::exchange(cancel_, nullptr);
    cancel();
  }
  /// False for a default one, after Cancel, and for what a service without callbacks hands out.
  [[nodiscard]] bool Active() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

/// The listeners of one service, in the order they were added.
template <typename Listener>
class ListenerList {
 public:
  ListenerList() = default;
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;

  [[nodiscard]] ListenerSubscription Add(Listener& listener) {
    auto entry = std::make_shared<Entry>(Entry{&listener});
    entries_->push_back(entry);
    std::weak_ptr<Entries> list = entries_;
    return ListenerSubscription([list, entry] {
      entry->listener = nullptr;  // a round under way skips it from now on
      if (const auto entries = list.lock()) std::erase(*entries, entry);
    });
  }

  /// Calls `call(listener)` for every listener, on the list as it was when the round began.
  template <typename Call>
  void Notify(const Call& call) const {
    const Entries round = *entries_;
    for (const auto& entry : round) {
      if (entry->listener != nullptr) call(*entry->listener);
    }
  }

  /// Whether `listener` is on the list (a service that answers one listener later asks first).
  [[nodiscard]] bool Contains(const Listener& listener) const {
    for (const auto& entry : *entries_) {
      if (entry->listener == &listener) return true;
    }
    return false;
  }
  [[nodiscard]] std::size_t Count() const { return entries_->size(); }
  [[nodiscard]] bool Empty() const { return entries_->empty(); }

 private:
  struct Entry {
    Listener* listener;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;
  std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};

}  // namespace platform
