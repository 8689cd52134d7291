/*
 * Turns the settings into timer callbacks, one for the token and one per planned message, and
 * passes what they produce to the subscribed listeners. Arrive notifies at once when somebody
 * listens and otherwise parks the message in waiting_. AddListener schedules the catch-up for a
 * late subscriber: the known token, and for the first listener also the parked messages through
 * DeliverWaiting.
 */
#include "simulated/simulated_cloud_messaging.hpp"

#include <utility>

#include "engine/log/log.hpp"

namespace simulated {

SimulatedCloudMessaging::SimulatedCloudMessaging(MessagingSettings settings, engine::Handle<ServiceClock> clock)
    : settings_(std::move(settings)), timer_(clock) {
  if (!settings_.token.empty()) timer_.After(settings_.tokenSeconds, [this] { ReceiveToken(); });
  for (const SimulatedMessage& planned : settings_.messages) {
    platform::CloudMessage message;
    message.from = planned.from;
    message.title = planned.title;
    message.body = planned.body;
    message.data = planned.data;
    timer_.After(planned.afterSeconds, [this, message = std::move(message)]() mutable {
      // The id is given on arrival, not when planned: of two messages set for 5 s and 1 s, the
      // second becomes "simulated-1".
      message.messageId = "simulated-" + std::to_string(++received_);
      Arrive(message);
    });
  }
}

platform::ListenerSubscription SimulatedCloudMessaging::AddListener(platform::CloudMessagingListener& listener) {
  // Read before Add, since afterwards the list is no longer empty.
  const bool first = listeners_.Empty();
  platform::ListenerSubscription subscription = listeners_.Add(listener);
  if (token_) {
    timer_.After(0.0, [this, added = &listener] {
      // Only while it still listens: it may have gone since.
      if (token_ && listeners_.Contains(*added)) added->OnTokenReceived(*token_);
    });
  }
  if (first && !waiting_.empty()) timer_.After(0.0, [this] { DeliverWaiting(); });
  return subscription;
}

void SimulatedCloudMessaging::ReceiveToken() {
  token_ = settings_.token;
  engine::Log::Info("[SimulatedMessaging] Registered: the device has its token");
  listeners_.Notify([this](platform::CloudMessagingListener& listener) { listener.OnTokenReceived(*token_); });
}

void SimulatedCloudMessaging::Arrive(const platform::CloudMessage& message) {
  engine::Log::Info("[SimulatedMessaging] A message from {} arrived: {}", message.from, message.title);
  if (listeners_.Empty()) {
    waiting_.push_back(message);
    return;
  }
  listeners_.Notify([&message](platform::CloudMessagingListener& listener) { listener.OnMessageReceived(message); });
}

void SimulatedCloudMessaging::DeliverWaiting() {
  if (listeners_.Empty()) return;  // the listener left before they could be handed over
  // waiting_ is emptied before anyone is notified, so a second DeliverWaiting already queued finds
  // nothing and no message is handed over twice.
  const std::vector<platform::CloudMessage> messages = std::exchange(waiting_, {});
  for (const platform::CloudMessage& message : messages) {
    listeners_.Notify([&message](platform::CloudMessagingListener& listener) { listener.OnMessageReceived(message); });
  }
}

}  // namespace simulated
