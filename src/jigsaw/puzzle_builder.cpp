/*
 * Assembles one picture's puzzle as a tree of scene objects. The removal order drives the rest: a
 * cover's place in it sets its position among the children, its level and its slot in the
 * JigsawPuzzle component's lists. That component is also handed the fill image and the count
 * label, and it is what a tapped cover calls. Scale only sets how finely the covers and the fill
 * are drawn; their layout does not depend on it.
 */
#include "jigsaw/puzzle_builder.hpp"

#include <cmath>
#include <string>

#include "core/sound/button_sound.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "jigsaw/art/jigsaw_cut.hpp"
#include "jigsaw/art/picture_catalogue.hpp"
#include "jigsaw/art/piece_art.hpp"
#include "jigsaw/art/scene_brush.hpp"
#include "jigsaw/jigsaw_puzzle.hpp"
#include "ui/theme/palette.hpp"
#include "ui/theme/theme_art.hpp"
#include "ui/theme/theme_builders.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using jigsaw_art::JigsawCut;
using jigsaw_art::kPictureHeight;
using jigsaw_art::kPictureWidth;

// The cover of cell `cell`, placed over its bounds with its pivot at the cell's centre (where the
// hand points and the piece turns as it flies).
std::shared_ptr<engine::SceneObject> MakePiece(const JigsawCut& cut, int cell, float scale) {
  auto piece = ui::MakeImage("Piece" + std::to_string(cell), ui::kWhite, jigsaw_art::MakePieceSprite(cut, cell, scale));
  const platform::RectF bounds = cut.Bounds(cell);
  const platform::RectF inner = cut.Cell(cell);
  ui::LayoutRect& rect = ui::RectOf(*piece);
  // The cut measures y downwards and anchors measure it upwards, hence the 1 - y: bounds over the
  // top quarter of the picture get y anchors 0.75 to 1. With the size delta at zero the piece
  // fills exactly that span, whatever size the picture is shown at.
  rect.SetAnchors({bounds.x / kPictureWidth, 1.0f - (bounds.y + bounds.h) / kPictureHeight},
                  {(bounds.x + bounds.w) / kPictureWidth, 1.0f - bounds.y / kPictureHeight});
  rect.SetSizeDelta({0, 0});
  // The pivot is a fraction of the bounds, which need not be centred on the cell. A cell 280 wide
  // at the left edge of bounds 320 wide gives x = 140 / 320 = 0.4375, not 0.5.
  rect.SetPivot(
      {(inner.x + inner.w * 0.5f - bounds.x) / bounds.w, 1.0f - (inner.y + inner.h * 0.5f - bounds.y) / bounds.h});
  rect.SetAnchoredPosition({0, 0});
  auto& button = piece->AddComponent<ui::Button>();
  // A new cover takes no taps: its button starts disabled and its image ignores raycasts, so both
  // have to be switched on before the listener added in BuildPuzzle can run.
  button.SetEnabled(false);
  Korb::AddButtonSound(*piece);
  piece->GetComponent<ui::Image>()->SetRaycastTarget(false);
  return piece;
}

// The bar's fill: a pill drawn at the bar's own size, so its ends stay round as it fills.
std::shared_ptr<ui::Sprite> MakeFillSprite(float scale) {
  // At scale 0.5 the sprite is 320 by 18 pixels; the floor of 2 keeps a very small scale from
  // rounding a side down to nothing.
  const int width = std::max(2, static_cast<int>(std::lround(PuzzleBar::kWidth * scale)));
  const int height = std::max(2, static_cast<int>(std::lround(PuzzleBar::kHeight * scale)));
  return ui::Sprite::MakePainted({width, height}, {}, [width, height](engine::Painter& painter) {
    const float h = static_cast<float>(height);
    painter.FillRoundedRect({0, 0, static_cast<float>(width), h}, h * 0.5f, {1, 1, 1, 1});
    // A lighter top half, as light falls on it.
    painter.FillRoundedRect({h * 0.3f, h * 0.16f, static_cast<float>(width) - h * 0.6f, h * 0.3f}, h * 0.15f,
                            {1, 1, 1, 0.25f});
  });
}

void AddFillBar(engine::SceneObject& puzzle, JigsawPuzzle& component, float scale) {
  const Theme::ThemeArt& art = Theme::ThemeArt::Get();
  engine::SceneObject* track = puzzle.AddChild(ui::MakeImage("FillBar", Theme::Palette::kSurfaceSunken, art.pill));
  auto* trackImage = track->GetComponent<ui::Image>();
  trackImage->SetType(ui::ImageType::Sliced);
  trackImage->SetBorderScale(PuzzleBar::kHeight / Theme::ThemeArt::kPillPixels);
  trackImage->SetRaycastTarget(false);
  // Shifted left by half the count's width, 85, to balance the text at its right end. The y offset
  // is -(44 + 36) = -80, which leaves room for both the gap and the bar's own height under the
  // picture.
  ui::Pin(ui::RectOf(*track), {0.5f, 0.0f}, {PuzzleBar::kWidth, PuzzleBar::kHeight},
          {-PuzzleBar::kCountWidth * 0.5f, -PuzzleBar::kGap - PuzzleBar::kHeight});
  engine::SceneObject* fill = track->AddChild(ui::MakeImage("Fill", Theme::Palette::kAccent, MakeFillSprite(scale)));
  ui::Stretch(ui::RectOf(*fill));
  auto* fillImage = fill->GetComponent<ui::Image>();
  fillImage->SetType(ui::ImageType::Filled);
  fillImage->SetFillMethod(ui::FillMethod::Horizontal);
  fillImage->SetFillOrigin(ui::FillOrigin::Left);
  fillImage->SetFillAmount(0.0f);
  fillImage->SetRaycastTarget(false);
  component.fillBar = fillImage;
  engine::SceneObject* count =
      track->AddChild(Theme::MakeText("Count", "0 / 9", Theme::TextStyle::Heading, Theme::Palette::kTextPrimary));
  ui::Pin(ui::RectOf(*count), {1.0f, 0.5f}, {PuzzleBar::kCountWidth, 80}, {PuzzleBar::kCountWidth + 8, 0});
  component.fillText = count->GetComponent<ui::Label>();
}

}  // namespace

std::array<int, 9> RemovalOrder(int picture) {
  std::array<int, 9> order{0, 1, 2, 3, 4, 5, 6, 7, 8};
  // The seed depends on the picture alone (7919 for picture 0, 112648 for picture 1), so
  // rebuilding a puzzle gives the same order. Changing it would change which cell goes with which
  // level.
  jigsaw_art::SceneRandom random(static_cast<std::uint32_t>(7919 + picture * 104729));
  for (int i = 8; i > 0; --i) {
    // Swaps slot i with a random slot at or below it: at i = 8 a draw of 3.7 swaps slots 8 and 3.
    // The min keeps a draw that lands on i + 1 itself inside the unshuffled part.
    const int j = std::min(i, static_cast<int>(random.Range(0.0f, static_cast<float>(i + 1))));
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  }
  return order;
}

std::shared_ptr<engine::SceneObject> BuildPuzzle(const PuzzleRecipe& recipe) {
  auto puzzle = ui::MakeImage("Puzzle", ui::kWhite, recipe.pictureSprite);
  ui::Stretch(ui::RectOf(*puzzle));
  puzzle->GetComponent<ui::Image>()->SetRaycastTarget(false);
  auto& component = puzzle->AddComponent<JigsawPuzzle>();
  component.SeedFlights(static_cast<std::uint32_t>(1 + recipe.picture));
  const auto& entry = jigsaw_art::Picture(static_cast<std::size_t>(recipe.picture));
  const JigsawCut cut(kPictureWidth, kPictureHeight, entry.cutSeed);
  const std::array<int, 9> order = RemovalOrder(recipe.picture);
  for (std::size_t k = 0; k < order.size(); ++k) {
    engine::SceneObject* piece = puzzle->AddChild(MakePiece(cut, order[k], recipe.scale));
    // Levels follow the removal order, not the cell number: with firstLevel 20, the third piece to
    // come off starts level 22 wherever it lies.
    const int level = recipe.firstLevel + static_cast<int>(k);
    JigsawPuzzle* owner = &component;
    // The pointer and the level are captured by value, since both locals end with this pass of the
    // loop.
    piece->GetComponent<ui::Button>()->onClick.AddListener(component,
                                                           [owner, level] { owner->StartJigsawLevel(level); });
    // The two lists run in parallel: index k in both means the k-th piece to come off.
    component.jigsawPeices.emplace_back(piece);
    component.pieceLevels.push_back(level);
  }
  AddFillBar(*puzzle, component, recipe.scale);
  return puzzle;
}

}  // namespace Korb::Pintara
