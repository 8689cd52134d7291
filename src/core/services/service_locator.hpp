#pragma once
// A service locator with a null service (the "Service Locator" of Game Programming Patterns): a
// subsystem reaches one that sits above it, or that may not exist yet, through a small interface it
// owns, and gets a do-nothing implementation until the real one registers.
//
//   class ISoundPlayer { ... };  class NullSoundPlayer final : public ISoundPlayer { ... };
//   using SoundPlayers = Korb::ServiceLocator<ISoundPlayer, NullSoundPlayer>;
//   SoundPlayers::Get().Play("btn-click");      // anywhere, at any time
//
// A provider registers with a ServiceRegistration member, which withdraws it when the provider
// goes. The newest registration wins; when it ends, the one before it comes back (tests install
// recording services over the game's own).
//
// A registration keeps its provider's id, so a service is handed out only while its provider
// lives: a component that provides itself (`registration_.Provide(*this)`) is known by its own id,
// and a service that belongs to a component or scene object names it (`Provide(service, owner)`).
// Once the provider is destroyed (at the end of the frame of its Destroy call, object_id.hpp), Get()
// passes over it, even while the C++ object and its registration still exist: an OnDestroy that
// runs later in the same teardown gets the service before it, or the null one, never a provider
// already torn down. A plain object that is not a component (the app's devices, a test's recorder)
// has no id: it is handed out until its registration withdraws it.
// Main thread only, like the components that provide and use services.

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object_id.hpp"

namespace Korb {

template <typename Interface, typename Null>
class ServiceLocator {
 public:
  /// The newest registered service whose provider lives, else the null service.
  [[nodiscard]] static Interface& Get() {
    const std::vector<Entry>& list = providers();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (it->Live()) return *it->service;
    }
    return null();
  }
  [[nodiscard]] static bool HasProvider() {
    const std::vector<Entry>& list = providers();
    return std::any_of(list.begin(), list.end(), [](const Entry& entry) { return entry.Live(); });
  }

 private:
  template <typename, typename>
  friend class ServiceRegistration;

  struct Entry {
    const void* registration = nullptr;  // the registration that added it, which alone removes it
    Interface* service = nullptr;
    engine::ObjectId provider;
    bool watched = false;  // false: a plain object, live until withdrawn
    [[nodiscard]] bool Live() const { return !watched || provider.IsLive(); }
  };

  static void Add(Entry entry) { providers().push_back(entry); }
  static void Remove(const void* registration) {
    std::vector<Entry>& list = providers();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [registration](const Entry& entry) { return entry.registration == registration; }),
               list.end());
  }
  static std::vector<Entry>& providers() {
    static std::vector<Entry> list;
    return list;
  }
  static Interface& null() {
    static Null service;
    return service;
  }
};

/// Registers a service for as long as it lives. Not copyable: one registration, one withdrawal.
template <typename Interface, typename Null>
class ServiceRegistration {
 public:
  ServiceRegistration() = default;
  explicit ServiceRegistration(Interface& service) { Provide(service); }
  ~ServiceRegistration() { Withdraw(); }
  ServiceRegistration(const ServiceRegistration&) = delete;
  ServiceRegistration& operator=(const ServiceRegistration&) = delete;

  /// Registers `service`. When it is a component it is handed out while it lives; any other object
  /// until this registration withdraws it.
  void Provide(Interface& service) {
    if (const engine::Component* component = AsComponent(service)) {
      Register(service, component->Id(), true);
    } else {
      Register(service, {}, false);
    }
  }
  /// Registers `service`, which belongs to `provider` (a component or scene object): handed out
  /// while the provider lives.
  void Provide(Interface& service, engine::ObjectId provider) { Register(service, provider, true); }

  void Withdraw() {
    if (!registered_) return;
    ServiceLocator<Interface, Null>::Remove(this);
    registered_ = false;
  }
  /// Registered, and its provider lives.
  [[nodiscard]] bool Active() const { return registered_ && (!watched_ || provider_.IsLive()); }

 private:
  static const engine::Component* AsComponent(Interface& service) {
    if constexpr (std::is_polymorphic_v<Interface>) {
      return dynamic_cast<const engine::Component*>(&service);  // a provider that is both
    } else {
      return nullptr;
    }
  }

  void Register(Interface& service, engine::ObjectId provider, bool watched) {
    Withdraw();
    ServiceLocator<Interface, Null>::Add({this, &service, provider, watched});
    provider_ = provider;
    watched_ = watched;
    registered_ = true;
  }

  engine::ObjectId provider_;
  bool watched_ = false;
  bool registered_ = false;
};

}  // namespace Korb
