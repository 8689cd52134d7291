/*
 * Switches between screens by id, with a stack of ids for the way back, and handles the back key.
 * Show(id), Back, BackTo and Home all end in the private Show, which hides the current screen,
 * updates the stack, raises the events and shows the new screen. Start prepares the listed screens
 * before it shows the first one.
 */
#include "ui/screens/screen_manager.hpp"

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "ui/popups/popup_manager.hpp"
#include "ui/services/banner_ads.hpp"
#include "ui/services/home_screen_services.hpp"
#include "ui/services/tutorial_object.hpp"

namespace Korb {

void ScreenManager::Awake() {
  // A second manager stays unregistered and offers no navigation.
  if (SetInstance()) navigation_.Provide(*this);
}

void ScreenManager::OnEnable() { engine::Log::Info("ScreenEnables"); }

void ScreenManager::Start() {
  backStack_.clear();
  for (const engine::Handle<Screen>& handle : screens) {
    Screen* screen = handle.Get();
    if (screen == nullptr) continue;
    screen->CG();  // every screen shows and hides through a canvas group
    screen->Initialize();
    // Screens are hidden through their canvas group, so one left inactive in the scene has to be
    // activated here or it would stay unseen.
    screen->Object().SetActive(true);
    screen->Hide(false, true);
  }
  TutorialObjects::Get().SetTutorialShown(engine::Preferences::GetString("IsTutorialPlayed") != "YES");
  // On the first start no screen is current yet, so nothing is pushed and OnSwitchingScreens is
  // not raised.
  Show(homeScreenId, false, true);
  ShowBannerAd();
}

void ScreenManager::ShowBannerAd() { BannerAds::Get().MyRequestFor_AdaptiveBanner(); }

void ScreenManager::Update() {
  engine::Engine* engine = engine::Engine::Current();
  if (engine != nullptr && engine->Input().GetKeyDown(platform::KeyCode::Back)) OnBackKey();
}

void ScreenManager::OnBackKey() {
  // A popup that refuses the back key still takes it: the screen behind stays.
  if (PopupManager::Exists() && PopupManager::Instance()->CloseActivePopup()) return;
  // Home is tested before the stack, so the key quits from home even if ids remain there, as after
  // Show(homeScreenId) from another screen.
  if (CurrentScreenId() == homeScreenId) {
    engine::Log::Info("[ScreenController] Back on the home screen: quitting");
    if (engine::Engine* engine = engine::Engine::Current()) engine->RequestQuit();
    return;
  }
  Back();
}

std::optional<std::string> ScreenManager::CurrentScreenId() const {
  if (const Screen* screen = currentScreen_.Get()) return screen->ScreenId();
  return std::nullopt;
}

Screen* ScreenManager::GetScreenById(std::string_view id) const {
  for (const engine::Handle<Screen>& handle : screens) {
    Screen* screen = handle.Get();
    if (screen != nullptr && screen->ScreenId() == id) return screen;
  }
  engine::Log::Error("[ScreenTransitionController] No Screen exists with the id {}", id);
  return nullptr;
}

void ScreenManager::Show(std::string_view screenId) {
  if (screenId != homeScreenId) {
    if (engine::SceneObject* top = TopBtns.Get()) top->SetActive(false);
  }
  // With no current screen the optional is empty and differs from every id, so the request goes
  // through.
  if (CurrentScreenId() != screenId) Show(screenId, false, false);
}

void ScreenManager::Show(std::string_view screenId, bool back, bool immediate) {
  engine::Log::Info("[ScreenController] Showing screen {}", screenId);
  Screen* screen = GetScreenById(screenId);
  if (screen == nullptr) {
    engine::Log::Error("[ScreenController] Could not find screen with the given screenId: {}", screenId);
    return;
  }
  const std::string id(screenId);
  if (Screen* current = currentScreen_.Get()) {
    const std::string from = current->ScreenId();
    current->Hide(back, immediate);
    // A return pushes nothing; otherwise the next Back would lead to the screen just left.
    if (!back) backStack_.push_back(from);
    OnSwitchingScreens.Invoke(from, id);
  }
  if (id == homeScreenId) {
    if (engine::SceneObject* top = TopBtns.Get()) top->SetActive(true);
    IHomeScreenServices& home = HomeScreenServices::Get();
    home.ClearPuzzleModeFlags();
    home.HideStreakTexts();
    if (engine::ui::Label* label = totalLevelProgression.Get()) {
      label->SetText("LEVEL " + std::to_string(home.MainPackPosition() + 1));
    }
  }
  screen->Show(back, immediate);
  // Set after Show, so OnSwitchingScreens listeners still find the old screen as current, and
  // OnShowingScreen listeners find the new one.
  currentScreen_ = screen;
  OnShowingScreen.Invoke(id);
}

void ScreenManager::Back() {
  if (backStack_.empty()) {
    engine::Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
    return;
  }
  // Copied because pop_back destroys the element, while Show takes only a view of the id.
  const std::string id = backStack_.back();
  backStack_.pop_back();
  Show(id, true, false);
}

void ScreenManager::BackTo(std::string_view screenId) {
  // With [main, bundles, pack_levels], BackTo("bundles") drops pack_levels, then Back pops and
  // shows bundles, leaving [main]. An absent id empties the stack and ends at Home.
  while (!backStack_.empty()) {
    if (backStack_.back() == screenId) {
      Back();
      return;
    }
    backStack_.pop_back();
  }
  Home();
}

void ScreenManager::Home() {
  if (CurrentScreenId() == homeScreenId) return;
  Show(homeScreenId, true, false);
  ClearBackStack();
}

}  // namespace Korb
