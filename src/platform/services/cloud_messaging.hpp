#pragma once
// Cloud messaging: the push service registers the device and hands the game a registration token,
// and delivers messages sent to it while the game runs. Both arrive through a
// CloudMessagingListener on the main thread. A listener added after the token is known hears it
// too (in a later frame), and messages that arrive while nobody listens wait for the first
// listener, as the phone SDKs do.

#include <map>
#include <optional>
#include <string>

#include "platform/services/listener_list.hpp"

namespace platform {

struct CloudMessage {
  /// The sender (the project or topic it came from).
  std::string from;
  std::string messageId;
  std::string title;
  std::string body;
  std::map<std::string, std::string> data;
};

class CloudMessagingListener {
 public:
  virtual ~CloudMessagingListener() = default;
  virtual void OnTokenReceived(const std::string& /*token*/) {}
  virtual void OnMessageReceived(const CloudMessage& /*message*/) {}
};

class CloudMessaging {
 public:
  virtual ~CloudMessaging() = default;
  [[nodiscard]] virtual std::string Name() const = 0;
  [[nodiscard]] virtual ListenerSubscription AddListener(CloudMessagingListener& listener) = 0;
  /// The registration token, once the service has one.
  [[nodiscard]] virtual std::optional<std::string> Token() const = 0;
};

/// Where no push service is installed: no token and no messages.
class NoCloudMessaging final : public CloudMessaging {
 public:
  [[nodiscard]] std::string Name() const override { return "none"; }
  [[nodiscard]] ListenerSubscription AddListener(CloudMessagingListener& /*listener*/) override { return {}; }
  [[nodiscard]] std::optional<std::string> Token() const override { return std::nullopt; }
};

}  // namespace platform
