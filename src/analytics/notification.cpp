/*
 * Schedules a one-time batch of reminders once the player allows notifications.
 * CallFor_Notifications asks for permission, and the answer arrives in ScheduleBatch, which draws
 * the texts, schedules one per day and then sets the preference that stops later batches.
 */
#include "analytics/notification.hpp"

#include <algorithm>
#include <random>

#include "core/services/platform_service_locators.hpp"
#include "engine/clock/clock.hpp"
#include "engine/core/handle.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"

namespace analytics {
namespace {

platform::LocalDateTime ToLocal(const engine::DateTime& time) {
  return {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()};
}

}  // namespace

std::vector<std::string_view> Notification::DrawTexts(std::uint32_t seed, int count) {
  std::mt19937 random(seed);
  // The distribution includes both ends, hence size minus one. A count of zero or less yields an
  // empty list.
  std::uniform_int_distribution<std::size_t> pick(0, notificationTexts.size() - 1);
  std::vector<std::string_view> texts;
  texts.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) texts.push_back(notificationTexts[pick(random)]);
  return texts;
}

void Notification::CallFor_Notifications() {
  // asking_ covers the wait for an answer, when the preference is not yet set, so a second call
  // does not ask twice.
  if (engine::Preferences::HasKey(kNotifyKey) || asking_) return;
  asking_ = true;
  // The answer may come after the component is destroyed; the handle then yields null and nothing
  // is scheduled.
  Korb::LocalNotificationServices::Get().RequestPermission([self = engine::Handle<Notification>(this)](bool granted) {
    if (Notification* notification = self.Get()) notification->ScheduleBatch(granted);
  });
}

void Notification::ScheduleBatch(bool granted) {
  asking_ = false;
  if (engine::Preferences::HasKey(kNotifyKey)) return;  // another copy answered first
  if (!granted) {
    // Nothing could be scheduled, so nothing went out: the next launch asks again.
    engine::Log::Info("[Notification] Notifications are not allowed; no reminders this time");
    return;
  }
  const std::vector<std::string_view> texts = DrawTexts(seed.value_or(std::random_device{}()), kBatchSize);
  platform::LocalNotifications& service = Korb::LocalNotificationServices::Get();
  // Read once, so all seven reminders share a time of day: a batch made on the 3rd at 18:30 runs
  // from the 4th to the 10th at 18:30, with ids 1001 to 1007.
  const engine::DateTime firstLaunch = engine::Clock::Now();
  // One a day for a week, at the time of day of the first launch.
  for (int day = 1; day <= kBatchSize; ++day) {
    const std::string_view text = texts[static_cast<std::size_t>(day - 1)];
    engine::Log::Info("[Notification] {}", text);
    service.Schedule(
        {kFirstId + day - 1, std::string(kTitle), std::string(text), ToLocal(firstLaunch.AddDays(day)), customData});
  }
  // Written after the loop, so the batch is recorded only once all its reminders have been handed
  // to the service.
  engine::Preferences::SetInt(kNotifyKey, 1);
}

}  // namespace analytics
