#pragma once
// The daily puzzles: which of the ten daily packs is the pack of the day, whether the daily
// puzzles are new today, and the daily streak count the home screen shows as "Total Streak".
//
// The pack of the day turns with the calendar: it counts the days since a date of its own, written
// once at the first start ("DailyRotationStartDate", yyyy-MM-dd), so day 0 plays the first pack,
// day 9 the tenth and day 10 the first again. A clock set back before that date still names a pack
// (the remainder is taken the Euclidean way). The day number is fixed when the manager is created
// and does not change while the game runs, also not at midnight.
//
// The daily puzzles are new again on the day after the last daily level was solved
// ("DailyLastPlayedDay"). "LastPlayedDate" (the moment the app quit) is still written for the
// weekly manager, which reads its date part.

#include "core/singletons/singleton_component.hpp"
#include "game/services/challenge_services.hpp"

namespace Korb::Pintara {

class DailyPuzzleManager final : public Korb::SingletonComponent<DailyPuzzleManager>, public IDailyPuzzles {
 public:
  static constexpr int kDailyPacks = 10;

  /// Steps through the packs one per start instead of by date.
  bool DebugMode = false;
  /// The player entered the daily mode; read by the streak labels.
  bool isDailyPuzzle = false;
  int testLevelIndex = 0;

  /// Sets the day number (1 to 10): by the calendar, or the next one in test mode.
  void CalculateCurrentLevel();
  /// Calendar days from the rotation's start date to today (0 while there is none).
  [[nodiscard]] static int GetDaysPassed();
  [[nodiscard]] int GetCurrentLevel() const { return currentIndex_; }
  /// True on a day after the last daily solve (and before any); then "DailyPuzzlePlayed" goes back to 0.
  bool IsDailyPuzzleAvaiable();
  /// Stores count / 5 as the "Total Streak" once count is 5 or more.
  void SetSreakForDailyPuzzle(int count) override;
  [[nodiscard]] static int GetSreakForDailyPuzzle();
  void SetTestCurrentLevel();
  /// The moment now in "LastPlayedDate" (done when the app quits), unless a later one is stored.
  static void SaveLastPlayedDate();
  /// A daily level was solved today.
  static void MarkPlayedToday();
  void HideNotificationIcon() {}
  void ShowNotificationIcon() {}
  void AlertForDailyPuzzle() {}

  // IDailyPuzzles.
  [[nodiscard]] int currentIndex() override { return currentIndex_; }
  void SetDailyPuzzleMode(bool entered) override { isDailyPuzzle = entered; }

 protected:
  void Awake() override;
  void OnApplicationQuit() override;

 private:
  int currentIndex_ = 0;
  DailyPuzzlesRegistration registration_;
};

}  // namespace Korb::Pintara
