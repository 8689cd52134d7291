#pragma once
// Local notifications: reminders the game schedules for a local date and time, which the phone's
// notification service shows while the game is closed. The game asks for permission (phones ask
// the player), schedules, cancels all, and can list what is still to come. Main thread only; the
// permission answer arrives in a later frame than the call.

#include <compare>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// A wall-clock time in the device's time zone.
struct LocalDateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;
};

struct LocalNotification {
  /// Scheduling again with the same id replaces the pending one.
  int id = 0;
  std::string title;
  std::string text;
  LocalDateTime fireAt;
  /// Handed back when the app is opened from the notification.
  std::string data;

  friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  [[nodiscard]] virtual std::string Name() const = 0;

  /// Prepares the service and asks to show notifications; `done` says whether they may show.
  virtual void RequestPermission(std::function<void(bool granted)> done) = 0;
  /// False (and a log line) when it was refused: notifications denied, a time in the past, an
  /// impossible date.
  virtual bool Schedule(const LocalNotification& notification) = 0;
  virtual void CancelAll() = 0;
  /// The notifications still to come, soonest first. Those whose time has passed were shown and
  /// are no longer pending.
  [[nodiscard]] virtual std::vector<LocalNotification> Pending() = 0;
};

/// Where no notification service is installed: nothing may show and nothing is scheduled. The
/// permission is denied inside the call.
class NoLocalNotifications final : public LocalNotifications {
 public:
  [[nodiscard]] std::string Name() const override { return "none"; }
  void RequestPermission(std::function<void(bool granted)> done) override {
    if (done) done(false);
  }
  bool Schedule(const LocalNotification& /*notification*/) override { return false; }
  void CancelAll() override {}
  [[nodiscard]] std::vector<LocalNotification> Pending() override { return {}; }
};

}  // namespace platform
