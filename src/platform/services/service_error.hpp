#pragma once
// Why a call to an outside service failed, and the answer of a call that completes later.
// Completions, like every callback of the services, arrive on the main thread, in a later frame
// than the call; only the null services, which have no clock, answer inside it. A completion may
// outlive the component that asked: capture a handle to it, not a bare `this`.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct ServiceError {
  /// The service's own code; kNotInstalled when no implementation of the service is installed.
  int code = 0;
  std::string message;

  static constexpr int kNotInstalled = -1;

  /// What a null service answers: "no <service> is installed".
  [[nodiscard]] static ServiceError NotInstalled(std::string_view service) {
    return {kNotInstalled, "no " + std::string(service) + " is installed"};
  }
};

/// Nothing when the call succeeded, else why it failed.
using ServiceCompletion = std::function<void(const std::optional<ServiceError>& error)>;

}  // namespace platform
