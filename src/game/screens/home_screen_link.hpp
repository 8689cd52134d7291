#pragma once
// What the screen manager refreshes each time the home screen is shown, from the game: the streak
// labels emptied, the daily and weekly modes' flags cleared (through their seams) and the main
// pack's position (the level PLAY opens) for its "LEVEL n" label.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/screens/puzzle_streaks.hpp"
#include "ui/services/home_screen_services.hpp"

namespace Korb::Pintara {

class HomeScreenLink final : public engine::Component, public Korb::IHomeScreenServices {
 public:
  engine::Handle<PuzzleStreaks> streaks;

  void ClearPuzzleModeFlags() override;
  void HideStreakTexts() override;
  [[nodiscard]] int MainPackPosition() const override;

 protected:
  void Awake() override;

 private:
  Korb::HomeScreenServicesRegistration registration_;
};

}  // namespace Korb::Pintara
