/*
 * Writes the streak labels for the challenge that reports itself as being played. SetStreakTexts
 * asks daily and then weekly, TextsFor composes the strings and Apply puts them on the labels;
 * HideStreakTexts sends empty strings down the same path.
 */
#include "game/screens/puzzle_streaks.hpp"

#include "engine/prefs/preferences.hpp"
#include "game/flow/game_prefs.hpp"

namespace Korb::Pintara {

void PuzzleStreaks::Awake() { registration_.Provide(*this); }

PuzzleStreaks::Texts PuzzleStreaks::TextsFor(int count, int kept, const char* unit) {
  // The first pair shows kept and the second shows count: TextsFor(12, 3, "Day") puts 3 under
  // "Current Streak" and 12 under "Total Streak".
  return {"Current Streak", std::to_string(kept) + "\n" + unit, "Total Streak", std::to_string(count) + "\n" + unit};
}

void PuzzleStreaks::SetStreakTexts() {
  // Calling an empty std::function throws, so a challenge without callbacks counts as not active,
  // with a count of 0.
  auto active = [](const Challenge& challenge) { return challenge.isActive && challenge.isActive(); };
  auto count = [](const Challenge& challenge) { return challenge.streakCount ? challenge.streakCount() : 0; };
  // Both set: the weekly texts win, as they are written last.
  if (active(daily)) Apply(TextsFor(count(daily), engine::Preferences::GetInt(GamePrefs::DailyStreak, 0), "Day"));
  if (active(weekly)) Apply(TextsFor(count(weekly), engine::Preferences::GetInt(GamePrefs::WeeklyStreak, 0), "Weeks"));
}

void PuzzleStreaks::HideStreakTexts() { Apply({}); }

void PuzzleStreaks::Apply(const Texts& texts) {
  if (engine::ui::Label* label = streak.Get()) label->SetText(texts.streak);
  if (engine::ui::Label* label = streakText.Get()) label->SetText(texts.streakText);
  if (engine::ui::Label* label = bestStreak.Get()) label->SetText(texts.bestStreak);
  if (engine::ui::Label* label = bestStreakText.Get()) label->SetText(texts.bestStreakText);
}

}  // namespace Korb::Pintara
