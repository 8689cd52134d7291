#pragma once
// The working part of an event bus, independent of the bus's class: the declared payload types,
// the handler lists, and the queue of events sent before the bus's first update. EventManager<T>
// puts it on a scene component. Handlers whose owner is gone are skipped, and dropped from their
// list at the next send or registration outside a delivery.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/events/event_data.hpp"
#include "core/events/event_handler.hpp"

namespace Korb {

/// Event id -> the exact types of its payload items, in order.
using EventDataTypes = std::map<std::string, std::vector<std::type_index>, std::less<>>;

class EventDispatcher {
 public:
  struct EarlyEvent {
    std::string eventId;
    EventPayload data;
  };

  /// Sets the declared types once; later calls do nothing.
  void SetEventDataTypes(EventDataTypes types);
  [[nodiscard]] bool HasEventDataTypes() const { return typesSet_; }

  void RegisterEventHandler(std::string_view eventId, EventHandler eventHandler);
  void UnRegisterEventHandler(std::string_view eventId, const EventHandler& eventHandler);
  void SendEvent(std::string_view eventId, const EventPayload& data);
  /// The first update: from now on events are delivered at once, and the queued ones are now.
  void StartUpdateLoop();

  [[nodiscard]] bool UpdateLoopStarted() const { return updateLoopStarted_; }

 private:
  [[nodiscard]] bool Check(std::string_view eventId, const EventPayload& data) const;
  static void Deliver(const EventHandler& handler, const std::string& eventId, const EventPayload& data);
  /// Drops the handlers of gone owners, unless a delivery is walking the lists.
  void DropDeadHandlers(std::vector<EventHandler>& list);

  EventDataTypes eventDataTypes_;
  // std::map keeps each list at a fixed address while handlers add lists for other ids mid-delivery.
  std::map<std::string, std::vector<EventHandler>, std::less<>> eventHandlers_;
  std::vector<EarlyEvent> earlyEvents_;
  int delivering_ = 0;  // deliveries on the call stack
  bool updateLoopStarted_ = false;
  bool typesSet_ = false;
};

}  // namespace Korb
