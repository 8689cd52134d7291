/*
 * Counts down to a stored end time while the component is enabled, and starts the next wait when
 * it runs out. OnEnable takes the end from JigsawCycle or stores a new one, refreshes at once,
 * then repeats UpdateTimer until OnDisable cancels it. The remaining time is recomputed from the
 * clock on each tick, not decremented, so late or missed ticks add no drift.
 */
#include "jigsaw/count_down_timer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/clock/clock.hpp"
#include "engine/core/scene_object.hpp"
#include "jigsaw/jigsaw_cycle.hpp"
#include "jigsaw/jigsaw_puzzle_manager.hpp"
#include "jigsaw/jigsaw_screen_operations.hpp"
#include "ui/popups/popup.hpp"

namespace Korb::Pintara {
namespace {

void Show(const engine::Handle<engine::ui::Label>& label, int value) {
  // Negative parts show as 00, and a label that is gone is skipped.
  if (engine::ui::Label* text = label.Get()) text->SetText(fmt::format("{:02}", std::max(0, value)));
}

}  // namespace

void CountDownTimer::OnEnable() {
  const engine::DateTime now = engine::Clock::Now();
  if (const std::optional<engine::DateTime> end = JigsawCycle::EndTime(now)) {
    endTime = *end;
    timeRemaining = endTime - now;
  } else {
    ResetTimer();
  }
  UpdateTimer();
  // The repeating call holds a handle rather than the raw pointer, so a tick after the component
  // is gone does nothing.
  engine::Handle<CountDownTimer> self = this;
  InvokeRepeating("UpdateTimer", kTickSeconds, kTickSeconds, [self] {
    if (CountDownTimer* timer = self.Get()) timer->UpdateTimer();
  });
}

void CountDownTimer::OnDisable() { CancelInvoke("UpdateTimer"); }

void CountDownTimer::ResetTimer() {
  endTime = engine::Clock::Now() + JigsawCycle::Wait();
  JigsawCycle::SetEndTime(endTime);
}

void CountDownTimer::UpdateTimer() {
  const engine::DateTime now = engine::Clock::Now();
  // A clock set back while it counts: never more than a day to wait.
  if (endTime - now > JigsawCycle::Wait()) {
    endTime = now + JigsawCycle::Wait();
    JigsawCycle::SetEndTime(endTime);
  }
  timeRemaining = endTime - now;
  if (timeRemaining <= engine::TimeSpan::Zero()) {
    // The next end is stored before the popup hides and the manager resets, so both happen with
    // the new wait already in place. The remaining time is then recomputed, and the labels below
    // show the new wait instead of zero.
    ResetTimer();
    timeRemaining = endTime - now;
    // The wait is over: the popup that shows it closes and the jigsaw starts its next picture.
    if (auto* popup = Object().GetComponentInParent<Korb::Popup>()) popup->Hide(false);
    if (JigsawPuzzleManager::Exists()) JigsawPuzzleManager::Instance()->ResetJigsawAfter24Hours();
  }
  UpdateTimerText();
}

void CountDownTimer::UpdateTimerText() {
  Show(daysText, timeRemaining.Days());
  Show(hoursText, timeRemaining.Hours());
  Show(minutesText, timeRemaining.Minutes());
  Show(secondsText, timeRemaining.Seconds());
  // The popup's message says the same.
  if (JigsawScreenOperations::Exists()) JigsawScreenOperations::Instance()->UpdateTimerText(timeRemaining);
}

}  // namespace Korb::Pintara
