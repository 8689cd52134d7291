#pragma once
// The popups "daily_level_reward" and "weekly_level_reward": the last level of the pack of the day
// (or of the week) was solved for the first time with the star still to earn, which gave two hints.
// They say so and show the streaks ("Current Streak" over its count, "Total Streak" over its
// count, each with its unit), read when the popup opens. Collect closes it.

#include <functional>

#include "core/events/event_data.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"
#include "game/screens/puzzle_streaks.hpp"
#include "ui/popups/popup.hpp"

namespace Korb::Pintara {

class ChallengeRewardPopup final : public Korb::Popup {
 public:
  static constexpr int kHintsGiven = 2;

  /// The streak texts of this popup's challenge.
  std::function<PuzzleStreaks::Texts()> streaks;
  engine::Handle<engine::ui::Label> streakCaption;
  engine::Handle<engine::ui::Label> streakCount;
  engine::Handle<engine::ui::Label> totalCaption;
  engine::Handle<engine::ui::Label> totalCount;

  void Collect() { Hide(false); }

 protected:
  void OnShowing(const Korb::EventPayload* inData) override;
};

}  // namespace Korb::Pintara
