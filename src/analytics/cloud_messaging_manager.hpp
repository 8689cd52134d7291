#pragma once
// Listens to the push service: logs that the device has its registration token (never the token:
// it is a credential) and the sender of each message that arrives. It sits beside the analytics
// manager and subscribes when it starts.

#include "engine/core/component.hpp"
#include "platform/services/cloud_messaging.hpp"
#include "platform/services/listener_list.hpp"

namespace analytics {

class CloudMessagingManager final : public engine::Component, public platform::CloudMessagingListener {
 public:
  /// Subscribes to the push service's token and messages (once; again does nothing).
  void SetupMessagingEvents();

  void OnTokenReceived(const std::string& token) override;
  void OnMessageReceived(const platform::CloudMessage& message) override;

 protected:
  void Start() override { SetupMessagingEvents(); }
  void OnDestroy() override { subscription_.Cancel(); }

 private:
  platform::ListenerSubscription subscription_;
  bool subscribed_ = false;
};

}  // namespace analytics
