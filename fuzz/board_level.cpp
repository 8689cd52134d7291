// Fuzzes the board with hostile level files, saved boards and pointer gestures: the input is a level
// file, a zero byte, a saved board (JSON), a zero byte, then gestures three bytes each (kind, row,
// column; rows and columns may fall off the board). Two pointers take part, so a second finger
// presses, drags and lifts in the middle of a gesture; undo, reset and hints come in between. After every step the
// board's own bookkeeping must hold, above all that no cell is on two lines, and the cells a redraw refreshed must be
// what a redraw of every cell draws; any crash, sanitizer report or broken invariant aborts, so the fuzzer reports it.

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "board/board_builder.hpp"
#include "board/game_grid.hpp"
#include "board/grid_cell.hpp"
#include "engine/core/engine.hpp"
#include "engine/json/json.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/ui_builder.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

using Korb::Pintara::CellPos;
using Korb::Pintara::GameGrid;

struct Board {
  std::unique_ptr<platform::HeadlessBackend> backend = platform::HeadlessBackend::WithNullRenderer({1080, 1920});
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(*backend);
  GameGrid* grid = nullptr;

  Board() {
    engine::Log::SetStderrEnabled(false);
    auto canvas = engine::ui::MakeCanvas("Canvas");
    engine::SceneObject* board = canvas->AddChild(Korb::Pintara::MakeBoard({}));
    engine->Runtime().ActiveScene().AddRoot(std::move(canvas));
    grid = Korb::Pintara::BoardGrid(*board);
    grid->Initialize();
    engine->RunFrame();
  }
};

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckInvariants(const GameGrid& grid) {
  const auto lineCount = static_cast<int>(grid.placedLines.size());
  // Which line holds each cell. Only a cut cell (still held by a crossed line until the release)
  // may share its cell with the line being drawn; two end points on one cell are the level's own
  // doing and are left to the level validator.
  struct Holder {
    int line;
    bool isEnd;
  };
  std::unordered_map<CellPos, Holder> holders;
  for (const auto& line : grid.placedLines) {
    Check(line.Count() >= 2);
    Check(line.EndCell1().isEnd && line.EndCell2().isEnd);
    // Every middle cell is in the map under its own position: no line visits a cell twice.
    Check(line.lineSegmentMapping.size() == static_cast<std::size_t>(line.Count() - 2));
    for (std::size_t i = 0; i < line.lineSegments.size(); ++i) {
      const Korb::Pintara::LineCell& cell = *line.lineSegments[i];
      const bool isEnd = i == 0 || i + 1 == line.lineSegments.size();
      Check(cell.isEnd == isEnd);
      if (cell.isCut) {
        Check(grid.isPointerActive);  // cut marks live only while a gesture lasts
        continue;
      }
      const auto [found, inserted] = holders.try_emplace(cell.cellPos, Holder{line.lineIndex, isEnd});
      if (!inserted) Check(found->second.line == line.lineIndex || (found->second.isEnd && isEnd));
    }
  }
  for (const auto& row : grid.grid) {
    for (const auto& cell : row) {
      if (cell.lineCell) Check(cell.lineCell->lineIndex >= 0 && cell.lineCell->lineIndex < lineCount);
    }
  }
  const std::string& fill = grid.FillText();
  int percent = -1;
  const auto [end, error] = std::from_chars(fill.data(), fill.data() + fill.size(), percent);
  Check(error == std::errc() &&
        std::string_view(end, static_cast<std::size_t>(fill.data() + fill.size() - end)) == "%");
  Check(percent >= 0 && percent <= 100);
  const Korb::Pintara::LevelSaveData& save = *grid.currentLevelSaveData;
  Check(save.numMoves >= 0 && save.numMoves <= Korb::Pintara::LevelSaveData::kMaxMoves);
  // Between gestures the saved board is the board (each line read either way), so saving it now
  // and starting the level again would give the same board.
  if (!grid.isPointerActive) {
    Check(save.placedLineSegments.has_value());
    const auto board = grid.GetPlacedLineSegmentCellPositions();
    Check(save.placedLineSegments->size() == board.size());
    for (std::size_t i = 0; i < board.size(); ++i)
      Check(!GameGrid::CheckLineChanged((*save.placedLineSegments)[i], board[i]));
  }
}

// What the cell views show and the occupancy, cell by cell.
std::vector<std::tuple<const void*, bool, platform::Rgba>> Shown(const GameGrid& grid) {
  std::vector<std::tuple<const void*, bool, platform::Rgba>> shown;
  for (const auto& row : grid.grid) {
    for (const auto& cell : row) {
      shown.emplace_back(cell.lineCell.get(), false, platform::Rgba{});
      const Korb::Pintara::GridCell* view = cell.gridCell.Get();
      if (view == nullptr) continue;
      using Piece = Korb::Pintara::GridCell::Piece;
      for (const Piece piece : Korb::Pintara::GridCell::LineSegmentPieces())
        shown.emplace_back(view, view->Shows(piece), view->ColorOf(piece));
      shown.emplace_back(view, view->Shows(Piece::placed), view->ColorOf(Piece::placed));
    }
  }
  return shown;
}

// A redraw refreshes only the cells that can have changed: clearing and redrawing every cell must not
// change what the board shows. Checked after whole gestures, so the drags in between build on one another.
void CheckRefreshIsFull(GameGrid& grid) {
  const auto refreshed = Shown(grid);
  grid.RedrawAllCells();
  Check(refreshed == Shown(grid));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Board board;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t firstZero = input.find('\0');
  const std::string levelText = input.substr(0, firstZero);
  std::string saveText;
  std::string gestures;
  if (firstZero != std::string::npos) {
    const std::size_t secondZero = input.find('\0', firstZero + 1);
    saveText =
        input.substr(firstZero + 1, secondZero == std::string::npos ? std::string::npos : secondZero - firstZero - 1);
    if (secondZero != std::string::npos) gestures = input.substr(secondZero + 1);
  }

  auto level = std::make_shared<Korb::Pintara::LevelData>(std::make_shared<const std::string>(levelText), "fuzz", 0);
  auto save = std::make_shared<Korb::Pintara::LevelSaveData>(
      saveText.empty() ? Korb::Pintara::LevelSaveData{}
                       : Korb::Pintara::LevelSaveData::Load(engine::json::Node::Parse(saveText)));
  GameGrid& grid = *board.grid;
  grid.SetupLevel(level, save);
  CheckInvariants(grid);

  for (std::size_t i = 0; i + 2 < gestures.size(); i += 3) {
    const int row = static_cast<signed char>(gestures[i + 1]) % 20;
    const int col = static_cast<signed char>(gestures[i + 2]) % 20;
    const platform::Vec2 at = grid.CellCenterScreen(CellPos(row, col));
    switch (static_cast<unsigned char>(gestures[i]) % 9) {
      case 0:
        grid.HandlePointerDown(0, at);
        break;
      case 1:
        grid.HandleDrag(0, at);
        break;
      case 2:
        grid.HandlePointerUp(0, at);
        break;
      case 3:
        grid.HandlePointerDown(1, at);
        break;
      case 4:
        grid.HandleDrag(1, at);
        break;
      case 5:
        grid.HandlePointerUp(1, at);
        break;
      case 6:
        grid.UndoLastMove();
        break;
      case 7:
        grid.ResetBoard();
        break;
      case 8:
        // A hint for the line named by the row (any number), or one the board picks by it.
        if (col % 2 == 0) {
          grid.ShowHintForLine(row);
        } else {
          grid.hintRandom = [row](int /*count*/) { return row; };
          grid.ShowHint();
        }
        break;
    }
    CheckInvariants(grid);
    const unsigned kind = static_cast<unsigned char>(gestures[i]) % 9;
    if (kind != 0 && kind != 1 && kind != 3 && kind != 4) CheckRefreshIsFull(grid);
  }
  grid.HandlePointerUp(0, {0, 0});
  grid.HandlePointerUp(1, {0, 0});
  CheckInvariants(grid);
  CheckRefreshIsFull(grid);
  // The board keeps this input's records until the next level replaces them; the frame runs the
  // victory routine of a solved board, which reads them.
  board.engine->RunFrame();
  return 0;
}
