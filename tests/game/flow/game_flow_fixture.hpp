#pragma once
// The game manager in a real scene: the event bus, the save manager, the count of levels played and
// a board on a canvas, over a data folder of its own, with every service above the game flow
// recorded. Packs are made in code from small levels of five lines (rows of two cells), so the star
// rule is "at most five moves".

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/game_grid.hpp"
#include "game/flow/game_manager.hpp"
#include "game/services/ads_facade.hpp"
#include "game/services/analytics_facade.hpp"
#include "game/services/casual_mode_service.hpp"
#include "game/services/challenge_services.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/screens/screen_navigation.hpp"

namespace game_testing {

using Korb::Pintara::GameManager;
using Korb::Pintara::PackInfo;

struct ShownPopup {
  std::string id;
  Korb::EventPayload data;
  Korb::PopupClosed onClosed;
};

/// Stands in for the popups, screens, ads, analytics, streak labels, time trial and casual mode,
/// and remembers every call. The daily and weekly puzzles are there only once a test gives a day.
class RecordingServices final : public Korb::IPopupOpener,
                                public Korb::IScreenNavigation,
                                public Korb::Pintara::IGameAds,
                                public Korb::Pintara::IGameAnalytics,
                                public Korb::Pintara::IPuzzleStreaks,
                                public Korb::Pintara::ITimeTrial,
                                public Korb::Pintara::ICasualMode,
                                public Korb::Pintara::IDailyPuzzles,
                                public Korb::Pintara::IWeeklyPuzzles {
 public:
  RecordingServices();

  using IPopupOpener::ShowPopup;
  void ShowPopup(std::string_view popupId, const Korb::EventPayload& inData, Korb::PopupClosed onClosed) override;
  void Show(std::string_view screenId) override { screens.push_back("show " + std::string(screenId)); }
  void Back() override { screens.emplace_back("back"); }
  void BackTo(std::string_view screenId) override { screens.push_back("back to " + std::string(screenId)); }
  void Home() override { screens.emplace_back("home"); }
  [[nodiscard]] std::optional<std::string> CurrentScreenId() const override { return std::nullopt; }
  void CallForAudioAdElseBanner(int levelNumber) override {
    ads.push_back("audio or banner " + std::to_string(levelNumber));
  }
  void MyRequestFor_InterstitilAd() override { ads.emplace_back("interstitial"); }
  void MyRequestFor_NativeRateUs() override { ads.emplace_back("rate us"); }
  void LevelStatus_New(Korb::Pintara::LevelState state, int levelNumber, std::string_view modeName) override;
  void AdditionalCustomEvents_ForLevels(int levelNumber) override {
    analytics.push_back("milestone " + std::to_string(levelNumber));
  }
  void SetStreakTexts() override { ++streakTexts; }
  bool isTimeTrialContainerActive() override { return timeTrialActive; }
  void SetTimeTrialContainerActive(bool active) override { timeTrialActive = active; }
  void SelectDesiredTime(int index) override { timer.push_back("select " + std::to_string(index)); }
  void TimerStart() override { timer.emplace_back("start"); }
  void ResetTimer() override { timer.emplace_back("reset"); }
  void TimerStop() override { timer.emplace_back("stop"); }
  void StartLevel() override { ++casualStarts; }
  void DestroyOnSkip() override { ++casualLineRemovals; }
  bool Get_isPlayed(int index) override { return index < static_cast<int>(casualPlayed.size()) && casualPlayed[index]; }
  int currentIndex() override { return dayNumber; }
  void SetSreakForDailyPuzzle(int count) override { dailyStreaks.push_back(count); }
  void SetDailyPuzzleMode(bool entered) override { dailyMode = entered; }
  int GetWeekIndex() override { return weekIndex; }
  void SetSreakForWeeklyPuzzle(int count) override { weeklyStreaks.push_back(count); }
  void SetWeeklyPuzzleMode(bool entered) override { weeklyMode = entered; }

  /// The daily puzzle manager arrives, on day `day` (1 to 10).
  void ProvideDay(int day);
  /// The weekly puzzle manager arrives, in week `week` (0 to 10).
  void ProvideWeek(int week);

  /// The popups shown, by id, in order.
  [[nodiscard]] std::vector<std::string> PopupIds() const;

  std::vector<ShownPopup> popups;
  std::vector<std::string> screens;
  std::vector<std::string> ads;
  std::vector<std::string> analytics;
  std::vector<std::string> timer;
  std::vector<int> dailyStreaks;
  std::vector<int> weeklyStreaks;
  std::vector<bool> casualPlayed;
  int streakTexts = 0;
  int casualStarts = 0;
  int casualLineRemovals = 0;
  bool timeTrialActive = false;
  bool dailyMode = false;
  bool weeklyMode = false;
  int dayNumber = 0;
  int weekIndex = 0;

 private:
  Korb::PopupOpenerRegistration popups_;
  Korb::ScreenNavigationRegistration screens_;
  Korb::Pintara::GameAdsRegistration ads_;
  Korb::Pintara::GameAnalyticsRegistration analytics_;
  Korb::Pintara::PuzzleStreaksRegistration streaks_;
  Korb::Pintara::TimeTrialRegistration timeTrial_;
  Korb::Pintara::CasualModeRegistration casual_;
  Korb::Pintara::DailyPuzzlesRegistration daily_;
  Korb::Pintara::WeeklyPuzzlesRegistration weekly_;
};

class GameFlowTest : public testing_support::EngineFixture {
 protected:
  GameFlowTest();
  ~GameFlowTest() override;

  /// A pack of `levels` levels with ids "<packId>_1", "<packId>_2", ...; each has five lines.
  static std::shared_ptr<PackInfo> MakePack(const std::string& packId, int levels);

  /// Builds the scene; `configure` sets the game manager's fields before it is created. By
  /// default the main pack is "main" with 30 levels.
  void Build(const std::function<void(GameManager&)>& configure = {});
  /// The board reports a solve with `moves` moves, as the board sends it.
  void Complete(int moves);
  /// Destroys the scene (the save manager writes at the end) and builds it again over the same
  /// data folder, as a restart does.
  void Rebuild(const std::function<void(GameManager&)>& configure = {});
  [[nodiscard]] std::string SaveFileText() const;
  [[nodiscard]] const std::string& ActiveLevelId() const { return *game->ActiveLevelData->Id(); }

  testing_support::TempFolder data_{"lumora-game"};
  RecordingServices services;
  GameManager* game = nullptr;
  Korb::Pintara::GameGrid* grid = nullptr;

 private:
  void Teardown();
};

}  // namespace game_testing
