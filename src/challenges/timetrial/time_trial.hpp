#pragma once
// The time-trial screen ("timetrial"): the player picks a time, which opens the matching
// time-trial pack's level list with the flag isTimeTrialContainerActive set; while it is set, every
// level started runs the clock. It serves the game flow's time-trial seam and the popup manager's
// clock seam, both for its TimeCounter.
//
// The clock pauses whenever the board is left (the level list, another screen); leaving the mode
// (the home screen, the time choices, the bundles or the daily challenge) clears the flag and hides
// the clock. The shapes offer after the fourteenth level does not leave it.

#include <cstddef>
#include <vector>

#include "challenges/timetrial/time_counter.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"
#include "game/services/challenge_services.hpp"
#include "ui/screens/screen.hpp"
#include "ui/services/time_trial_clock.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace Korb::Pintara {

class BundleScreen;

class TimeTrial final : public Korb::Screen, public ITimeTrial, public Korb::ITimeTrialClock {
 public:
  engine::Handle<TimeCounter> timeCounter;
  /// Whose entry picks the pack.
  engine::Handle<BundleScreen> bundles;

  /// One card per time choice: its pack's progress, refreshed when the screen shows.
  struct Choice {
    engine::Handle<Korb::ProgressBar> progress;
    engine::Handle<engine::ui::Label> progressText;
  };
  std::vector<Choice> choices;

  /// The flag off (the control that leaves the time trial).
  void BoolFalseForTimeTrialContainer() { isTimeTrialContainerActive_ = false; }
  /// A time choice's card: the bundles screen's time-trial entry, then the pack's level list.
  void ChooseTime(int index);
  /// The flag off and the clock stopped and hidden.
  void LeaveTimeTrial();

  // ITimeTrial.
  [[nodiscard]] bool isTimeTrialContainerActive() override { return isTimeTrialContainerActive_; }
  void SetTimeTrialContainerActive(bool active) override { isTimeTrialContainerActive_ = active; }
  void SelectDesiredTime(int index) override;
  void TimerStart() override;
  void ResetTimer() override;
  void TimerStop() override;
  // Korb::ITimeTrialClock.
  void TimerPause() override;
  void ResumeAfterSettings() override;

  void OnShowing() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnSwitchingScreens(const std::string& from, const std::string& to);

  bool isTimeTrialContainerActive_ = false;
  TimeTrialRegistration trialRegistration_;
  Korb::TimeTrialClockRegistration clockRegistration_;
};

}  // namespace Korb::Pintara
