#pragma once
// The time-trial clock: the panel over the board that counts the chosen time down, "mm:ss". It
// counts on game time (a time scale of 0 stops it) and asks for a frame only when the label next
// changes, once a second, so a running clock costs no frames in between.
//
// States: hidden and idle; running (TimerStart); paused (TimerPause: the time left kept, the panel
// shown); run out (the "not_enough_time" popup offers 60 more seconds for a rewarded video:
// TimeReward counts on; giving up puts the chosen time back and returns to the level list).
//
// The time choices (SelectDesiredTime) are those of the time-trial packs: 0.51, 0.51, 1.51, 3 and
// 4 minutes, shown as 00:30, 00:30, 01:30, 03:00 and 04:00; another index keeps the minutes.

#include <array>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/label.hpp"

namespace Korb::Pintara {

class TimeCounter final : public engine::Component {
 public:
  static constexpr std::array<float, 5> kChoiceMinutes{0.51f, 0.51f, 1.51f, 3.0f, 4.0f};
  static constexpr float kRewardSeconds = 60.0f;
  /// Below this the label turns to the colour of loss.
  static constexpr float kLowSeconds = 10.0f;
  /// The popup's answer when a watched video bought more time.
  static constexpr const char* kMoreTimeAction = "more_time";
  static constexpr const char* kGiveUpAction = "give_up";

  engine::Handle<engine::ui::Label> timerText;
  /// Hidden while the clock shows: what the panel sits over (the board's subtitle).
  engine::Handle<engine::SceneObject> coveredWhileShown;
  float startMinutes = 0.0f;
  /// Seconds left, as of the last count (the running clock counts when its label changes and
  /// whenever it is paused, reset or read through SecondsLeft).
  float currentTime = 0.0f;

  void SelectDesiredTime(int index);
  void UpdateTimerDisplay();
  void TimerStart();
  /// Back to the chosen time, only while the panel shows; a running clock counts on from there.
  void ResetTimer();
  void TimerStop();
  void TimerPause();
  /// Counts on, only while the panel shows.
  void TimerResume();
  void TimeReward();

  /// A popup opened over the board (settings, the level-complete popup): paused, and remembered
  /// when it was running.
  void PauseForPopup();
  /// The settings closed: a clock they paused counts on.
  void ResumeAfterSettings();

  [[nodiscard]] bool IsShown() const { return Object().ActiveInHierarchy(); }
  [[nodiscard]] bool IsCounting() const { return timerRoutine_.Valid() && IsRoutineRunning(timerRoutine_); }
  /// The time left now, counted to this moment.
  [[nodiscard]] float SecondsLeft() const;

 private:
  void EnableTimeContainer();
  void DisableTimeContainer();
  engine::Routine TimerRoutine();
  void StartCounting();
  void StopCounting();
  /// Takes the game time since the last count off the time left.
  void Count();
  /// Game seconds until the label shows the next lower second (or zero).
  [[nodiscard]] float NextChangeIn() const;
  void TimeUp();
  void GiveUp();

  engine::RoutineHandle timerRoutine_;
  double lastCount_ = 0.0;
  bool heldByPopup_ = false;
};

}  // namespace Korb::Pintara
