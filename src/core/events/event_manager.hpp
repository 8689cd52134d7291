#pragma once
// The base of an event bus: named events with typed payloads between components that hold no
// references to each other. The concrete bus declares its ids and payload types.
//
// Events sent before the bus's first update (while the scene is still starting) are held back and
// delivered at that update, in the order they were sent, so no listener hears an event before every
// component of the scene has run its start-up. After that, events are delivered at once, inside
// the sender's call. An event nobody ever listened for is dropped without a word; one whose
// payload does not match its declared types is dropped with an error line. Every handler belongs
// to a component or scene object (see EventHandler) and is never called once its owner is gone.
//
//   class GameEventManager : public Korb::EventManager<GameEventManager> {
//    protected:
//     Korb::EventDataTypes GetEventDataTypes() const override;
//   };
//   GameEventManager::Instance()->SendEvent("ActiveLevelCompleted", {moves});

#include <string_view>
#include <utility>

#include "core/events/event_data.hpp"
#include "core/events/event_dispatcher.hpp"
#include "core/events/event_handler.hpp"
#include "core/singletons/singleton_component.hpp"

namespace Korb {

template <typename T>
class EventManager : public SingletonComponent<T> {
 public:
  using EventHandler = Korb::EventHandler;
  using EarlyEvent = EventDispatcher::EarlyEvent;

  /// Appends the handler; one registered twice is called twice.
  void RegisterEventHandler(std::string_view eventId, EventHandler eventHandler) {
    dispatcher_.RegisterEventHandler(eventId, std::move(eventHandler));
  }
  /// Removes the first equal handler, if any.
  void UnRegisterEventHandler(std::string_view eventId, const EventHandler& eventHandler) {
    dispatcher_.UnRegisterEventHandler(eventId, eventHandler);
  }
  void SendEvent(std::string_view eventId, const EventPayload& data = {}) {
    LoadEventDataTypes();
    dispatcher_.SendEvent(eventId, data);
  }

  [[nodiscard]] bool UpdateLoopStarted() const { return dispatcher_.UpdateLoopStarted(); }

 protected:
  void Awake() override {
    SingletonComponent<T>::Awake();
    LoadEventDataTypes();
  }

  void Update() override { dispatcher_.StartUpdateLoop(); }
  // The update only starts the loop; after that the bus needs no frames of its own.
  [[nodiscard]] bool KeepsFramesComing() const override { return !dispatcher_.UpdateLoopStarted(); }

  /// The payload types of every event id; read once.
  [[nodiscard]] virtual EventDataTypes GetEventDataTypes() const = 0;

 private:
  // Also on the first send: a manager created earlier in the same scene may send (or register,
  // which needs no types) before this bus's own creation hook has run.
  void LoadEventDataTypes() {
    if (!dispatcher_.HasEventDataTypes()) dispatcher_.SetEventDataTypes(GetEventDataTypes());
  }

  // Created with the component, so registrations made before the creation hook are kept.
  EventDispatcher dispatcher_;
};

}  // namespace Korb
