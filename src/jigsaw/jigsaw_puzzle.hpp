#pragma once
// The puzzle of one picture: the picture under its nine pieces, which come off one per solved
// level of the jigsaw pack, in the order they are listed (piece i is child i of the puzzle's
// object), and the bar that fills as they go.
//
// When the object becomes active it reads "BrokenPeicesCount": the pieces already off are hidden,
// the bar shows their share, the next piece's button is the only one that answers and the hand
// points 80 units below it. Its button starts that piece's level; when the level is solved the
// jigsaw comes back and OnClick_JigsawParts takes the piece off: it flies to one of the five far
// points in a second, the bar fills smoothly by a ninth (0.44 s) and the count is stored. The last
// piece's count is stored with the finished picture (its hint, the next picture current); when it
// lands the finished picture is shown.
//
// With all pieces off, fewer piece objects than totalPieces or a stored count past them, the hand
// and the removal are skipped with one log line instead of reaching past the pieces.

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace Korb::Pintara {

class JigsawPuzzle final : public engine::Component {
 public:
  /// The bar whose fill amount shows the pieces taken off.
  engine::Handle<engine::ui::Image> fillBar;
  /// "3 / 9" beside the bar.
  engine::Handle<engine::ui::Label> fillText;
  /// The pieces in the order they come off; each carries a button.
  std::vector<engine::Handle<engine::SceneObject>> jigsawPeices;
  /// For each piece, the jigsaw-pack level its button starts.
  std::vector<int> pieceLevels;
  /// Per piece, by its place among its siblings: taken off.
  std::vector<bool> piecesBroken;
  int totalPieces = 9;
  int brokenPeices = 0;
  /// Where pieces fly: points of the canvas (units from its bottom-left), far off the screen.
  std::array<engine::ui::Vec2, 5> targetPositions{};
  /// The fill animation's target, in pieces.
  int filling = 0;
  /// Fill amount per second.
  float fillSpeed = 0.25f;

  static constexpr float kHandDrop = 80.0f;
  static constexpr float kFlightSeconds = 1.0f;
  static constexpr float kDelayBeforeRemoval = 0.5f;

  /// The puzzle that became active last, or null.
  [[nodiscard]] static JigsawPuzzle* Instance();

  /// A piece's button: starts level `index` of the jigsaw pack (the jigsaw hides once away).
  void StartJigsawLevel(int index);
  /// OnClick_JigsawParts half a second from now (after the dot-level panel closes).
  void DelayInCalling();
  /// Takes the next piece off.
  void OnClick_JigsawParts();
  /// Fills the bar towards one piece more.
  void FillBarBrokenParts();
  /// Places the manager's hand below the next piece (hidden when none is left).
  void HandPosition();
  [[nodiscard]] bool IsFilling() const;
  /// Where the pieces fly is picked at random from `seed` on, so a run can be played again alike.
  void SeedFlights(std::uint32_t seed) { random_.seed(seed); }

 protected:
  void OnEnable() override;
  void Update() override;
  [[nodiscard]] bool KeepsFramesComing() const override { return IsFilling(); }

 private:
  /// The pieces there are, no more than totalPieces.
  [[nodiscard]] int PieceCount() const;
  void ButtonEnable();
  void BrokenPartsHide();
  void BreakPiece(engine::SceneObject& piece, int k);
  void CheckPuzzleCompletion();
  void SetButtonEnabled(engine::SceneObject& piece, bool enabled);

  std::minstd_rand random_{1};
};

}  // namespace Korb::Pintara
