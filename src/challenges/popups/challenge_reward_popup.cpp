/*
 * Fills the four streak labels when the popup is about to show, from texts its callback returns at
 * that moment.
 */
#include "challenges/popups/challenge_reward_popup.hpp"

namespace Korb::Pintara {

void ChallengeRewardPopup::OnShowing(const Korb::EventPayload* /*inData*/) {
  // Calling an empty std::function would throw, so an unset callback gives default texts.
  const PuzzleStreaks::Texts texts = streaks ? streaks() : PuzzleStreaks::Texts{};
  if (engine::ui::Label* label = streakCaption.Get()) label->SetText(texts.streak);
  if (engine::ui::Label* label = streakCount.Get()) label->SetText(texts.streakText);
  if (engine::ui::Label* label = totalCaption.Get()) label->SetText(texts.bestStreak);
  if (engine::ui::Label* label = totalCount.Get()) label->SetText(texts.bestStreakText);
}

}  // namespace Korb::Pintara
