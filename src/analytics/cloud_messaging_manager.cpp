#include "analytics/cloud_messaging_manager.hpp"

#include "core/services/platform_service_locators.hpp"
#include "engine/log/log.hpp"

namespace analytics {

void CloudMessagingManager::SetupMessagingEvents() {
  if (subscribed_) return;
  subscribed_ = true;
  subscription_ = Korb::CloudMessagingServices::Get().AddListener(*this);
  engine::Log::Info("[CloudMessagingManager] Messaging functions subscribed");
}

void CloudMessagingManager::OnTokenReceived(const std::string& /*token*/) {
  // The token lets anyone send this device messages in the game's name: it stays out of the log.
  engine::Log::Info("[CloudMessagingManager] Received Registration Token: <redacted>");
}

void CloudMessagingManager::OnMessageReceived(const platform::CloudMessage& message) {
  engine::Log::Info("[CloudMessagingManager] Received a new message from: {}", message.from);
}

}  // namespace analytics
