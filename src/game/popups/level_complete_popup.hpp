#pragma once
// The popup "level_complete": what the solve earned, where the player stands, and the way on.
//
// It reads the payload of the level-complete sequence (ten items, each of an exact type):
//   0 isLast (bool)  1 moves (int)  2 lines (int)  3 earned (bool)  4 hadStar (bool)
//   5 isNew (bool)   6 gift (bool)  7 lastPlus1 (int)  8 levelNumber (int)  9 period (int)
// and fills the moves sentence, the total and completed counters, the rank and the next rank (and,
// after a level's first solve, runs the rank check, which may open "rankup_popup" over it), and the gift progress: on a
// first solve the bar grows from (lastPlus1 mod period) to (levelNumber mod period, or a full bar when this solve
// earned the gift), and a gift opens the gift box; a replayed level shows the bar as it was, without animation.
//
// Its buttons come in stages, so a tap meant for the board cannot leave the popup by accident:
// the tick pops in at once; 1.5 s later share and replay grow over 0.25 s, then the way on (next
// level, or back to the menu on a pack's last level) grows over 0.25 s, and only then do they
// answer taps. They close the popup with "next_level", "replay" or "back_to_level_list"; share
// hands a text to the platform's share sheet and leaves the popup open.
//
// A payload item of the wrong type is one error line; the popup then shows its buttons at once,
// ready, so the player is never stuck on it.

#include <string>

#include "core/events/event_data.hpp"
#include "engine/core/handle.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/animation_curve.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"
#include "platform/geometry.hpp"
#include "ui/popups/popup.hpp"
#include "ui/widgets/gift_box.hpp"
#include "ui/widgets/progress_bar.hpp"
#include "ui/widgets/toast_notice.hpp"

namespace Korb::Pintara {

class LevelCompletePopup : public Korb::Popup {
 public:
  static constexpr float StarEarnedAnimDuration = 0.25f;
  static constexpr float GiftProgressAnimDuration = 0.05f;
  /// From the start of the show until share and replay begin to grow.
  static constexpr float ButtonsDelay = 1.5f;
  static constexpr float ButtonGrowDuration = 0.25f;

  engine::Handle<engine::ui::Label> numMovesText;
  platform::Rgba numMovesColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Handle<engine::ui::CanvasGroup> starEarnedImage;
  engine::Handle<engine::ui::Label> starInfoText;
  engine::ui::AnimationCurve starEarnedAnimCurve =
      engine::ui::AnimationCurve::Smooth({{0.0f, 0.0f}, {0.6f, 1.25f}, {1.0f, 1.0f}});
  engine::Handle<engine::ui::Image> tick;
  engine::Handle<engine::ui::Label> IQs_Text;
  engine::Handle<engine::ui::Image> IQImage;
  engine::Handle<engine::ui::Button> nextLevelButton;
  engine::Handle<engine::ui::Button> backToMenuButton;
  engine::Handle<engine::ui::Button> replayButton;
  engine::Handle<engine::ui::Button> shareButton;
  engine::Handle<Korb::ProgressBar> giftProgressBar;
  engine::Handle<engine::ui::Label> giftProgressText;
  engine::Handle<Korb::GiftBox> giftBox;
  engine::Handle<engine::ui::CanvasGroup> giftAnimContainer;
  engine::Handle<engine::ui::CanvasGroup> giftAnimBkgFade;
  engine::Handle<engine::ui::Label> giftText;
  engine::Handle<engine::ui::Label> totalLevelText;
  engine::Handle<engine::ui::Label> levelProgressionText;
  engine::Handle<engine::ui::Label> NextIQText;
  engine::Handle<engine::ui::Image> NextIQImage;
  engine::Handle<engine::ui::LayoutRect> container;
  /// Where a share's notice ("Copied to the clipboard") shows; optional.
  engine::Handle<Korb::ToastNotice> notice;

  engine::RoutineHandle giveGiftAnimRoutine;
  engine::RoutineHandle giftBoxAnimRoutine;

  void ResetUI();
  void CheckRankUp();
  void ShowNextIQImage();
  void FadeButtonNext();
  void InterActableButtons();
  void ShowTick();
  void ResetTick();
  /// Pops the tick in only when the device has no internet connection.
  void Check_For_Tick();
  void ResetAlpha();
  void ContainerAnimation();
  /// On every fifth distinct level: the gift sound and the popup "gift_popup".
  void GiftReward();
  /// Hands the share text of this result to the platform's share sheet.
  void Share();

  /// What the share button shares: "I solved level 12 of Lumora in 9 moves! My IQ rank: Seeker".
  [[nodiscard]] const std::string& ShareText() const { return shareText_; }

 protected:
  void OnShowing(const Korb::EventPayload* inData) override;

 private:
  engine::Routine FadeButtonReplay();
  engine::Routine PlayGiftAwardedAnimation(float startDelay);
  void Fill(const Korb::EventPayload& data);
  void ShowStar(bool earned);
  void GrowButton(engine::ui::Button* button, void (LevelCompletePopup::*then)());
  void ButtonsReadyNow();
  [[nodiscard]] engine::ui::Button* WayOn() const;

  std::string shareText_;
  engine::RoutineHandle buttonsRoutine_;
};

}  // namespace Korb::Pintara
