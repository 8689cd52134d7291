// Laying out the cell views and redrawing the board from its model.

#include <algorithm>

#include "board/color_blind_aid.hpp"
#include "board/end_point_symbols.hpp"
#include "board/game_grid.hpp"
#include "board/grid_cell.hpp"
#include "engine/log/log.hpp"

namespace Korb::Pintara {
namespace {

// Beyond this a "level" is not a board a player could see; refuse it rather than make millions of views.
constexpr int kMaxBoardSide = 64;

}  // namespace

// Prepares the pool of cell views that SetupGrid_MainLevels draws from. Call it before laying out
// a board: without a pool the layout still builds its cells, but each is left with no view and the
// drawing code skips it. The template is made only when none was set beforehand.
void GameGrid::Initialize() {
  if (!cellTemplate) cellTemplate = GridCell::MakeTemplate();
  engine::SceneObject* parent = gridContainer ? &gridContainer->Object() : &Object();
  // Calling Initialize again replaces the pool, so the earlier one is destroyed first and two
  // never stand side by side.
  if (Korb::ObjectPool* previous = gridCellPool.Get()) engine::Destroy(previous);
  gridCellPool = &Korb::ObjectPool::AddTo(*parent, cellTemplate, 9, Korb::ObjectPool::PoolBehaviour::DeactivateObject);
}

// The layout takes one view per cell and gives none back, so the views of an old board go back
// through this call.
void GameGrid::ReturnCellViewsToPool() {
  if (gridCellPool) gridCellPool->ReturnAllObjectsToPool();
}

// Builds the cells and views for one level. The old grid is dropped before the size checks, so a
// level that is empty or too large leaves a board with no cells rather than the previous one.
// Drawing the lines is left to DrawLines.
void GameGrid::SetupGrid_MainLevels(LevelData& levelData) {
  colorBlindAid = ColorBlindAid::IsOn();
  grid.clear();
  // The records of what was drawn are indexed by cell of the earlier board. This flag makes the
  // next DrawLines rebuild them instead of reading them against the new layout.
  redrawAllDue = true;
  currentCellSize = 0.0f;  // no board is laid out: no position maps to a cell
  const int rows = levelData.GridRows();
  const int cols = levelData.GridCols();
  if (rows <= 0 || cols <= 0) return;
  if (rows > kMaxBoardSide || cols > kMaxBoardSide) {
    engine::Log::Error("[GameGrid] Level {} is {} x {}; boards larger than {} x {} are not shown",
                       levelData.Id().value_or("?"), rows, cols, kMaxBoardSide, kMaxBoardSide);
    return;
  }
  platform::Vec2 container = containerSizeWithoutView;
  if (engine::ui::LayoutRect* rect = gridContainer.Get()) {
    const engine::ui::Vec2 size = rect->Size();
    container = {size.x, size.y};
  }
  const float w = container.x;
  const float h = container.y;
  const auto fr = static_cast<float>(rows);
  const auto fc = static_cast<float>(cols);
  // Tall boards get bigger cells (1.2 or 1.3 widths shared among the rows), but never so big that
  // the board leaves the container: at 1.2 widths a 14 x 12 board would be 1,029 of 1,000 wide.
  const float byRule = rows > cols ? w * (rows - cols > 2 ? 1.3f : 1.2f) / fr : w / fc;
  // The smallest of the three limits wins. An 8 x 5 board in a 1,000 x 1,500 container gets 162.5
  // by the rule (1.3 widths over 8 rows), 200 by width and 187.5 by height, so cells are 162.5. At
  // a height of 1,000 the height limit of 125 decides. The outer max turns a negative container
  // size into 0.
  currentCellSize = std::max(0.0f, std::min({byRule, w / fc, h / fr}));
  const float s = currentCellSize;
  // One read of the chosen shape and of the aid for the whole layout; the pictures are shared by every view.
  const ShapesInfo& shape = EndPointShapes::Info(EndPointShapes::SelectedShape(), CellPixelsOnScreen());
  // Set only while the cells are being laid out, so ShapeChangedFromGridCell reuses this one
  // lookup for each view. It points at a local reference and is therefore reset before the method
  // returns.
  layoutShape = gridCellPool ? &shape : nullptr;
  symbolOnGround = shape.symbolOnGround;
  // On the smallest dots the symbol keeps a size it can be read at, reaching past the dot a little.
  const float cellPixels = CellPixelsOnScreen();
  // symbolPixels is the symbol's width in window pixels and symbolSide the same width as a share
  // of the cell. With a radius of 0.3 and cells of 100 pixels they are 60 and 0.6, unless
  // kMinPixels is larger and raises both. The test on cellPixels avoids a division by zero.
  symbolPixels = std::max(static_cast<float>(EndPointSymbols::kMinPixels), cellPixels * 2.0f * shape.symbolRadius);
  symbolSide = cellPixels > 0.0f ? symbolPixels / cellPixels : 2.0f * shape.symbolRadius;
  auto code = [&](int r, int c) { return CellCode(CellPos(r, c)); };
  grid.resize(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    auto& gridRow = grid[static_cast<std::size_t>(r)];
    gridRow.reserve(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c) {
      Cell cell;
      GridCell* view = gridCellPool ? gridCellPool->GetObject<GridCell>() : nullptr;
      if (view != nullptr) {
        ApplySelectedShape(*view);
        // The view's centre is placed relative to the container's centre. With 3 columns and cells
        // of 100, columns 0, 1 and 2 land at x = -100, 0 and 100. With 3 rows, row 0 is at y = 120
        // and row 2 at -80, since rows run downwards while y grows upwards.
        engine::ui::LayoutRect& rect = view->RectT();
        const engine::ui::Vec2 own = rect.Size();
        // One factor for both axes keeps the view's proportions, and its longer side becomes the
        // cell size: a 100 x 80 view in cells of 50 is scaled by 0.5.
        const float scale = s / std::max(own.x, own.y);
        rect.SetLocalScale(engine::ui::Vec3{scale, scale, 1.0f});
        // Centred on the container, drawn 20 units above its centre (the pointer mapping ignores the shift).
        rect.SetAnchoredPosition({s * 0.5f + (s * static_cast<float>(c) - s * fc * 0.5f),
                                  s * fr * 0.5f - s * static_cast<float>(r) - s * 0.5f + 20.0f});
        const int here = code(r, c);
        // The last four flags are top, bottom, left and right: each is true at the board's edge or
        // where the neighbour's code is 2. The edge test comes first so that the code of a
        // position outside the board is never asked for.
        view->Setup(here == 2, here == 1, r == 0 || code(r - 1, c) == 2, r == rows - 1 || code(r + 1, c) == 2,
                    c == 0 || code(r, c - 1) == 2, c == cols - 1 || code(r, c + 1) == 2);
        cell.gridCell = view;
      }
      // Pooled views can have been used before, so line state is cleared before the cell joins the
      // grid.
      ClearLineSegment(cell);
      gridRow.push_back(std::move(cell));
    }
  }
  layoutShape = nullptr;
}

void GameGrid::ApplySelectedShape(GridCell& view) { ShapeChangedFromGridCell(view); }

void GameGrid::ShapeChangedFromGridCell(GridCell& gridCell) {
  const ShapesInfo& shape = layoutShape != nullptr
                                ? *layoutShape
                                : EndPointShapes::Info(EndPointShapes::SelectedShape(), CellPixelsOnScreen());
  gridCell.ApplyEndPointSprites(shape);
  gridCell.PlaceEndSymbol(shape.symbolCentre, layoutShape != nullptr ? symbolSide : 2.0f * shape.symbolRadius);
}

float GameGrid::CellPixelsOnScreen() {
  // The pictures are drawn for the size a cell has in the window, not in canvas units.
  engine::ui::LayoutRect* rect = gridContainer.Get();
  // Reads currentCellSize, so during a layout it gives the right answer only after that has been
  // set. Without a container one unit counts as one pixel.
  return currentCellSize * (rect != nullptr ? rect->Frame().PixelsPerUnit() : 1.0f);
}

// ---------------------------------------------------------------------------------------------
// Redraw

void GameGrid::RedrawAllCells() {
  // Starts the records afresh for the present board: drawnBy lists, for each cell, the lines that
  // drew there, and redrawMark flags the cells waiting for a partial redraw.
  const std::size_t cells = BoardCellCount();
  drawnBy.resize(cells);
  for (std::vector<int>& lines : drawnBy) lines.clear();
  redrawMark.assign(cells, 0);
  redrawCells.clear();
  partialRedraw = false;
  // The views settle on their final state once, at the end.
  ForEachView([](GridCell& view) { view.BeginBatch(); });
  ResetGridCells();
  // While this is set, NoteDrawnBy records who draws where. Drawing with it unset makes the
  // records invalid instead.
  redrawing = true;
  DrawLinesInOrder(nullptr);
  redrawing = false;
  ForEachView([](GridCell& view) { view.EndBatch(); });
  const PlacedLine* active = ActivePlacedLine();
  drawnLines.resize(placedLines.size());
  for (std::size_t i = 0; i < placedLines.size(); ++i)
    RememberDrawn(placedLines[i], drawnLines[i], &placedLines[i] == active);
  // Has to come after ResetGridCells, which sets the flag again.
  redrawAllDue = false;
  RememberPalette();
}

// Brings the whole board up to date. If the records fit the board, each line is offered as a
// candidate and those that draw as before cost only a comparison; otherwise everything is redrawn.
void GameGrid::DrawLines() {
  if (redrawAllDue || drawnLines.size() != placedLines.size() || drawnBy.size() != BoardCellCount()) {
    RedrawAllCells();
    return;
  }
  redrawCandidates.clear();
  for (std::size_t i = 0; i < placedLines.size(); ++i) redrawCandidates.push_back(static_cast<int>(i));
  DrawLines(redrawCandidates);
  // The palette is remembered here and not in the overload below, because only here has the colour
  // of each line been compared. A call with a few candidates may leave other lines in old colours.
  RememberPalette();
}

void GameGrid::DrawLines(const std::vector<int>& candidates) {
  if (redrawAllDue || drawnLines.size() != placedLines.size() || drawnBy.size() != BoardCellCount()) {
    RedrawAllCells();
    return;
  }
  // A cell shows what the lines drawn there leave in it, in drawing order. So the cells of every line
  // that draws differently now, where it was and where it is, are cleared and every line that draws
  // in one of them draws again, in the same order, into those cells alone.
  const PlacedLine* active = ActivePlacedLine();
  changedLines.clear();
  for (const int candidate : candidates) {
    const auto i = static_cast<std::size_t>(candidate);
    // A negative candidate becomes a huge unsigned number, so this one test drops it too.
    if (i >= placedLines.size()) continue;
    const PlacedLine& line = placedLines[i];
    const DrawnLine& drawn = drawnLines[i];
    if (DrawsAsDrawn(line, drawn, &line == active)) continue;
    changedLines.push_back(i);
    for (const DrawnCell& was : drawn.cells) MarkCellForRedraw(was.pos);
    for (const auto& cell : line.lineSegments) MarkCellForRedraw(cell->cellPos);
  }
  if (!redrawCells.empty()) {
    // One flag per line, so that a line found through several cells is taken once. The flags are
    // set back to 0 after drawing, which leaves them ready for the next call.
    lineInRedraw.resize(placedLines.size(), 0);
    linesToDraw.clear();
    const auto take = [this](std::size_t line) {
      if (lineInRedraw[line] != 0) return;
      lineInRedraw[line] = 1;
      linesToDraw.push_back(static_cast<int>(line));
    };
    // Changed lines are taken directly because drawnBy knows only where they were, not the cells
    // they have newly entered.
    for (std::size_t i : changedLines) take(i);
    for (const CellPos& pos : redrawCells) {
      std::vector<int>& drawers = drawnBy[CellIndex(pos)];
      for (int line : drawers) take(static_cast<std::size_t>(line));
      // Each line listed here has just been taken, and drawing them again refills the list through
      // NoteDrawnBy.
      drawers.clear();
      Cell& cell = grid[static_cast<std::size_t>(pos.row())][static_cast<std::size_t>(pos.col())];
      if (GridCell* view = cell.gridCell.Get()) view->BeginBatch();
      ClearLineSegment(cell);
    }
    // DrawLinesInOrder searches this list by bisection and relies on index order to repeat the
    // order of a full redraw.
    std::sort(linesToDraw.begin(), linesToDraw.end());
    partialRedraw = true;
    redrawing = true;
    DrawLinesInOrder(&linesToDraw);
    partialRedraw = false;
    redrawing = false;
    for (const int line : linesToDraw) lineInRedraw[static_cast<std::size_t>(line)] = 0;
    for (const CellPos& pos : redrawCells) {
      // The marks must last until drawing is over, since DrawsInCell reads them to keep the lines
      // out of all other cells.
      redrawMark[CellIndex(pos)] = 0;
      if (GridCell* view =
              grid[static_cast<std::size_t>(pos.row())][static_cast<std::size_t>(pos.col())].gridCell.Get())
        view->EndBatch();
    }
    redrawCells.clear();
  }
  // Done last, and also for a changed line with no cell on the board, which would otherwise count
  // as changed on each call.
  for (std::size_t i : changedLines) RememberDrawn(placedLines[i], drawnLines[i], &placedLines[i] == active);
}

void GameGrid::DrawLinesInOrder(const std::vector<int>* only) {
  PlacedLine* active = ActivePlacedLine();
  if (only == nullptr) {
    if (active != nullptr) DrawLine(*active);
    for (PlacedLine& line : placedLines) {
      if (&line != active) DrawLine(line);
    }
    return;
  }
  // `only` is in index order: the active line first, then the others in theirs.
  if (active != nullptr && std::binary_search(only->begin(), only->end(), activeLineIndex)) DrawLine(*active);
  for (const int index : *only) {
    PlacedLine& line = placedLines[static_cast<std::size_t>(index)];
    if (&line != active) DrawLine(line);
  }
}

bool GameGrid::PaletteAsDrawn() const {
  return drawnWithAid == colorBlindAid && drawnLineColors == lineColors &&
         drawnColorBlindColors == colorBlindLineColors;
}

void GameGrid::RememberPalette() {
  drawnWithAid = colorBlindAid;
  drawnLineColors = lineColors;
  drawnColorBlindColors = colorBlindLineColors;
}

// Tells whether drawing the line now would repeat what was recorded. The cell counts are compared
// before the loop, which indexes both lists together.
bool GameGrid::DrawsAsDrawn(const PlacedLine& line, const DrawnLine& drawn, bool active) const {
  if (drawn.active != active || drawn.firstConnected != line.EndCell1().isEndConnected ||
      drawn.secondConnected != line.EndCell2().isEndConnected || !(drawn.color == GetLineColor(line.lineIndex)) ||
      drawn.cells.size() != line.lineSegments.size()) {
    return false;
  }
  for (std::size_t k = 0; k < drawn.cells.size(); ++k) {
    const DrawnCell& was = drawn.cells[k];
    const LineCell* now = line.lineSegments[k].get();
    if (was.cell.get() != now || was.cut != now->isCut || was.pos != now->cellPos) return false;
  }
  return true;
}

void GameGrid::RememberDrawn(const PlacedLine& line, DrawnLine& drawn, bool active) const {
  drawn.cells.clear();
  drawn.cells.reserve(line.lineSegments.size());
  // Position and cut flag are copied beside the pointer because a LineCell can change in place;
  // the pointer alone would then still match. Holding the shared pointer also keeps the old cell
  // alive, so a new one cannot turn up at the same address.
  for (const auto& cell : line.lineSegments) drawn.cells.push_back({cell, cell->cellPos, cell->isCut});
  drawn.firstConnected = line.EndCell1().isEndConnected;
  drawn.secondConnected = line.EndCell2().isEndConnected;
  drawn.active = active;
  drawn.color = GetLineColor(line.lineIndex);
}

std::size_t GameGrid::BoardCellCount() const { return grid.empty() ? 0 : grid.size() * grid.front().size(); }

// Numbers the cells row by row: with 5 columns, row 2, column 1 is 11. The position must be on the
// board and the grid not empty; neither is checked here.
std::size_t GameGrid::CellIndex(const CellPos& pos) const {
  return static_cast<std::size_t>(pos.row()) * grid.front().size() + static_cast<std::size_t>(pos.col());
}

// In a full redraw each cell is open to drawing and the marks are not consulted.
bool GameGrid::DrawsInCell(const CellPos& pos) const { return !partialRedraw || redrawMark[CellIndex(pos)] != 0; }

void GameGrid::MarkCellForRedraw(const CellPos& pos) {
  // Nothing needs marking when a full redraw is due anyway, and marks sized for another board
  // cannot be indexed with this one's cells.
  if (redrawAllDue || !IsOnBoard(pos) || redrawMark.size() != BoardCellCount()) return;
  std::uint8_t& mark = redrawMark[CellIndex(pos)];
  // Each cell enters redrawCells once, which keeps BeginBatch and EndBatch paired on its view.
  if (mark != 0) return;
  mark = 1;
  redrawCells.push_back(pos);
}

void GameGrid::NoteDrawnBy(const CellPos& pos, const PlacedLine& line) {
  const int index = line.lineIndex;
  if (!redrawing || index < 0 || index >= static_cast<int>(placedLines.size()) ||
      &placedLines[static_cast<std::size_t>(index)] != &line) {
    redrawAllDue = true;  // drawn outside a redraw, or not one of the board's lines: the records no longer hold
    return;
  }
  std::vector<int>& lines = drawnBy[CellIndex(pos)];
  // A line finishes drawing before the next begins, so comparing with the last entry is enough to
  // keep an index from being listed twice.
  if (lines.empty() || lines.back() != index) lines.push_back(index);
}

template <typename Visit>
void GameGrid::ForEachView(Visit visit) {
  for (auto& row : grid) {
    for (Cell& cell : row) {
      if (GridCell* view = cell.gridCell.Get()) visit(*view);
    }
  }
}

// Draws both ends, then the cells between them. With 5 cells the ends look towards cells 1 and 3
// and the loop draws 1 to 3; with 2 cells or fewer there is no neighbour and the loop does not
// run. The placed tint is left off the active line, and off the second end until it is connected.
void GameGrid::DrawLine(PlacedLine& placedLine) {
  const int n = placedLine.Count();
  const bool drawPlaced = &placedLine != ActivePlacedLine() && n > 2;
  DrawLineEndPoint(placedLine, placedLine.EndCell1(), n >= 3 ? placedLine.lineSegments[1].get() : nullptr, drawPlaced);
  DrawLineEndPoint(placedLine, placedLine.EndCell2(),
                   n >= 3 ? placedLine.lineSegments[static_cast<std::size_t>(n - 2)].get() : nullptr,
                   drawPlaced && placedLine.EndCell2().isEndConnected);
  for (int j = 1; j <= n - 2; ++j) DrawLineSegment(placedLine, j, drawPlaced);
}

void GameGrid::DrawLineEndPoint(PlacedLine& placedLine, LineCell& endCell, LineCell* neighbour, bool drawPlaced) {
  // The end points towards its neighbour only if it is connected and the neighbour is not cut.
  const ConnectedDirection d = neighbour != nullptr && endCell.isEndConnected && !neighbour->isCut
                                   ? GetConnectionDirection(endCell.cellPos, neighbour->cellPos)
                                   : ConnectedDirection::None;
  if (!IsOnBoard(endCell.cellPos) || !DrawsInCell(endCell.cellPos)) return;
  NoteDrawnBy(endCell.cellPos, placedLine);
  Cell& cell = grid[static_cast<std::size_t>(endCell.cellPos.row())][static_cast<std::size_t>(endCell.cellPos.col())];
  // The grid shares ownership of the cell, but endCell is a plain reference, so the matching
  // shared pointer is found by comparing addresses.
  cell.lineCell = placedLine.lineSegments.front().get() == &endCell ? placedLine.lineSegments.front()
                                                                    : placedLine.lineSegments.back();
  if (GridCell* view = cell.gridCell.Get()) {
    const platform::Rgba color = GetLineColor(placedLine.lineIndex);
    view->SetLineSegment(true, d == ConnectedDirection::Top, d == ConnectedDirection::Bottom,
                         d == ConnectedDirection::Left, d == ConnectedDirection::Right);
    view->SetColor(color);
    if (drawPlaced) view->SetPlaced(color);
    if (colorBlindAid) {
      view->SetEndSymbol(EndPointSymbols::Sprite(placedLine.lineIndex, symbolPixels),
                         EndPointSymbols::InkOn(color, symbolOnGround));
    }
  }
}

void GameGrid::DrawLineSegment(PlacedLine& placedLine, int segmentIndex, bool drawPlaced) {
  const std::shared_ptr<LineCell>& segment = placedLine.lineSegments[static_cast<std::size_t>(segmentIndex)];
  if (!IsOnBoard(segment->cellPos) || !DrawsInCell(segment->cellPos)) return;
  NoteDrawnBy(segment->cellPos, placedLine);
  Cell& cell = grid[static_cast<std::size_t>(segment->cellPos.row())][static_cast<std::size_t>(segment->cellPos.col())];
  GridCell* view = cell.gridCell.Get();
  const platform::Rgba color = GetLineColor(placedLine.lineIndex);
  // A cut segment leaves lineCell and the drawn shape alone, so whatever an earlier line put in
  // this cell stays.
  if (!segment->isCut) {
    const ConnectedDirection a = GetConnectionDirection(placedLine, *segment, segmentIndex - 1);
    const ConnectedDirection b = GetConnectionDirection(placedLine, *segment, segmentIndex + 1);
    cell.lineCell = segment;
    if (view != nullptr) {
      // Merges the two neighbours into one set of sides: the previous cell to the left and the
      // next one below open Left and Bottom.
      auto either = [&](ConnectedDirection d) { return a == d || b == d; };
      view->SetLineSegment(false, either(ConnectedDirection::Top), either(ConnectedDirection::Bottom),
                           either(ConnectedDirection::Left), either(ConnectedDirection::Right));
      view->SetColor(color);
    }
  }
  // A cut cell keeps the line's tint until the release removes it.
  if (drawPlaced && view != nullptr) view->SetPlaced(color);
}

// Gives the side of p1 on which p2 lies. Row numbers grow downwards, so from (3, 4) to (2, 4) is
// Top. Equal, diagonal or more distant positions give None.
GameGrid::ConnectedDirection GameGrid::GetConnectionDirection(const CellPos& p1, const CellPos& p2) {
  if (p2.col() == p1.col() && p2.row() == p1.row() - 1) return ConnectedDirection::Top;
  if (p2.col() == p1.col() && p2.row() == p1.row() + 1) return ConnectedDirection::Bottom;
  if (p2.row() == p1.row() && p2.col() == p1.col() + 1) return ConnectedDirection::Right;
  if (p2.row() == p1.row() && p2.col() == p1.col() - 1) return ConnectedDirection::Left;
  return ConnectedDirection::None;
}

// Looks from a cell to the one at adjacentIndex along the line. In a line of 4, index 0 is the
// first end, 1 and 2 are inner cells that count unless cut, and 3 is the second end, which counts
// only once connected.
GameGrid::ConnectedDirection GameGrid::GetConnectionDirection(const PlacedLine& placedLine, const LineCell& lineCell,
                                                              int adjacentIndex) {
  const int count = placedLine.Count();
  if (adjacentIndex <= 0) return GetConnectionDirection(lineCell.cellPos, placedLine.EndCell1().cellPos);
  if (adjacentIndex < count - 1) {
    const LineCell& neighbour = *placedLine.lineSegments[static_cast<std::size_t>(adjacentIndex)];
    return neighbour.isCut ? ConnectedDirection::None : GetConnectionDirection(lineCell.cellPos, neighbour.cellPos);
  }
  return placedLine.EndCell2().isEndConnected ? GetConnectionDirection(lineCell.cellPos, placedLine.EndCell2().cellPos)
                                              : ConnectedDirection::None;
}

void GameGrid::ClearLineSegment(Cell& cell) {
  cell.lineCell.reset();
  if (GridCell* view = cell.gridCell.Get()) view->ClearLineSegment();
}

void GameGrid::ResetGridCells() {
  redrawAllDue = true;  // the next DrawLines redraws every cell
  for (auto& row : grid) {
    for (Cell& cell : row) ClearLineSegment(cell);
  }
}

platform::Rgba GameGrid::GetLineColor(int lineIndex) const {
  const std::vector<platform::Rgba>& palette =
      colorBlindAid && !colorBlindLineColors.empty() ? colorBlindLineColors : lineColors;
  if (palette.empty() || lineIndex < 0) return {0.5f, 0.5f, 0.5f, 1.0f};
  return palette[static_cast<std::size_t>(lineIndex) % palette.size()];
}

}  // namespace Korb::Pintara
