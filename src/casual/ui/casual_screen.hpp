#pragma once
// The casual mode's screen ("casual"), over its world: the level's title, a line on how to play,
// the play area the camera fits the level into, and two buttons paid for by a rewarded video:
// Skip (the level counts as played, back to the classic game) and Hint (the guide stroke of one
// pair; dimmed once shown, so nobody watches a video for a hint already on the board).
//
// Leaving the screen (the header's back arrow, the back key, any navigation away) leaves the
// casual mode too: the game manager switches back to the classic game.

#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"
#include "ui/screens/screen.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Casual {

class GameMangerSpecial;

class CasualScreen final : public Korb::Screen {
 public:
  static constexpr std::string_view kScreenId = Korb::ScreenIds::kCasual;
  static constexpr std::string_view kHintPlacement = "CasualHint";
  static constexpr std::string_view kSkipPlacement = "SkipLevelCasual";

  engine::Handle<GameMangerSpecial> flow;
  /// The root of the casual world: the mode is on while it is active.
  engine::Handle<engine::SceneObject> casualMode;
  engine::Handle<engine::ui::Label> title;
  engine::Handle<engine::ui::LayoutRect> playArea;
  engine::Handle<engine::ui::Button> hintButton;
  engine::Handle<engine::ui::Button> skipButton;

  /// A rewarded video, then the hint.
  void AskForHint();
  /// A rewarded video, then the skip.
  void AskForSkip();
  /// The hint button answers while no hint is shown.
  void Refresh();
  /// True while the screen itself is taking the player out of the casual mode.
  [[nodiscard]] bool Leaving() const { return leaving_; }

  void OnShowing() override;
  void OnHiding() override;

 private:
  bool leaving_ = false;
};

}  // namespace Korb::Casual
