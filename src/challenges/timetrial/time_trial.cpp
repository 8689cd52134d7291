/*
 * Ties the time-trial mode to its clock. ChooseTime has the bundle screen enter a pack and then
 * opens the level list; screen switches pause the clock or end the mode. The timer methods pass
 * calls from the two registered interfaces on to the TimeCounter, and do nothing while no clock is
 * set.
 */
#include "challenges/timetrial/time_trial.hpp"

#include <string>

#include "challenges/challenge_prefs.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/flow/game_manager.hpp"
#include "game/screens/bundle_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {

void TimeTrial::Awake() {
  // The time trial is open from the first start; a gate someone closed stays closed.
  if (!engine::Preferences::HasKey(ChallengePrefs::TimeMode)) engine::Preferences::SetInt(ChallengePrefs::TimeMode, 1);
  // Registered in Awake, ahead of the screen's Start, under both interfaces, so the game flow and
  // the popups reach the same clock through this one object.
  trialRegistration_.Provide(*this);
  clockRegistration_.Provide(*this);
}

void TimeTrial::Start() {
  Screen::Start();
  // The listener goes with this screen.
  if (Korb::ScreenManager* screens = Korb::ScreenManager::Instance()) {
    screens->OnSwitchingScreens.AddListener(
        *this, [this](const std::string& from, const std::string& to) { OnSwitchingScreens(from, to); });
  }
}

void TimeTrial::OnSwitchingScreens(const std::string& from, const std::string& to) {
  // The board left: the clock waits. The mode left: it stops.
  TimeCounter* clock = timeCounter.Get();
  // This pause does not mark the clock as held by a popup. Going from the board to the home screen
  // runs both steps: the clock is paused here, then reset and hidden below.
  if (clock != nullptr && from == Korb::ScreenIds::kGame && to != Korb::ScreenIds::kGame) clock->TimerPause();
  const bool staysInMode =
      to == Korb::ScreenIds::kGame || to == Korb::ScreenIds::kPackLevels || to == Korb::ScreenIds::kShapes;
  // Checking the flag keeps ordinary navigation outside the mode from touching the clock.
  if (!staysInMode && isTimeTrialContainerActive_) LeaveTimeTrial();
}

void TimeTrial::LeaveTimeTrial() {
  BoolFalseForTimeTrialContainer();
  TimerStop();
}

void TimeTrial::ChooseTime(int index) {
  BundleScreen* entry = bundles.Get();
  // When the bundle screen is missing or turns the index down, the player stays on this screen.
  if (entry == nullptr || !entry->TimeTrialChallenges(index)) return;
  Korb::ScreenNavigations::Get().Show(Korb::ScreenIds::kPackLevels);
}

void TimeTrial::OnShowing() {
  const GameManager* game = GameManager::Instance();
  if (game == nullptr) return;
  // Cards and packs are matched by position, and the shorter list ends the loop. With five cards
  // and three packs, the last two cards keep the text they were built with.
  for (std::size_t i = 0; i < choices.size() && i < game->packInfosTimeTrial.size(); ++i) {
    const PackInfo* pack = game->packInfosTimeTrial[i].get();
    if (pack == nullptr) continue;
    const int completed = game->GetNumCompletedLevels(*pack);
    if (Korb::ProgressBar* bar = choices[i].progress.Get()) bar->SetProgress(game->GetPackProgress(*pack));
    if (engine::ui::Label* label = choices[i].progressText.Get()) {
      label->SetText(std::to_string(completed) + " / " + std::to_string(pack->levelFiles.size()));
    }
  }
}

void TimeTrial::SelectDesiredTime(int index) {
  if (TimeCounter* clock = timeCounter.Get()) clock->SelectDesiredTime(index);
}

void TimeTrial::TimerStart() {
  if (TimeCounter* clock = timeCounter.Get()) clock->TimerStart();
}

void TimeTrial::ResetTimer() {
  if (TimeCounter* clock = timeCounter.Get()) clock->ResetTimer();
}

void TimeTrial::TimerStop() {
  if (TimeCounter* clock = timeCounter.Get()) clock->TimerStop();
}

void TimeTrial::TimerPause() {
  // Calls PauseForPopup, not the clock's own TimerPause, because ResumeAfterSettings counts on
  // only when that call noted a running clock.
  if (TimeCounter* clock = timeCounter.Get()) clock->PauseForPopup();
}

void TimeTrial::ResumeAfterSettings() {
  if (TimeCounter* clock = timeCounter.Get()) clock->ResumeAfterSettings();
}

}  // namespace Korb::Pintara
