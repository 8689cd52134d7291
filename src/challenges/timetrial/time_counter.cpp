/*
 * Counts the chosen time down in one routine that redraws the label, sleeps until the shown second
 * changes, then takes the elapsed game time off currentTime. That field is true as of lastCount_,
 * so the two must move together. At zero the routine ends and opens the popup, whose answer either
 * adds time and counts on or resets the clock and goes back a screen.
 */
#include "challenges/timetrial/time_counter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/clock/time_span.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/theme/palette.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {

void TimeCounter::SelectDesiredTime(int index) {
  if (index >= 0 && index < static_cast<int>(kChoiceMinutes.size())) {
    startMinutes = kChoiceMinutes[static_cast<std::size_t>(index)];
  }
  // An index out of range reuses the earlier startMinutes. The choice 0.51 gives 30.6 s, which the
  // label shows as 00:30.
  currentTime = startMinutes * 60.0f;
  lastCount_ = engine::Time::GameTime();
  UpdateTimerDisplay();
}

void TimeCounter::UpdateTimerDisplay() {
  engine::ui::Label* label = timerText.Get();
  if (label == nullptr) return;
  // The fraction of a second is dropped, never rounded up: 90.6 s reads 01:30, 0.4 s reads 00:00.
  const float left = std::max(0.0f, currentTime);
  const auto ticks = static_cast<std::int64_t>(static_cast<double>(left) * engine::TimeSpan::TicksPerSecond);
  label->SetText(engine::FormatMinutesSeconds(engine::TimeSpan::FromTicks(ticks)));
  label->SetColor(left < kLowSeconds ? Korb::Theme::Palette::kDanger : Korb::Theme::Palette::kTextPrimary);
}

// Reads without storing: 42.0 s counted 0.3 s ago gives 41.7, and currentTime stays 42.0.
float TimeCounter::SecondsLeft() const {
  if (!IsCounting()) return currentTime;
  return currentTime - static_cast<float>(engine::Time::GameTime() - lastCount_);
}

void TimeCounter::Count() {
  const double now = engine::Time::GameTime();
  if (IsCounting()) currentTime -= static_cast<float>(now - lastCount_);
  // Moved on even when the clock is not counting, so idle time is not charged later.
  lastCount_ = now;
}

float TimeCounter::NextChangeIn() const {
  // The label shows whole seconds, so it next changes when the time left drops below them; a hair
  // past that moment, so the count lands on the new second.
  constexpr float kHair = 1e-3f;
  // At 30.6 s this waits 0.601 s and lands on 29.999, shown as 00:29. At exactly 30 s it waits
  // just the hair, so the wait is never zero.
  return currentTime - std::floor(currentTime) + kHair;
}

engine::Routine TimeCounter::TimerRoutine() {
  while (true) {
    UpdateTimerDisplay();
    if (currentTime <= 0.0f) {
      TimeUp();
      co_return;
    }
    co_await engine::WaitForSeconds{NextChangeIn()};
    Count();
  }
}

void TimeCounter::StartCounting() {
  // Two routines at once would each take time off, so a running one is ended first.
  StopCounting();
  lastCount_ = engine::Time::GameTime();
  // Any fresh start drops the popup's hold; otherwise closing the settings later could resume a
  // clock that was paused since for another reason.
  heldByPopup_ = false;
  timerRoutine_ = StartRoutine(TimerRoutine());
}

void TimeCounter::StopCounting() {
  if (!IsCounting()) return;
  // Must come before the routine is stopped: Count takes time off only while IsCounting is true,
  // so the last part of a second would be lost.
  Count();
  StopRoutine(timerRoutine_);
  timerRoutine_ = {};
}

void TimeCounter::TimerStart() {
  EnableTimeContainer();
  StartCounting();
}

void TimeCounter::ResetTimer() {
  if (!IsShown()) return;
  const bool counting = IsCounting();
  StopCounting();
  currentTime = startMinutes * 60.0f;
  UpdateTimerDisplay();
  if (counting) StartCounting();  // afresh, so the label changes on the new value's seconds
}

void TimeCounter::TimerStop() {
  // ResetTimer does nothing once the panel is hidden, so it comes before hiding. It also restarts
  // a running clock, hence the StopCounting below.
  ResetTimer();
  DisableTimeContainer();
  StopCounting();
  heldByPopup_ = false;
}

void TimeCounter::TimerPause() {
  StopCounting();
  UpdateTimerDisplay();
}

void TimeCounter::TimerResume() {
  if (!IsShown()) return;
  StartCounting();
}

void TimeCounter::TimeReward() {
  StopCounting();
  currentTime += kRewardSeconds;
  TimerResume();
  UpdateTimerDisplay();
}

void TimeCounter::PauseForPopup() {
  const bool counting = IsCounting();
  TimerPause();
  // A second popup finds the clock already paused; the "or" keeps the first one's note that it had
  // been running.
  heldByPopup_ = heldByPopup_ || counting;
}

void TimeCounter::ResumeAfterSettings() {
  // Reading the flag also clears it, so one pause is answered by at most one resume.
  if (!std::exchange(heldByPopup_, false)) return;
  TimerResume();
}

void TimeCounter::EnableTimeContainer() {
  Object().SetActive(true);
  if (engine::SceneObject* covered = coveredWhileShown.Get()) covered->SetActive(false);
}

void TimeCounter::DisableTimeContainer() {
  Object().SetActive(false);
  if (engine::SceneObject* covered = coveredWhileShown.Get()) covered->SetActive(true);
}

void TimeCounter::TimeUp() {
  engine::Log::Info("[TimeCounter] The time is up");
  engine::Handle<TimeCounter> self = this;
  Korb::PopupOpeners::Get().ShowPopup(
      Korb::PopupIds::kNotEnoughTime, {}, [self](bool cancelled, const Korb::EventPayload* out) {
        TimeCounter* clock = self.Get();
        if (clock == nullptr) return;
        const std::string* action = out != nullptr && !out->empty() ? (*out)[0].Get<std::string>() : nullptr;
        // A cancelled popup, a missing or empty payload and any other action all count as giving
        // up.
        if (!cancelled && action != nullptr && *action == kMoreTimeAction) {
          clock->TimeReward();
        } else {
          clock->GiveUp();
        }
      });
}

void TimeCounter::GiveUp() {
  // The next level of the pack starts with the whole time again.
  ResetTimer();
  Korb::ScreenNavigations::Get().Back();
}

}  // namespace Korb::Pintara
