#pragma once
// A notification that components subscribe to, each handler held by its owner's id: once the
// owner is destroyed its handlers are never called again, so a subscriber that forgot to leave
// cannot be reached through a dangling pointer. A handler may subscribe or leave while the
// notification is being raised; it then takes effect from the next raise.
//
//   OwnedSignal<> reached;
//   reached.Subscribe(*this, [this] { ... });   // in a component
//   if (reached.HasListeners()) reached.Raise();

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object_id.hpp"

namespace analytics {

template <typename... Args>
class OwnedSignal {
 public:
  using Handler = std::function<void(Args...)>;

  /// `handler` is called at every raise while `owner` lives.
  void Subscribe(engine::ObjectId owner, Handler handler) { handlers_.push_back({owner, std::move(handler)}); }
  /// Takes back every handler of `owner`.
  void Unsubscribe(engine::ObjectId owner) {
    std::erase_if(handlers_, [owner](const Entry& entry) { return entry.owner == owner; });
  }
  /// Whether a handler with a live owner is subscribed.
  [[nodiscard]] bool HasListeners() const {
    return std::any_of(handlers_.begin(), handlers_.end(), [](const Entry& entry) { return entry.owner.IsLive(); });
  }
  void Raise(Args... args) {
    std::erase_if(handlers_, [](const Entry& entry) { return !entry.owner.IsLive(); });
    const std::vector<Entry> round = handlers_;
    for (const Entry& entry : round) {
      if (entry.owner.IsLive()) entry.handler(args...);
    }
  }

 private:
  struct Entry {
    engine::ObjectId owner;
    Handler handler;
  };
  std::vector<Entry> handlers_;
};

}  // namespace analytics
