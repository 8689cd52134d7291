/*
 * Turns the taps on the home screen into level starts and screen changes, and refreshes the main
 * pack's progress whenever the screen is about to show. The pack comes from the GameManager, and
 * the operations that need it return without effect when either is missing. The mode operations
 * only switch screens, so a pack has to be announced on the event bus before the level list opens.
 */
#include "game/screens/main_screen.hpp"

#include "core/services/feedback_services.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {
namespace {

void ShowScreen(std::string_view id) { Korb::ScreenNavigations::Get().Show(id); }

}  // namespace

void MainScreen::Continue() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr || game->packInfosMain == nullptr) return;
  game->StartLevelAt(game->packInfosMain, GameManager::GetLevelCount());
}

void MainScreen::MainPackLevels() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr || game->packInfosMain == nullptr) return;
  if (GameEventManager* bus = GameEventManager::Instance()) {
    // Sent before the list opens, because SpecialMode passes no pack along. The payload is a plain
    // pointer: packInfosMain keeps the ownership.
    bus->SendEvent(GameEventManager::EventId_PackSelected, {game->packInfosMain.get()});
  }
  SpecialMode();
}

void MainScreen::OnShowing() {
  const GameManager* game = GameManager::Instance();
  if (game == nullptr || game->packInfosMain == nullptr) return;
  const PackInfo& pack = *game->packInfosMain;
  const int completed = game->GetNumCompletedLevels(pack);
  const auto levels = static_cast<int>(pack.levelFiles.size());
  // The bar and the text are filled independently, so either handle may be empty. With 12 of 60
  // levels done the text reads "12 / 60".
  if (Korb::ProgressBar* bar = mainPackProgress.Get()) bar->SetProgress(game->GetPackProgress(pack));
  if (engine::ui::Label* label = mainPackProgressText.Get()) {
    label->SetText(std::to_string(completed) + " / " + std::to_string(levels));
  }
}

void MainScreen::SpecialMode() { ShowScreen(Korb::ScreenIds::kPackLevels); }
void MainScreen::DailyMode() { ShowScreen(Korb::ScreenIds::kChallenges); }
void MainScreen::TimeMode() { ShowScreen(Korb::ScreenIds::kTimeTrial); }
void MainScreen::CareerMode() { ShowScreen(Korb::ScreenIds::kBundles); }

void MainScreen::InitializeModeButtons(int index) {
  static constexpr const char* kFlags[] = {"SpecialMode", "DailyMode", "TimeMode", "CareerMode"};
  // The range is tested before kFlags is indexed, so a bad index never reads past the four names,
  // and the default case below can only mean 3.
  if (index < 0 || index > 3 || engine::Preferences::GetInt(kFlags[index], 0) == 0) return;
  switch (index) {
    case 0:
      Korb::SoundPlayers::Get().Play("btn-click");
      SpecialMode();
      break;
    case 1:
      DailyMode();
      break;
    case 2:
      Korb::SoundPlayers::Get().Play("btn-click");
      TimeMode();
      break;
    default:
      CareerMode();
      break;
  }
}

}  // namespace Korb::Pintara
