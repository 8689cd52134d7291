#pragma once
// The consent (user-messaging) service: before ads and analytics may use the player's data, the
// game asks whether consent is needed where the player is, loads the service's consent form and
// shows it; the player's answer comes back per purpose. Each step answers through its completion
// on the main thread, in a later frame than the call. The start-up flow goes on whatever the
// answers are, so every call answers exactly once.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/consent_choices.hpp"
#include "platform/services/service_error.hpp"

namespace platform {

enum class ConsentStatus : std::uint8_t { Unknown, NotRequired, Required, Obtained };

[[nodiscard]] inline const char* ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      return "UNKNOWN";
    case ConsentStatus::NotRequired:
      return "NOT_REQUIRED";
    case ConsentStatus::Required:
      return "REQUIRED";
    case ConsentStatus::Obtained:
      return "OBTAINED";
  }
  return "UNKNOWN";
}

/// Where the service is to believe the device is, for testing; Disabled uses the real place.
enum class DebugGeography : std::uint8_t { Disabled, RegulatedArea, NotRegulatedArea };

struct ConsentRequest {
  DebugGeography debugGeography = DebugGeography::Disabled;
  /// Hashed ids of the test devices the debug geography applies to (configuration values).
  std::vector<std::string> testDeviceIds;
  bool tagForUnderAgeOfConsent = false;
};

class ConsentService {
 public:
  virtual ~ConsentService() = default;
  [[nodiscard]] virtual std::string Name() const = 0;

  /// Asks the service what consent the player's place requires; Status and IsFormAvailable are
  /// current once `done` reports success.
  virtual void RequestInfoUpdate(const ConsentRequest& request, ServiceCompletion done) = 0;
  [[nodiscard]] virtual ConsentStatus Status() const = 0;
  [[nodiscard]] virtual bool IsFormAvailable() const = 0;
  /// Loads the consent form; `done` says whether it can be shown.
  virtual void LoadForm(ServiceCompletion done) = 0;
  /// Shows the loaded form; `dismissed` runs when the player has closed it (or it could not show).
  virtual void ShowForm(ServiceCompletion dismissed) = 0;
  /// The player's answers of the last form (all denied before any).
  [[nodiscard]] virtual ConsentChoices Choices() const = 0;
  /// Forgets the stored consent: the next update asks again.
  virtual void Reset() = 0;
};

/// Where no consent service is installed: every step fails inside the call (the start-up flow
/// waits for the answer to go on), the status stays unknown and nothing is granted.
class NoConsentService final : public ConsentService {
 public:
  [[nodiscard]] std::string Name() const override { return "none"; }
  void RequestInfoUpdate(const ConsentRequest& /*request*/, ServiceCompletion done) override { Fail(done); }
  [[nodiscard]] ConsentStatus Status() const override { return ConsentStatus::Unknown; }
  [[nodiscard]] bool IsFormAvailable() const override { return false; }
  void LoadForm(ServiceCompletion done) override { Fail(done); }
  void ShowForm(ServiceCompletion dismissed) override { Fail(dismissed); }
  [[nodiscard]] ConsentChoices Choices() const override { return {}; }
  void Reset() override {}

 private:
  static void Fail(const ServiceCompletion& done) {
    if (done) done(ServiceError::NotInstalled("consent service"));
  }
};

}  // namespace platform
