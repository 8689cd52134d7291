#pragma once
// Counts the daily levels the player solves: a level of the pack of the day solved for the first
// time adds one to the week's count ("DailyCompletedLevel", which the daily challenge screen takes
// off the levels open this week), and any solve of one marks the daily puzzles as played today.

#include <memory>
#include <string>

#include "core/events/event_data.hpp"
#include "engine/core/component.hpp"

namespace Korb::Pintara {

class PackInfo;

class DailyLevelTally final : public engine::Component {
 public:
  /// Whether `pack` is the pack of the day (bounds-checked; false without a daily manager).
  [[nodiscard]] static bool IsPackOfTheDay(const PackInfo* pack);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLevelStarted(const std::string& eventId, const Korb::EventPayload& data);
  void OnLevelCompleted(const std::string& eventId, const Korb::EventPayload& data);

  bool listening_ = false;
  // Whether the level on the board had been solved before it started.
  bool solvedBefore_ = true;
};

}  // namespace Korb::Pintara
