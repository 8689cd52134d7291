#pragma once
// The jigsaw: which picture is current ("JigsawLevelCount"), its puzzle under the level container,
// the hand that points at the next piece, the panel after a solved jigsaw level (the dot-level
// panel) and the panel of the finished picture, which gives one hint.
//
//   StartLevel       the current picture's title, and its puzzle unless one is there already
//   ShowDotLvlComplete / HideDotLvlComplete   a jigsaw level was solved / its panel closes: one
//                    more level played, and half a second later the next piece comes off
//   FinishPicture    the last piece's count is stored: one hint and the next picture current, at
//                    the same moment, so a game that stops while that piece flies keeps both
//   ShowLevelCompleted / HideLevelCompleted   the last piece landed: the finished picture / home,
//                    the puzzle gone
//   ResetJigsawAfter24Hours   the wait is over: home, the puzzle gone, no piece off
//
// It is the game's jigsaw flow: the board hands it each solved jigsaw level.

#include <functional>

#include "core/singletons/singleton_component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"
#include "game/services/jigsaw_service.hpp"
#include "jigsaw/jigsaw_levels.hpp"
#include "jigsaw/jigsaw_puzzle.hpp"
#include "ui/popups/popup.hpp"

namespace Korb::Pintara {

class JigsawPuzzleManager final : public Korb::SingletonComponent<JigsawPuzzleManager>, public IJigsawFlow {
 public:
  /// The finished-picture panel.
  engine::Handle<Korb::Popup> levelComplete;
  GameLevels gameLevels;
  engine::Handle<engine::SceneObject> levelContainer;
  /// The jigsaw view, shown and hidden as a whole.
  engine::Handle<engine::SceneObject> jigsawContainer;
  /// The current picture's title over the puzzle.
  engine::Handle<engine::ui::Label> titleImage;
  /// "PICTURE 3 OF 12" under it.
  engine::Handle<engine::ui::Label> pictureNumberText;
  /// The finished picture and its title on the panel.
  engine::Handle<engine::ui::Image> currJigsawImage;
  engine::Handle<engine::ui::Label> currJigsawTitle;
  /// The dot-level panel and its two texts.
  engine::Handle<Korb::Popup> dotLvlComplete;
  engine::Handle<engine::ui::Label> totalLvlText;
  engine::Handle<engine::ui::Label> currLvlText;
  engine::Handle<engine::ui::LayoutRect> hand;
  /// Pixels per picture unit the pictures are drawn at: the screen's, at most one.
  std::function<float()> pictureScale = [] { return 1.0f; };
  int currlvl = 0;

  static constexpr engine::ui::Vec2 kHandRest{-240.0f, 0.0f};

  void StartLevel();
  void UpdateUI();
  /// The current picture is finished: one hint, the next picture current, its wait running.
  /// Once a picture; ShowLevelCompleted does it too when it was not done.
  void FinishPicture();
  void ShowLevelCompleted();
  void HideLevelCompleted();
  void ShowDotLvlComplete();
  void HideDotLvlComplete();
  void ResetJigsawAfter24Hours();
  static void ResetPeicesCount();
  static void ReloadActiveScene();

  /// The puzzle on the screen now, or null.
  [[nodiscard]] JigsawPuzzle* Puzzle() const { return puzzle_.Get(); }
  /// Which picture that puzzle is of (-1 without one).
  [[nodiscard]] int PuzzlePicture() const { return puzzle_ ? puzzlePicture_ : -1; }
  /// Hides the jigsaw view once the screen has swiped away, unless the player is back by then.
  void HideJigsawWhenAway();

  // IJigsawFlow: a solved jigsaw level brings the jigsaw back with its dot-level panel.
  void OnJigsawLevelSolved() override;

 protected:
  void Awake() override;

 private:
  void DestroyPuzzle();
  /// Closes `panel` (once: false when it is already closing this panel's answer).
  bool ClosePanel(engine::Handle<Korb::Popup>& panel);

  engine::Handle<JigsawPuzzle> puzzle_;
  int puzzlePicture_ = -1;
  int finishedPicture_ = -1;  // finished, its panel still to show
  bool closingPanel_ = false;
  JigsawFlowRegistration flow_;
};

}  // namespace Korb::Pintara
