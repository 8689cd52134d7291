/*
 * Shows the daily reward calendar and turns a tap into a claim. The calendar service holds the
 * state; the popup keeps none of its own and redraws its views from the service on showing and
 * after a claim. A claim runs in a fixed order: the calendar records it, the game manager gets the
 * hints, the save is written, and then the tiles are redrawn.
 */
#include "game/calendar/login_calendar_popup.hpp"

#include <fmt/format.h>

#include "core/save/save_manager.hpp"
#include "core/services/platform_service_locators.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/flow/game_manager.hpp"
#include "ui/animation/ui_animation.hpp"
#include "ui/theme/metrics.hpp"
#include "ui/theme/palette.hpp"

namespace Korb::Pintara {
namespace {

namespace Theme = Korb::Theme;
using Theme::Palette;

// Tile views may be missing, so an empty handle is passed over.
void SetColor(const engine::Handle<engine::ui::Image>& image, platform::Rgba color) {
  if (engine::ui::Image* shown = image.Get()) shown->SetColor(color);
}

void SetColor(const engine::Handle<engine::ui::Label>& label, platform::Rgba color) {
  if (engine::ui::Label* shown = label.Get()) shown->SetColor(color);
}

}  // namespace

// Only 1 takes the singular: 1 gives "Claim 1 hint", 5 gives "Claim 5 hints".
std::string LoginCalendarPopup::ClaimLabel(int hints) {
  return fmt::format("Claim {} hint{}", hints, hints == 1 ? "" : "s");
}

void LoginCalendarPopup::OnShowing(const EventPayload* inData) {
  Popup::OnShowing(inData);
  Refresh();
}

int LoginCalendarPopup::ClaimToday() {
  platform::DailyRewardCalendar& calendar = Korb::DailyRewardCalendars::Get();
  const std::optional<int> hints = calendar.ClaimToday();
  // The button and all the tiles lead here, so the calendar's empty answer is what stops a second
  // tap on the same day from giving hints again.
  if (!hints) return 0;
  engine::Log::Info("hints {}", *hints);
  if (GameManager* game = GameManager::Exists() ? GameManager::Instance() : nullptr) {
    game->GiveHints(*hints);
  } else {
    engine::Log::Warning("[LoginCalendar] There is no game manager to give the {} hints to", *hints);
  }
  // At once, as a solved level is: a claim is made once a day, and a crash must not cost it.
  if (Korb::SaveManager::Exists()) Korb::SaveManager::Instance()->WriteNow();
  Refresh();
  // Read after the claim: LoginCalendar answers with the day just claimed until the date changes,
  // so this picks the tile that was paid out.
  const int today = calendar.DayIndex();
  // Another calendar may have a longer round than the seven tiles; its claim still counts, but
  // there is no tile to pulse.
  if (today < 0 || today >= LoginCalendar::kDays) return *hints;
  const DayTile& tile = days[static_cast<std::size_t>(today)];
  if (engine::ui::Image* card = tile.card.Get()) {
    engine::ui::LayoutRect& rect = engine::ui::RectOf(card->Object());
    // The claimed tile pulses once, so the player sees where the hints came from.
    for (Korb::UIAnimation* pulse : {Korb::UIAnimation::ScaleX(rect, 1.12f, 1.0f, Theme::Motion::kEmphasis),
                                     Korb::UIAnimation::ScaleY(rect, 1.12f, 1.0f, Theme::Motion::kEmphasis)}) {
      pulse->style = Korb::UIAnimation::Style::EaseOut;
      pulse->Play();
    }
  }
  return *hints;
}

// Each tile's look comes from two values. With today = 2 and the reward open, tiles 0 and 1 are
// claimed, 2 is waiting and 3 to 6 are to come; once claimed, `open` turns false and tile 2 joins
// the claimed ones.
void LoginCalendarPopup::Refresh() {
  const platform::DailyRewardCalendar& calendar = Korb::DailyRewardCalendars::Get();
  const int today = calendar.DayIndex();
  const bool open = calendar.CanClaimToday();
  for (int day = 0; day < LoginCalendar::kDays; ++day) {
    const DayTile& tile = days[static_cast<std::size_t>(day)];
    if (engine::ui::Image* card = tile.card.Get()) card->Object().SetActive(day < calendar.DaysInCycle());
    if (engine::ui::Label* amount = tile.amount.Get()) amount->SetText("+" + std::to_string(calendar.RewardOfDay(day)));
    const bool claimed = day < today || (day == today && !open);
    const bool waiting = day == today && open;
    SetColor(tile.card, waiting ? Palette::kAccent : claimed ? Palette::kSurfaceSunken : Palette::kSurfaceRaised);
    SetColor(tile.caption, waiting ? Palette::kTextOnAccent : Palette::kTextSecondary);
    SetColor(tile.amount, waiting ? Palette::kTextOnAccent : claimed ? Palette::kTextDisabled : Palette::kGold);
    if (engine::SceneObject* check = tile.check.Get()) check->SetActive(claimed);
    // The opposite of the check above, as both sit in the same spot on the tile.
    if (engine::ui::Image* icon = tile.icon.Get()) icon->Object().SetActive(!claimed);
  }
  // Only the button is switched off; the tiles still take taps, and ClaimToday answers those with
  // 0.
  if (engine::ui::Button* button = claimButton.Get()) button->SetInteractable(open);
  if (engine::ui::Label* label = claimText.Get()) {
    label->SetText(open ? ClaimLabel(calendar.RewardOfDay(today)) : std::string(kComeBackText));
  }
}

}  // namespace Korb::Pintara
