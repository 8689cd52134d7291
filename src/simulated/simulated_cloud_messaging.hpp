#pragma once
// The simulated push service: the settings' token arrives messaging.token_seconds after the
// services start, and each of the settings' messages at its after_seconds, on the real clock. A
// listener that subscribes once the token is known hears it in the next frame; messages that arrive
// while nobody listens wait for the first listener. An empty token stands for a device that never
// registers.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "platform/services/cloud_messaging.hpp"
#include "simulated/service_settings.hpp"
#include "simulated/service_timer.hpp"

namespace simulated {

class SimulatedCloudMessaging final : public platform::CloudMessaging {
 public:
  SimulatedCloudMessaging(MessagingSettings settings, engine::Handle<ServiceClock> clock);

  [[nodiscard]] std::string Name() const override { return "simulated"; }
  [[nodiscard]] platform::ListenerSubscription AddListener(platform::CloudMessagingListener& listener) override;
  [[nodiscard]] std::optional<std::string> Token() const override { return token_; }

 private:
  void ReceiveToken();
  void Arrive(const platform::CloudMessage& message);
  void DeliverWaiting();

  MessagingSettings settings_;
  ServiceTimer timer_;
  platform::ListenerList<platform::CloudMessagingListener> listeners_;
  std::optional<std::string> token_;
  std::vector<platform::CloudMessage> waiting_;
  int received_ = 0;
};

}  // namespace simulated
