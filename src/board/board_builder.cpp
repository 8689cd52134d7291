#include "board/board_builder.hpp"

#include "board/board_art.hpp"
#include "board/game_grid.hpp"
#include "board/hint_hand.hpp"
#include "board/line_colors.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"

namespace Korb::Pintara {

namespace ui = engine::ui;

namespace {

constexpr float kGuidanceFontSize = 44.0f;

void PlaceContainer(ui::LayoutRect& rect, const BoardOptions& options) {
  ui::Centre(rect, options.containerSize, options.containerPosition);
  if (options.widthMargin) {
    rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    rect.SetSizeDelta({-2.0f * *options.widthMargin, options.containerSize.y});
  }
}

// One hand of the first level's guidance, hidden: its fingertip is its pivot, so its track runs
// from dot to dot. The board sizes and places it for each level.
engine::SceneObject* AddHand(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* object = parent.AddChild(ui::MakeImage(name, ui::kWhite, BoardArt::Get().hand));
  ui::LayoutRect& rect = ui::RectOf(*object);
  ui::Centre(rect, {150.0f, 150.0f * BoardArt::kHandAspect});
  rect.SetPivot(BoardArt::kHandFingertip);
  object->GetComponent<ui::Image>()->SetRaycastTarget(false);  // the board under it still takes the finger
  HintHand& hand = object->AddComponent<HintHand>();
  hand.m_rectTransform = &rect;
  object->SetActive(false);
  return object;
}

// The guidance text across the top of the container (empty, so nothing shows) and the two hands
// above the cells.
void AddGuidance(engine::SceneObject& effects, GameGrid& grid) {
  engine::SceneObject* text =
      effects.AddChild(ui::MakeLabel("AssistanceText", "", kGuidanceFontSize, BoardColors::kGuidanceText));
  ui::Pin(ui::RectOf(*text), {0.5f, 1.0f}, {900.0f, kGuidanceFontSize * 2.5f}, {0.0f, -10.0f});
  auto* label = text->GetComponent<ui::Label>();
  label->SetBold(true);
  label->SetAlignment(ui::TextAlignment::MiddleCenter);
  label->SetRaycastTarget(false);
  grid.assistanceText = label;
  grid.redHand = AddHand(effects, "RedHand");
  grid.yellowHand = AddHand(effects, "YellowHand");
}

}  // namespace

std::shared_ptr<engine::SceneObject> MakeBoard(const BoardOptions& options) {
  // The whole area catches presses (invisible), so a gesture may start beside the board.
  auto board = ui::MakeImage("Board", {0, 0, 0, 0});
  ui::Stretch(ui::RectOf(*board));
  GameGrid& grid = board->AddComponent<GameGrid>();
  grid.lineColors = options.lineColors.empty() ? DefaultLineColors() : options.lineColors;
  grid.colorBlindLineColors = options.colorBlindLineColors;

  engine::SceneObject* container = board->AddChild(ui::MakeRect("GridContainer"));
  PlaceContainer(ui::RectOf(*container), options);
  grid.gridContainer = &ui::RectOf(*container);

  // Effects share the container's geometry so that container-local points place them.
  engine::SceneObject* effects = board->AddChild(ui::MakeRect("Effects"));
  PlaceContainer(ui::RectOf(*effects), options);
  engine::SceneObject* cursor = effects->AddChild(ui::MakeImage("Cursor", ui::kWhite, BoardArt::Get().cursor));
  ui::Centre(ui::RectOf(*cursor), {220, 220});
  auto* cursorImage = cursor->GetComponent<ui::Image>();
  cursorImage->SetRaycastTarget(false);
  cursorImage->SetEnabled(false);
  grid.cursorImage = cursorImage;
  engine::SceneObject* glow = effects->AddChild(ui::MakeRect("GlowBurst"));
  ui::Centre(ui::RectOf(*glow), {10, 10});
  grid.glowBurst = &glow->AddComponent<ui::ParticleBurst>();
  AddGuidance(*effects, grid);
  return board;
}

GameGrid* BoardGrid(engine::SceneObject& board) { return board.GetComponent<GameGrid>(); }

}  // namespace Korb::Pintara
