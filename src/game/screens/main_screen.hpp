#pragma once
// The home screen ("main"): the hub the player enters the modes from. Its buttons call these
// operations; entries of modes the game does not have yet are not built, so no button does nothing.
//
// - Continue(): the main pack at the saved position (the level the player left, its board as they
//   left it).
// - SpecialMode(): the level list (of the pack announced last; the main pack's entry announces it).
// - CareerMode(): the bundles of free-play packs. DailyMode(), TimeMode(): their screens.
// - InitializeModeButtons(index): the flag-gated entries 0 to 3 ("SpecialMode", "DailyMode",
//   "TimeMode", "CareerMode"); a flag that is 0 or missing, or another index, does nothing. Entries
//   0 and 2 play "btn-click" first.

#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"
#include "ui/screens/screen.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace Korb::Pintara {

class MainScreen final : public Korb::Screen {
 public:
  /// The main pack's progress on the level card: a bar and "c / n".
  engine::Handle<Korb::ProgressBar> mainPackProgress;
  engine::Handle<engine::ui::Label> mainPackProgressText;

  void Continue();
  /// Announces the main pack ("PackSelected") and opens its level list.
  void MainPackLevels();
  void SpecialMode();
  void DailyMode();
  void TimeMode();
  void CareerMode();
  void InitializeModeButtons(int index);

  void OnShowing() override;
};

}  // namespace Korb::Pintara
