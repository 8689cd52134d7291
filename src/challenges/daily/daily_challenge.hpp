#pragma once
// The daily challenge screen ("challenges"): the days of this week so far, how many daily levels
// are still open this week (three for each day since Monday, less the daily levels solved this
// week) with a badge that shakes while some are, the pack of the day and the pack of the week with
// their progress and a way into each.
//
// When it starts (at the game's start, and again when it is shown on a later day than before) it
// starts the week's count of daily levels afresh if a new week (from Monday) has begun since its
// previous start, whose moment it keeps in "OldDate" (the 64-bit binary date, as decimal text).
// The days between are calendar days, so a start late on a Sunday and one early on the Monday
// after are a day apart; a previous start that lies in the future (a clock set back) resets nothing.

#include <vector>

#include "engine/clock/date_time.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"
#include "ui/screens/screen.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace Korb::Pintara {

class BundleScreen;

class DailyChallenge final : public Korb::Screen {
 public:
  static constexpr int kLevelsPerDay = 3;
  /// The badge's shake, and the rest between two shakes.
  static constexpr float kShakeSeconds = 1.0f;
  static constexpr float kShakeRest = 2.0f;

  /// The marker of each weekday from Monday, lit for the days of the week so far.
  std::vector<engine::Handle<engine::SceneObject>> weekDays;
  /// Today's marker ring.
  std::vector<engine::Handle<engine::SceneObject>> todayRings;
  engine::Handle<engine::ui::Label> infoText;
  engine::Handle<engine::ui::LayoutRect> notificationIcon;
  /// Today's weekday, Monday = 1 … Sunday = 7.
  int dayCounter = 0;
  engine::DateTime currentDate;
  engine::DateTime previousDate;
  /// Calendar days from the previous start to now.
  int days = 0;
  /// The previous start's weekday while walking the days, Sunday = 0 … Saturday = 6.
  int dayOfWeek = 0;

  /// One of the two pack cards: what it is, the pack's name, its progress.
  struct PackCard {
    engine::Handle<engine::ui::Label> caption;
    engine::Handle<engine::ui::Label> name;
    engine::Handle<engine::ui::Label> note;
    engine::Handle<Korb::ProgressBar> progress;
    engine::Handle<engine::ui::Label> progressText;
    engine::Handle<engine::SceneObject> newBadge;
  };
  PackCard today;
  PackCard week;
  engine::Handle<BundleScreen> bundles;

  void TextInfo();
  void SetupDays();
  /// Starts the week's count afresh, as a new week does.
  void ForTestingLevels() { IdxIncrementer(); }
  /// The pack of the day's level list.
  void PlayToday();
  /// The pack of the week's level list.
  void PlayWeekly();
  /// The open levels TextInfo shows: 3 × dayCounter − the daily levels solved this week.
  [[nodiscard]] int OpenLevels() const;
  [[nodiscard]] bool IsShaking() const { return shakeRoutine_.Valid() && IsRoutineRunning(shakeRoutine_); }

  void OnShowing() override;
  void OnHiding() override;

 protected:
  void Start() override;

 private:
  /// The start: the weekday, the week's reset, the moment kept, the texts and the markers.
  void StartUp();
  void PreDateSave();
  void TotalDaysCalculate();
  void IdxIncrementer();
  void IdxSetterForNonRegularUsers();
  void RefreshCards();
  void Shake(bool on);
  engine::Routine ShakeRoutine();

  engine::RoutineHandle shakeRoutine_;
  bool started_ = false;
  bool shown_ = false;
};

}  // namespace Korb::Pintara
