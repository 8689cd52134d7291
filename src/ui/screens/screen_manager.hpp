#pragma once
// Shows one screen at a time by id, keeps the back stack of the screens the player came from, and
// maps the back key (Escape on the desktop, Android's back) to: close the top popup, else go back,
// else (on the home screen) quit.
//
// - Show(id) goes forward: the screen left is pushed on the back stack (also when the one shown
//   is the home screen). Showing the current screen changes nothing.
// - Back() pops the top id and shows it as a return; an empty stack is a warning.
// - BackTo(id) drops everything above the nearest `id` on the stack and returns to it; home when
//   it is not there. Home() returns home and forgets the stack.
// - An id that no screen has: two error lines, nothing changes.
// - OnSwitchingScreens(from, to) hears every replacement, OnShowingScreen(id) every show.
//
// At start every screen is initialised and hidden, the home screen shown without animation, the
// tutorial object shown or hidden and the adaptive banner asked for. Code below the UI layer
// reaches the manager as Korb::IScreenNavigation (screen_navigation.hpp).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/singleton_component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_event.hpp"
#include "ui/screens/screen.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/ui_ids.hpp"

namespace Korb {

class ScreenManager : public SingletonComponent<ScreenManager>, public IScreenNavigation {
 public:
  std::string homeScreenId{ScreenIds::kMain};
  std::vector<engine::Handle<Screen>> screens;
  /// Shown on the home screen only.
  engine::Handle<engine::SceneObject> TopBtns;
  /// "LEVEL n" on the home screen.
  engine::Handle<engine::ui::Label> totalLevelProgression;

  engine::ui::UiEvent<const std::string&, const std::string&> OnSwitchingScreens;
  engine::ui::UiEvent<const std::string&> OnShowingScreen;

  [[nodiscard]] const std::string& HomeScreenId() const { return homeScreenId; }

  // IScreenNavigation.
  void Show(std::string_view screenId) override;
  void Back() override;
  void BackTo(std::string_view screenId) override;
  void Home() override;
  [[nodiscard]] std::optional<std::string> CurrentScreenId() const override;

  /// Does nothing (the scene's tutorial buttons call it).
  void TutorialDisable() {}
  /// The back key's steps, as if it had been pressed this frame.
  void OnBackKey();

  /// The ids on the back stack, top last.
  [[nodiscard]] const std::vector<std::string>& BackStack() const { return backStack_; }
  [[nodiscard]] Screen* CurrentScreen() const { return currentScreen_.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Show(std::string_view screenId, bool back, bool immediate);
  void ClearBackStack() { backStack_.clear(); }
  [[nodiscard]] Screen* GetScreenById(std::string_view id) const;
  static void ShowBannerAd();

  std::vector<std::string> backStack_;
  engine::Handle<Screen> currentScreen_;
  ScreenNavigationRegistration navigation_;
};

}  // namespace Korb
