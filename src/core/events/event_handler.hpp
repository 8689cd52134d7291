#pragma once
// A listener of the event bus: a callable taking (eventId, data), owned by a component or scene
// object, with an identity so that a listener can take back exactly what it registered.
//
//   bus.RegisterEventHandler("LevelStarted", {this, &TopBar::OnLevelStarted});
//   bus.UnRegisterEventHandler("LevelStarted", {this, &TopBar::OnLevelStarted});
//   bus.RegisterEventHandler("LevelStarted", {this, [this](const std::string&, const EventPayload&) { ... }});
//
// A handler keeps its owner's ObjectId, never its address: once the owner is destroyed the handler
// is never called again (and the bus drops it), so a listener that forgot to unregister cannot be
// reached through a dangling pointer. Two handlers are equal when they wrap the same method of the
// same component, when they are callables of the same owner, or when they are the same free
// function.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/events/event_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object_id.hpp"

namespace Korb {

class EventHandler {
 public:
  using Function = std::function<void(const std::string& eventId, const EventPayload& data)>;
  using FreeFunction = void (*)(const std::string& eventId, const EventPayload& data);
  template <typename C>
  using Method = void (C::*)(const std::string& eventId, const EventPayload& data);

  /// A method of a component (also a method that the component's class inherits).
  template <typename C, typename B>
  EventHandler(C* component, Method<B> method) {  // C* must convert to B*
    static_assert(std::is_base_of_v<engine::Component, C>,
                  "a method handler belongs to a component; other listeners register an owned callable");
    target_ = std::make_shared<MethodTarget<B>>(component, method, engine::ObjectId(component));
  }

  /// A callable owned by a component or scene object (or its id); all callables of one owner are
  /// equal, so the owner takes back one of them with any callable.
  EventHandler(engine::ObjectId owner, Function call)
      : target_(std::make_shared<OwnedTarget>(owner, std::move(call))) {}

  /// A free function.
  EventHandler(FreeFunction function)  // NOLINT(google-explicit-constructor)
      : target_(std::make_shared<FreeTarget>(function)) {}

  /// False once the owner is gone; free functions are always live.
  [[nodiscard]] bool IsLive() const { return target_->IsLive(); }

  /// Calls the handler; does nothing when its owner is gone.
  void operator()(const std::string& eventId, const EventPayload& data) const {
    if (target_->IsLive()) target_->Call(eventId, data);
  }

  friend bool operator==(const EventHandler& a, const EventHandler& b) { return a.target_->Equals(*b.target_); }

 private:
  struct Target {
    Target() = default;
    virtual ~Target() = default;
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    [[nodiscard]] virtual bool IsLive() const = 0;
    virtual void Call(const std::string& eventId, const EventPayload& data) const = 0;
    [[nodiscard]] virtual bool Equals(const Target& other) const = 0;
  };

  template <typename B>
  struct MethodTarget final : Target {
    MethodTarget(B* instance, Method<B> function, engine::ObjectId ownerId)
        : object(instance), method(function), owner(ownerId) {}
    [[nodiscard]] bool IsLive() const override { return object != nullptr && method != nullptr && owner.IsLive(); }
    void Call(const std::string& eventId, const EventPayload& data) const override { (object->*method)(eventId, data); }
    [[nodiscard]] bool Equals(const Target& other) const override {
      const auto* same = dynamic_cast<const MethodTarget*>(&other);
      return same != nullptr && same->owner == owner && same->method == method;
    }

    B* object;  // read only while `owner` is live
    Method<B> method;
    engine::ObjectId owner;
  };

  struct OwnedTarget final : Target {
    OwnedTarget(engine::ObjectId ownerId, Function f) : owner(ownerId), call(std::move(f)) {}
    [[nodiscard]] bool IsLive() const override { return call && owner.IsLive(); }
    void Call(const std::string& eventId, const EventPayload& data) const override { call(eventId, data); }
    [[nodiscard]] bool Equals(const Target& other) const override {
      const auto* same = dynamic_cast<const OwnedTarget*>(&other);
      return same != nullptr && same->owner == owner;
    }
    engine::ObjectId owner;
    Function call;
  };

  struct FreeTarget final : Target {
    explicit FreeTarget(FreeFunction f) : function(f) {}
    [[nodiscard]] bool IsLive() const override { return function != nullptr; }
    void Call(const std::string& eventId, const EventPayload& data) const override { function(eventId, data); }
    [[nodiscard]] bool Equals(const Target& other) const override {
      const auto* same = dynamic_cast<const FreeTarget*>(&other);
      return same != nullptr && same->function == function;
    }
    FreeFunction function;
  };

  // Shared: the bus copies a handler before calling it, since the call may change the list.
  std::shared_ptr<const Target> target_;
};

}  // namespace Korb
