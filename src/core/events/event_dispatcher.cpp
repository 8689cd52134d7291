#include "core/events/event_dispatcher.hpp"

#include <algorithm>
#include <exception>

#include "engine/log/log.hpp"

namespace Korb {

void EventDispatcher::SetEventDataTypes(EventDataTypes types) {
  if (typesSet_) return;
  eventDataTypes_ = std::move(types);
  typesSet_ = true;
}

void EventDispatcher::RegisterEventHandler(std::string_view eventId, EventHandler eventHandler) {
  auto it = eventHandlers_.find(eventId);
  if (it == eventHandlers_.end()) it = eventHandlers_.emplace(std::string(eventId), std::vector<EventHandler>{}).first;
  DropDeadHandlers(it->second);
  it->second.push_back(std::move(eventHandler));
}

void EventDispatcher::DropDeadHandlers(std::vector<EventHandler>& list) {
  if (delivering_ == 0) std::erase_if(list, [](const EventHandler& handler) { return !handler.IsLive(); });
}

void EventDispatcher::UnRegisterEventHandler(std::string_view eventId, const EventHandler& eventHandler) {
  auto it = eventHandlers_.find(eventId);
  if (it == eventHandlers_.end()) return;
  std::vector<EventHandler>& list = it->second;
  auto found = std::find(list.begin(), list.end(), eventHandler);
  if (found != list.end()) list.erase(found);
}

void EventDispatcher::SendEvent(std::string_view eventId, const EventPayload& data) {
  engine::Log::Info("complete event");
  // Nobody ever listened for this id: the event goes nowhere, and a malformed payload is not worth
  // a message either.
  auto it = eventHandlers_.find(eventId);
  if (it == eventHandlers_.end()) return;
  if (!Check(eventId, data)) return;
  if (!updateLoopStarted_) {
    earlyEvents_.push_back(EarlyEvent{std::string(eventId), data});
    return;
  }
  const std::string& id = it->first;
  std::vector<EventHandler>& list = it->second;
  DropDeadHandlers(list);
  ++delivering_;
  // The length is read before every call: a handler registered during the delivery is called in it.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const EventHandler handler = list[i];  // a copy: the call may change the list
    Deliver(handler, id, data);
  }
  --delivering_;
}

void EventDispatcher::StartUpdateLoop() {
  if (updateLoopStarted_) return;
  updateLoopStarted_ = true;
  for (std::size_t i = 0; i < earlyEvents_.size(); ++i) {
    const EarlyEvent early = earlyEvents_[i];
    SendEvent(early.eventId, early.data);
  }
  earlyEvents_.clear();
}

bool EventDispatcher::Check(std::string_view eventId, const EventPayload& data) const {
  auto it = eventDataTypes_.find(eventId);
  if (it == eventDataTypes_.end()) {
    engine::Log::Error("[EventManager] Event Id does not exists in the data types dictionary, eventId: {}", eventId);
    return false;
  }
  const std::vector<std::type_index>& types = it->second;
  if (types.size() != data.size()) {
    engine::Log::Error(
        "[EventManager] Number of data items does not match number of types the event is expecting, eventId: {}",
        eventId);
    return false;
  }
  for (std::size_t i = 0; i < data.size(); ++i) {
    // A null item has no type to compare; it is refused like a wrong one.
    if (data[i].IsNull()) {
      engine::Log::Error("[EventManager] Null data item for event, eventId: {}", eventId);
      return false;
    }
    // A polymorphic value sent through a base-class reference was cut down to the base on copy;
    // its real type is the derived one, which is never the declared type it would now pass as.
    if (data[i].IsSliced() || std::type_index(data[i].Type()) != types[i]) {
      engine::Log::Error("[EventManager] Mismatched data type for event, eventId: {}", eventId);
      return false;
    }
  }
  return true;
}

void EventDispatcher::Deliver(const EventHandler& handler, const std::string& eventId, const EventPayload& data) {
  // One failing listener must not keep the event from the others, nor reach the sender.
  try {
    handler(eventId, data);
  } catch (const std::exception& e) {
    engine::Log::Error("[EventManager] Handler of event {} failed: {}", eventId, e.what());
  } catch (...) {
    engine::Log::Error("[EventManager] Handler of event {} failed with an unknown error", eventId);
  }
}

}  // namespace Korb
