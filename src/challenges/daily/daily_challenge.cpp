#include "challenges/daily/daily_challenge.hpp"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "challenges/challenge_prefs.hpp"
#include "challenges/daily/daily_puzzle_manager.hpp"
#include "challenges/stored_dates.hpp"
#include "challenges/weekly/puzzle_data.hpp"
#include "challenges/weekly/weekly_puzzle_manager.hpp"
#include "engine/clock/clock.hpp"
#include "engine/clock/date_text.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/screens/bundle_screen.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {
namespace {

// Monday = 1 … Sunday = 7.
int WeekdayFromMonday(const engine::DateTime& date) {
  const int sundayFirst = static_cast<int>(date.DayOfWeek());
  return sundayFirst == 0 ? 7 : sundayFirst;
}

// A value the day walk stops at: the first day of a week (from Monday) relative to the previous
// start's weekday.
bool IsWeekBoundary(int value) { return value == 0 || value == 8 || (value > 8 && value % 7 == 0); }

void Fill(DailyChallenge::PackCard& card, const PackInfo* pack, const std::string& caption, const std::string& note) {
  if (engine::ui::Label* label = card.caption.Get()) label->SetText(caption);
  if (engine::ui::Label* label = card.note.Get()) label->SetText(note);
  const GameManager* game = GameManager::Instance();
  if (engine::ui::Label* label = card.name.Get()) label->SetText(pack != nullptr ? pack->packName : "No pack today");
  const int completed = pack != nullptr && game != nullptr ? game->GetNumCompletedLevels(*pack) : 0;
  const int levels = pack != nullptr ? static_cast<int>(pack->levelFiles.size()) : 0;
  if (Korb::ProgressBar* bar = card.progress.Get()) {
    bar->SetProgress(pack != nullptr && game != nullptr ? game->GetPackProgress(*pack) : 0.0f);
  }
  if (engine::ui::Label* label = card.progressText.Get()) label->SetText(fmt::format("{} / {}", completed, levels));
}

// Element `index` of `packs`, or null.
const PackInfo* PackAt(const std::vector<std::shared_ptr<PackInfo>>& packs, int index) {
  if (index < 0 || index >= static_cast<int>(packs.size())) return nullptr;
  return packs[static_cast<std::size_t>(index)].get();
}

}  // namespace

void DailyChallenge::Start() {
  Screen::Start();
  StartUp();
}

void DailyChallenge::StartUp() {
  started_ = true;
  dayCounter = WeekdayFromMonday(engine::Clock::Now());
  if (engine::Preferences::GetString(ChallengePrefs::IsFirstTimeGamePlayed) == "YES") TotalDaysCalculate();
  PreDateSave();
  TextInfo();
  SetupDays();
}

void DailyChallenge::OnShowing() {
  shown_ = true;
  // A game left running past midnight starts the screen again on the new day.
  if (!started_ || engine::Clock::Today() != previousDate.Date()) {
    StartUp();
  } else {
    TextInfo();
  }
  RefreshCards();
}

void DailyChallenge::OnHiding() {
  shown_ = false;
  Shake(false);
}

int DailyChallenge::OpenLevels() const { return kLevelsPerDay * dayCounter - GameManager::GetDailyCompletedLevel(); }

void DailyChallenge::TextInfo() {
  const int open = OpenLevels();
  // More solved than the days so far gave is nothing open, not a debt.
  if (engine::ui::Label* label = infoText.Get()) label->SetText(std::to_string(std::max(open, 0)));
  Shake(shown_ && open > 0);  // only in view: a hidden badge costs no frames
}

void DailyChallenge::SetupDays() {
  for (std::size_t i = 0; i < weekDays.size(); ++i) {
    const int day = static_cast<int>(i) + 1;
    if (engine::SceneObject* marker = weekDays[i].Get()) marker->SetActive(day <= dayCounter);
    if (i < todayRings.size()) {
      if (engine::SceneObject* ring = todayRings[i].Get()) ring->SetActive(day == dayCounter);
    }
  }
}

void DailyChallenge::PreDateSave() {
  previousDate = engine::Clock::Now();
  engine::Preferences::SetString(ChallengePrefs::OldDate, engine::DateText::FormatBinary(previousDate));
  engine::Preferences::SetString(ChallengePrefs::IsFirstTimeGamePlayed, "YES");
}

void DailyChallenge::TotalDaysCalculate() {
  currentDate = engine::Clock::Now();
  const std::string stored = engine::Preferences::GetString(ChallengePrefs::OldDate);
  const std::optional<engine::DateTime> previous = engine::DateText::ParseBinary(stored);
  if (!previous) {
    engine::Log::Warning("[DailyChallenge] The previous start \"{}\" is not a date: the week's count is kept", stored);
    return;
  }
  previousDate = *previous;
  days = StoredDates::CalendarDaysBetween(previousDate, currentDate);
  if (days <= 0) return;  // the same day, or a clock set back: no new week
  if (dayCounter == 1) {
    IdxIncrementer();
    return;
  }
  dayOfWeek = static_cast<int>(previousDate.DayOfWeek());
  IdxSetterForNonRegularUsers();
}

void DailyChallenge::IdxSetterForNonRegularUsers() {
  for (int walked = 0; walked < days; ++walked) {
    if (IsWeekBoundary(dayOfWeek + walked)) {
      IdxIncrementer();
      return;  // once is enough: the reset is the same however often it runs
    }
  }
}

void DailyChallenge::IdxIncrementer() {
  engine::Log::Info("[DailyChallenge] A new week: the count of daily levels starts again");
  GameManager::SetDailyCompletedLevel(0);
  engine::Preferences::SetInt(ChallengePrefs::TotalWeek, 0);
}

void DailyChallenge::RefreshCards() {
  const GameManager* game = GameManager::Instance();
  DailyPuzzleManager* daily = DailyPuzzleManager::Exists() ? DailyPuzzleManager::Instance() : nullptr;
  const int day = daily != nullptr ? daily->GetCurrentLevel() : 0;
  const PackInfo* dayPack = game != nullptr ? PackAt(game->packInfosDailyPuzzles, day - 1) : nullptr;
  Fill(today, dayPack, fmt::format("TODAY  ·  DAY {} OF {}", day, DailyPuzzleManager::kDailyPacks),
       dayPack != nullptr ? dayPack->packDescription : "");
  if (engine::SceneObject* badge = today.newBadge.Get()) {
    badge->SetActive(daily != nullptr && daily->IsDailyPuzzleAvaiable());
  }

  WeeklyPuzzleManager* weekly = WeeklyPuzzleManager::Exists() ? WeeklyPuzzleManager::Instance() : nullptr;
  const int weekIndex = weekly != nullptr ? weekly->GetWeekIndex() : 0;
  const PackInfo* weekPack = game != nullptr ? PackAt(game->packInfosWeeklyPuzzles, weekIndex) : nullptr;
  const int daysToGo = WeeklyPuzzleManager::kDaysPerWeek - PuzzleData::daysPlayed;
  Fill(week, weekPack, fmt::format("WEEKLY  ·  WEEK {} OF {}", weekIndex, WeeklyPuzzleManager::kWeeks),
       fmt::format("A new pack in {} {} of play", daysToGo, daysToGo == 1 ? "day" : "days"));
}

void DailyChallenge::PlayToday() {
  BundleScreen* entry = bundles.Get();
  if (entry != nullptr && entry->DailyPuzzles()) Korb::ScreenNavigations::Get().Show(Korb::ScreenIds::kPackLevels);
}

void DailyChallenge::PlayWeekly() {
  BundleScreen* entry = bundles.Get();
  if (entry != nullptr && entry->WeeklyPuzzles()) Korb::ScreenNavigations::Get().Show(Korb::ScreenIds::kPackLevels);
}

void DailyChallenge::Shake(bool on) {
  if (on == IsShaking()) return;
  if (on) {
    if (Object().ActiveInHierarchy()) shakeRoutine_ = StartRoutine(ShakeRoutine());
    return;
  }
  StopRoutine(shakeRoutine_);
  shakeRoutine_ = {};
  if (engine::ui::LayoutRect* badge = notificationIcon.Get()) engine::tween::Manager().KillAll(badge->Id(), true);
}

engine::Routine DailyChallenge::ShakeRoutine() {
  // A badge that asks to be looked at now and then: a shake, then a rest, so the screen is still
  // between them (and costs no frames there).
  while (true) {
    if (engine::ui::LayoutRect* badge = notificationIcon.Get()) {
      engine::tween::Manager()
          .Shake(
              *badge, [badge] { return badge->AnchoredPosition(); },
              [badge](const engine::ui::Vec2& at) { badge->SetAnchoredPosition(at); }, kShakeSeconds,
              engine::ui::Vec2{10.0f, 10.0f}, 90)
          .SetEase(engine::tween::Ease::InOutBounce);
    }
    co_await engine::WaitForSeconds{kShakeSeconds + kShakeRest};
    // The frame that ends a rest the loop slept through carries the whole rest in its time step,
    // and a tween made in it would spend its second at once: the next frame's step is one frame.
    co_await engine::NextFrame{};
  }
}

}  // namespace Korb::Pintara
