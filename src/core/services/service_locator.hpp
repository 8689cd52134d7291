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
// goes, so the locator never hands out a destroyed service. The newest registration wins; when it
// ends, the one before it comes back (tests install recording services over the game's own).
// Main thread only, like the components that provide and use services.

#include <algorithm>
#include <vector>

namespace Korb {

template <typename Interface, typename Null>
class ServiceLocator {
 public:
  /// The newest registered service, else the null service.
  [[nodiscard]] static Interface& Get() { return providers().empty() ? null() : *providers().back(); }
  [[nodiscard]] static bool HasProvider() { return !providers().empty(); }

 private:
  template <typename, typename>
  friend class ServiceRegistration;

  static void Add(Interface* service) { providers().push_back(service); }
  static void Remove(Interface* service) {
    auto& list = providers();
    list.erase(std::remove(list.begin(), list.end(), service), list.end());
  }
  static std::vector<Interface*>& providers() {
    static std::vector<Interface*> list;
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

  void Provide(Interface& service) {
    Withdraw();
    service_ = &service;
    ServiceLocator<Interface, Null>::Add(service_);
  }
  void Withdraw() {
    if (service_ == nullptr) return;
    ServiceLocator<Interface, Null>::Remove(service_);
    service_ = nullptr;
  }
  [[nodiscard]] bool Active() const { return service_ != nullptr; }

 private:
  Interface* service_ = nullptr;
};

}  // namespace Korb
