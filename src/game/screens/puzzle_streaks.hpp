#pragma once
// The streak labels of the home screen: filled right after the last level of the daily or weekly
// pack is finished, emptied every time the home screen is shown. Which challenge was being played
// and its streak counts come from the challenge modes; until they exist neither is ever active and
// the labels stay empty.

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/label.hpp"
#include "game/services/challenge_services.hpp"

namespace Korb::Pintara {

class PuzzleStreaks final : public engine::Component, public IPuzzleStreaks {
 public:
  engine::Handle<engine::ui::Label> streak;
  engine::Handle<engine::ui::Label> streakText;
  engine::Handle<engine::ui::Label> bestStreak;
  engine::Handle<engine::ui::Label> bestStreakText;

  /// What a challenge mode tells the labels: whether it is being played, and its streak count.
  struct Challenge {
    std::function<bool()> isActive;
    std::function<int()> streakCount;
  };
  Challenge daily;
  Challenge weekly;

  /// The texts for a finished challenge: `count` (the streak count) and `kept` (the preference
  /// "DailyStreak" or "WeeklyStreak") with their unit on a second line.
  struct Texts {
    std::string streak, streakText, bestStreak, bestStreakText;
  };
  [[nodiscard]] static Texts TextsFor(int count, int kept, const char* unit);

  void SetStreakTexts() override;
  void HideStreakTexts();

 protected:
  void Awake() override;

 private:
  void Apply(const Texts& texts);

  PuzzleStreaksRegistration registration_;
};

}  // namespace Korb::Pintara
