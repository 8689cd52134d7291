#pragma once
// The reminders of a new installation: at its first start the component asks the notification
// service for permission and schedules a batch of seven local notifications titled "Lumora", each
// text drawn at random from notificationTexts (repeats allowed), one a day for the week after the
// first launch. The preference "Notify" records that the batch went out; from then on, at every
// later start, nothing is scheduled. Where notifications are not allowed nothing goes out and the
// next start asks again.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"

namespace analytics {

class Notification final : public engine::Component {
 public:
  /// Entries 11 to 13 repeat 4 to 6 on purpose: those texts come up twice as often.
  static constexpr std::array<std::string_view, 21> notificationTexts{
      "We missed You! Come and Solve the Super Puzzles Now!",
      "Let's Start Again! Fun is waiting for You!",
      "Adorable Shapes! Awaits for You! PLAY NOW!",
      "Super Lovely Fun Mysterious Puzzles! Join Me to Solve!",
      "Missing You! Come and play Now!",
      "It is quite Day Now! We become friends! Lets do Puzzles",
      "Lets Windup Journey and Move On!",
      "Become Lumora Star, Come & Solve the Amazing Puzzles Now!",
      "Score More Stars! Fun is waiting for You!",
      "Lumora Missed YOU! PLAY NOW!",
      "My Friend! Mysterious Puzzles! Join Me to Solve!",
      "Missing You! Come and play Now!",
      "It is quite Day Now! We become friends! Lets do Puzzles",
      "Lets Windup Journey and Move On!",
      "Just Guessing! But You are Might try lumora",
      "You've and Appointment with Daily Puzzles! Dn't be Late.",
      "Now You can Get Back to Matching Dots",
      "Time is Running out! Come and Grab You Daily Reward.",
      "Hi Early Birds, Come and Play Your Daily Puzzles.",
      "Finish Your Daily Puzzles Before the Week is Over!",
      "Brenlo is waiting for You Come and Lets Do Something Magical!",
  };
  static constexpr std::string_view kTitle = "Lumora";
  static constexpr std::string_view kNotifyKey = "Notify";
  static constexpr int kBatchSize = 7;
  /// The batch's ids, kFirstId to kFirstId + 6 (scheduling an id again replaces that reminder).
  static constexpr int kFirstId = 1001;

  /// Handed back by the platform when the app is opened from a reminder.
  std::string customData = "lumora-reminder";
  /// Seeds the draws, for a repeatable batch; a fresh seed per installation otherwise.
  std::optional<std::uint32_t> seed;

  /// Schedules the batch unless "Notify" says it went out (runs when the component starts).
  void CallFor_Notifications();

  /// `count` texts drawn independently and uniformly from the 21 entries of the table.
  [[nodiscard]] static std::vector<std::string_view> DrawTexts(std::uint32_t seed, int count);

 protected:
  void Start() override { CallFor_Notifications(); }

 private:
  void ScheduleBatch(bool granted);

  bool asking_ = false;
};

}  // namespace analytics
