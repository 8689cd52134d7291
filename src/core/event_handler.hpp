#pragma once
// A listener of the event bus: a callable taking (eventId, data) with an identity, so that a
// listener can take back exactly what it registered.
//
//   bus.RegisterEventHandler("LevelStarted", {this, &TopBar::OnLevelStarted});
//   bus.UnRegisterEventHandler("LevelStarted", {this, &TopBar::OnLevelStarted});
//
// Two handlers are equal when they wrap the same method of the same object, the same free
// function, or carry the same token. A method of a component is not called once the component
// has been destroyed, so a listener that forgot to unregister cannot be reached through a
// dangling pointer.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/event_data.hpp"
#include "engine/core/component.hpp"

namespace Korb {

class EventHandler {
 public:
  using Function = std::function<void(const std::string& eventId, const EventPayload& data)>;
  using FreeFunction = void (*)(const std::string& eventId, const EventPayload& data);
  template <typename C>
  using Method = void (C::*)(const std::string& eventId, const EventPayload& data);

  /// A method of an object (also a method that the object's class inherits).
  template <typename C, typename B>
  EventHandler(C* object, Method<B> method) {  // C* must convert to B*
    const engine::Component* component = nullptr;
    if constexpr (std::is_base_of_v<engine::Component, C>) component = object;
    target_ = std::make_shared<MethodTarget<B>>(object, method, component);
  }

  /// A free function.
  EventHandler(FreeFunction function)  // NOLINT(google-explicit-constructor)
      : target_(std::make_shared<FreeTarget>(function)) {}

  /// Any callable; handlers with the same token are equal (use the address of the listener or
  /// of something it owns).
  EventHandler(const void* token, Function call) : target_(std::make_shared<TokenTarget>(token, std::move(call))) {}

  /// Calls the handler; does nothing when its target is empty or a destroyed component.
  void operator()(const std::string& eventId, const EventPayload& data) const { target_->Call(eventId, data); }

  friend bool operator==(const EventHandler& a, const EventHandler& b) { return a.target_->Equals(*b.target_); }

 private:
  struct Target {
    Target() = default;
    virtual ~Target() = default;
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    virtual void Call(const std::string& eventId, const EventPayload& data) const = 0;
    [[nodiscard]] virtual bool Equals(const Target& other) const = 0;
  };

  template <typename B>
  struct MethodTarget final : Target {
    MethodTarget(B* instance, Method<B> function, const engine::Component* owner)
        : object(instance), method(function), component(owner) {
      if (owner != nullptr) life = owner->weak_from_this();
      if (life.expired()) component = nullptr;  // not owned by a scene object: nothing to watch
    }
    void Call(const std::string& eventId, const EventPayload& data) const override {
      if (object == nullptr || method == nullptr) return;
      if (component != nullptr && (life.expired() || component->IsDestroyed())) return;
      (object->*method)(eventId, data);
    }
    [[nodiscard]] bool Equals(const Target& other) const override {
      const auto* same = dynamic_cast<const MethodTarget*>(&other);
      if (same == nullptr || same->object != object || same->method != method) return false;
      // The same address may be reused by a later component; its ownership block tells them apart.
      return !life.owner_before(same->life) && !same->life.owner_before(life);
    }

    B* object;
    Method<B> method;
    const engine::Component* component;  // set when the object is a component: its life is checked
    std::weak_ptr<const engine::Component> life;
  };

  struct FreeTarget final : Target {
    explicit FreeTarget(FreeFunction f) : function(f) {}
    void Call(const std::string& eventId, const EventPayload& data) const override {
      if (function != nullptr) function(eventId, data);
    }
    [[nodiscard]] bool Equals(const Target& other) const override {
      const auto* same = dynamic_cast<const FreeTarget*>(&other);
      return same != nullptr && same->function == function;
    }
    FreeFunction function;
  };

  struct TokenTarget final : Target {
    TokenTarget(const void* key, Function f) : token(key), call(std::move(f)) {}
    void Call(const std::string& eventId, const EventPayload& data) const override {
      if (call) call(eventId, data);
    }
    [[nodiscard]] bool Equals(const Target& other) const override {
      const auto* same = dynamic_cast<const TokenTarget*>(&other);
      return same != nullptr && same->token == token;
    }
    const void* token;
    Function call;
  };

  // Shared: the bus copies a handler before calling it, since the call may change the list.
  std::shared_ptr<const Target> target_;
};

}  // namespace Korb
