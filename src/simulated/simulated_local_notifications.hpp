#pragma once
// The simulated notification service: what a phone would show later is recorded instead. Every
// step is a line of "notifications.jsonl" in the data folder,
//   {"time":"...","event":"scheduled","id":3,"when":"2027-01-05T09:30:00","title":"Lumora","text":"..."}
// ("scheduled", "cancelled_all", "delivered", "permission"), and the notifications still to come
// are kept in "notifications_pending.json" across runs, as the phone keeps them while the game is
// closed. A notification whose time has passed (on the game's clock, so --clock can move past it)
// counts as delivered: at the service's next call, or the next run, it gets its "delivered" line
// and leaves the pending list. A pending file that cannot be read is set aside with a warning and
// the list starts empty.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "platform/services/local_notifications.hpp"
#include "simulated/json_lines_file.hpp"
#include "simulated/service_settings.hpp"
#include "simulated/service_timer.hpp"

namespace simulated {

inline constexpr const char* kNotificationsRecordName = "notifications.jsonl";
inline constexpr const char* kPendingNotificationsName = "notifications_pending.json";

class SimulatedLocalNotifications final : public platform::LocalNotifications {
 public:
  SimulatedLocalNotifications(std::filesystem::path record, std::filesystem::path pendingFile,
                              NotificationSettings settings, engine::Handle<ServiceClock> clock);

  [[nodiscard]] std::string Name() const override { return "record/" + record_.File().filename().string(); }
  void RequestPermission(std::function<void(bool granted)> done) override;
  bool Schedule(const platform::LocalNotification& notification) override;
  void CancelAll() override;
  [[nodiscard]] std::vector<platform::LocalNotification> Pending() override;

 private:
  void LoadPending();
  void SavePending();
  /// Records and drops every pending notification whose time has come.
  void DeliverDue();
  void Record(const char* event, const platform::LocalNotification& notification);

  JsonLinesFile record_;
  std::filesystem::path pendingFile_;
  NotificationSettings settings_;
  ServiceTimer timer_;
  std::vector<platform::LocalNotification> pending_;  // soonest first
  bool denied_ = false;
};

}  // namespace simulated
