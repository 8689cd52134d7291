// The reminders of a new installation: seven, one a day for the week after the first launch, with
// texts drawn from the table; scheduled once per installation, and not at all (to be asked again)
// where notifications are not allowed.

#include <gtest/gtest.h>

#include <map>

#include "analytics/notification.hpp"
#include "analytics_fixture.hpp"
#include "engine/clock/clock.hpp"
#include "engine/prefs/preferences.hpp"
#include "simulated/simulated_local_notifications.hpp"

namespace {

using analytics::Notification;

class NotificationTest : public analytics_test::AnalyticsTest {
 protected:
  // The frozen calendar makes the fire times exact. RunRealSeconds still makes progress, because
  // it reads the backend's clock instead.
  NotificationTest() { engine::Clock::Freeze(*engine::DateTime::TryCreate(2027, 1, 4, 9, 30, 0)); }
  ~NotificationTest() override { engine::Clock::UseSystemTime(); }

  /// A launch: a fresh Notification starts and the permission's answer comes.
  void Launch(bool permitted = true) {
    simulated::ServiceSettings settings;
    settings.notifications.permissionGranted = permitted;
    StartServices(settings);
    auto object = engine::SceneObject::Make("Reminders");
    // The seed is set before the object enters the scene, so it is in place when the component
    // starts.
    object->AddComponent<Notification>().seed = 42;
    ActiveScene().AddRoot(std::move(object));
    RunRealSeconds(1.0);
    // Removing the object leaves the name free, so the next Launch finds its own "Reminders" and
    // not an earlier one.
    engine::Destroy(engine::FindObject("Reminders"));
    RunFrames(1);
  }
  // Counts from the record file in the data folder, which outlives each host. The total therefore
  // covers every launch of the test, whereas Pending asks only the current host.
  [[nodiscard]] std::size_t ScheduledLines() const {
    std::size_t count = 0;
    for (const simulated::Json& line :
         simulated::JsonLinesFile::ReadAll(data_.Path() / simulated::kNotificationsRecordName)) {
      count += line.value("event", "") == "scheduled" ? 1 : 0;
    }
    return count;
  }
};

TEST_F(NotificationTest, AFirstLaunchSchedulesSevenRemindersOneADayAndLaterLaunchesNone) {
  Launch();
  const std::vector<platform::LocalNotification> pending = host_->Notifications().Pending();
  ASSERT_EQ(pending.size(), 7U);
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const platform::LocalNotification& reminder = pending[i];
    EXPECT_EQ(reminder.id, Notification::kFirstId + static_cast<int>(i));
    EXPECT_EQ(reminder.title, "Lumora");
    EXPECT_NE(std::find(Notification::notificationTexts.begin(), Notification::notificationTexts.end(), reminder.text),
              Notification::notificationTexts.end());
    // The first reminder falls on 5 January and the seventh on 11 January, each at the launch's
    // time of day, so the day number never runs past the month's end.
    EXPECT_EQ(reminder.fireAt, (platform::LocalDateTime{2027, 1, 5 + static_cast<int>(i), 9, 30, 0}));
    EXPECT_EQ(reminder.data, "lumora-reminder");
  }
  EXPECT_EQ(engine::Preferences::GetInt("Notify", 0), 1);

  Launch();
  Launch();
  EXPECT_EQ(ScheduledLines(), 7U) << "a second start schedules nothing new";
  EXPECT_EQ(host_->Notifications().Pending().size(), 7U);
}

TEST_F(NotificationTest, WhereRemindersAreNotAllowedNothingGoesOutAndTheNextLaunchAsksAgain) {
  Launch(false);
  EXPECT_EQ(ScheduledLines(), 0U);
  // The missing key is what tells the next launch that nothing was scheduled; a key written on
  // refusal would silence the reminders for good.
  EXPECT_FALSE(engine::Preferences::HasKey("Notify"));
  Launch(true);
  EXPECT_EQ(ScheduledLines(), 7U);
}

TEST(NotificationTextsTest, EachOfTheTwentyOneEntriesIsDrawnAlikeSoTheRepeatedTextsComeTwiceAsOften) {
  constexpr int kDraws = 21'000;
  std::map<std::string_view, int> counts;
  for (const std::string_view text : Notification::DrawTexts(7, kDraws)) ++counts[text];
  ASSERT_EQ(counts.size(), 18U) << "21 entries, three of them twice";
  for (const auto& [text, count] : counts) {
    const auto entries =
        std::count(Notification::notificationTexts.begin(), Notification::notificationTexts.end(), text);
    // A text listed once expects 21,000 / 21 = 1,000 draws and passes between 800 and 1,200; one
    // listed twice expects 2,000 and passes between 1,600 and 2,400.
    const double expected = kDraws / 21.0 * static_cast<double>(entries);
    EXPECT_NEAR(count, expected, expected * 0.2) << text;
  }
}

}  // namespace
