#include "board/board_builder.hpp"

#include "board/board_art.hpp"
#include "board/game_grid.hpp"
#include "board/line_colors.hpp"
#include "engine/ui/ui_builder.hpp"

namespace Korb::Pintara {

namespace ui = engine::ui;

namespace {

void PlaceContainer(ui::LayoutRect& rect, const BoardOptions& options) {
  ui::Centre(rect, options.containerSize, options.containerPosition);
  if (options.widthMargin) {
    rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    rect.SetSizeDelta({-2.0f * *options.widthMargin, options.containerSize.y});
  }
}

}  // namespace

std::shared_ptr<engine::SceneObject> MakeBoard(const BoardOptions& options) {
  // The whole area catches presses (invisible), so a gesture may start beside the board.
  auto board = ui::MakeImage("Board", {0, 0, 0, 0});
  ui::Stretch(ui::RectOf(*board));
  GameGrid& grid = board->AddComponent<GameGrid>();
  grid.lineColors = options.lineColors.empty() ? DefaultLineColors() : options.lineColors;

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
  return board;
}

GameGrid* BoardGrid(engine::SceneObject& board) { return board.GetComponent<GameGrid>(); }

}  // namespace Korb::Pintara
