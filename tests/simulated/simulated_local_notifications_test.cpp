// The simulated notification service: each step is a line of the record (when, id, title, text);
// what is still to come survives a restart and counts as delivered once the clock has passed it;
// the same id replaces, a time that has passed or a denied permission refuses; and an unreadable
// pending file is set aside.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/clock/clock.hpp"
#include "services_fixture.hpp"
#include "simulated/json_lines_file.hpp"
#include "simulated/simulated_local_notifications.hpp"
#include "support/log_capture.hpp"

namespace {

using platform::LocalNotification;
using simulated::Json;

class NotificationsTest : public simulated_test::ServicesTest {
 protected:
  NotificationsTest() { engine::Clock::Freeze(engine::DateTime(2027, 1, 4, 9, 30, 0, engine::DateTimeKind::Local)); }
  ~NotificationsTest() override { engine::Clock::UseSystemTime(); }

  std::unique_ptr<simulated::SimulatedLocalNotifications> Make(simulated::NotificationSettings settings = {}) {
    return std::make_unique<simulated::SimulatedLocalNotifications>(
        File("notifications.jsonl"), File("notifications_pending.json"), settings, clock_);
  }
  [[nodiscard]] std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const Json& line : simulated::JsonLinesFile::ReadAll(File("notifications.jsonl"))) {
      events.push_back(line["event"]);
    }
    return events;
  }

  static LocalNotification Reminder(int id, int day, std::string text = "We missed You!") {
    return {id, "Lumora", std::move(text), {2027, 1, day, 9, 30, 0}, "reminder"};
  }
};

TEST_F(NotificationsTest, ScheduledNotificationsAreRecordedAndKeptUntilTheirTimeHasPassed) {
  {
    auto notifications = Make();
    EXPECT_TRUE(notifications->Schedule(Reminder(1, 6)));
    EXPECT_TRUE(notifications->Schedule(Reminder(2, 5)));
    EXPECT_TRUE(notifications->Schedule(Reminder(1, 7, "replaced")));  // the same id replaces
    const std::vector<LocalNotification> pending = notifications->Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0], Reminder(2, 5)) << "soonest first";
    EXPECT_EQ(pending[1], Reminder(1, 7, "replaced"));
  }
  const std::vector<Json> lines = simulated::JsonLinesFile::ReadAll(File("notifications.jsonl"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "scheduled");
  EXPECT_EQ(lines[0]["when"], "2027-01-06T09:30:00");
  EXPECT_EQ(lines[0]["id"], 1);
  EXPECT_EQ(lines[0]["title"], "Lumora");
  EXPECT_EQ(lines[0]["text"], "We missed You!");

  // The next run, a day and a half later: the first has been shown, the other still waits.
  engine::Clock::Advance(engine::TimeSpan::FromHours(36));
  auto notifications = Make();
  const std::vector<LocalNotification> pending = notifications->Pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0], Reminder(1, 7, "replaced"));
  EXPECT_EQ(Events(), (std::vector<std::string>{"scheduled", "scheduled", "scheduled", "delivered"}));
  notifications->CancelAll();
  EXPECT_TRUE(notifications->Pending().empty());
  EXPECT_TRUE(Make()->Pending().empty()) << "the cancel is kept too";
  EXPECT_EQ(Events().back(), "cancelled_all");
}

TEST_F(NotificationsTest, ATimeThatHasPassedOrAnImpossibleDateIsRefused) {
  auto notifications = Make();
  testing_support::LogCapture log;
  EXPECT_FALSE(notifications->Schedule(Reminder(1, 4)));  // now, which has come
  EXPECT_FALSE(notifications->Schedule({2, "Lumora", "x", {2027, 2, 30, 9, 0, 0}, ""}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
  EXPECT_TRUE(notifications->Pending().empty());
  EXPECT_TRUE(Events().empty());
}

TEST_F(NotificationsTest, APermissionAnswerArrivesAfterItsLatencyAndADenialRefusesScheduling) {
  for (const bool granted : {true, false}) {
    SCOPED_TRACE(granted);
    auto notifications = Make({0.3, granted});
    std::optional<bool> answer;
    notifications->RequestPermission([&](bool allowed) { answer = allowed; });
    RunRealSeconds(0.25);
    EXPECT_FALSE(answer);
    RunRealSeconds(0.1);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, granted);
    EXPECT_EQ(notifications->Schedule(Reminder(granted ? 1 : 2, 9)), granted);
  }
}

TEST_F(NotificationsTest, AnUnreadablePendingFileIsSetAsideAndTheListStartsEmpty) {
  std::ofstream(File("notifications_pending.json")) << "{broken";
  testing_support::LogCapture log;
  auto notifications = Make();
  EXPECT_TRUE(notifications->Pending().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(notifications->Schedule(Reminder(1, 8)));
  EXPECT_EQ(Make()->Pending().size(), 1u);
}

}  // namespace
