// Fuzzes the level check and the loader with hostile level files. The input is one level file's
// text; it is also read as a pack file (levels two lines each) through the catalogue's gate.
//
// Whatever the check accepts must be what the lenient parser reads as a playable level (sizes in
// range, a full cell table, every solution a path between two distinct open end points), and must
// be safe on the real board: set up with every line hinted, reset (which draws the hints), and
// played along its solution the way the demo does. A crash, a sanitizer report or a broken
// invariant is a finding.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/board_builder.hpp"
#include "board/game_grid.hpp"
#include "board/level_validator.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/packs/pack_catalog.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

using Korb::Pintara::CellPos;
using Korb::Pintara::GameGrid;
using Korb::Pintara::LevelData;

void Check(bool condition) {
  if (!condition) std::abort();
}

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

// An accepted level, as the lenient parser reads it, is one the board can play.
void CheckParsedLevel(LevelData& level, bool hasBody) {
  const int rows = level.GridRows();
  const int cols = level.GridCols();
  const auto& cells = level.GridCells();
  const auto& lines = level.LinePositions();
  if (!hasBody) {
    Check(rows == 0 && cols == 0 && cells.empty() && lines.empty());
    return;
  }
  Check(rows >= 1 && cols >= 1 && rows <= Korb::Pintara::kMaxBoardSide && cols <= Korb::Pintara::kMaxBoardSide);
  Check(cells.size() == static_cast<std::size_t>(rows));
  for (const auto& row : cells) {
    Check(row.size() == static_cast<std::size_t>(cols));
    for (const int code : row) Check(code >= 0 && code <= 2);
  }
  const auto open = [&](const CellPos& p) {
    return cells[static_cast<std::size_t>(p.row())][static_cast<std::size_t>(p.col())] == 0;
  };
  std::set<std::pair<int, int>> ends;
  for (const auto& path : lines) {
    Check(path.size() >= 2);
    for (const CellPos& end : {path.front(), path.back()}) Check(ends.insert({end.row(), end.col()}).second);
  }
  for (const auto& path : lines) {
    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < path.size(); ++i) {
      const CellPos& p = path[i];
      Check(p.row() >= 0 && p.col() >= 0 && p.row() < rows && p.col() < cols);
      Check(open(p));
      Check(seen.insert({p.row(), p.col()}).second);
      if (i > 0) Check(GameGrid::AreCellsAdjacent(path[i - 1], p));
      if (i > 0 && i + 1 < path.size()) Check(ends.count({p.row(), p.col()}) == 0);
    }
  }
}

// With no pointer down, no cell is on two lines and every line keeps its two end points.
void CheckBoard(const GameGrid& grid) {
  std::set<std::pair<int, int>> used;
  for (const auto& line : grid.placedLines) {
    Check(line.Count() >= 2);
    Check(line.EndCell1().isEnd && line.EndCell2().isEnd);
    for (const auto& cell : line.lineSegments) Check(used.insert({cell->cellPos.row(), cell->cellPos.col()}).second);
  }
}

void Play(Board& board, const std::shared_ptr<LevelData>& level) {
  GameGrid& grid = *board.grid;
  const auto& solution = level->LinePositions();
  // Every line hinted, then reset: the reset draws the hinted solutions.
  auto hinted = std::make_shared<Korb::Pintara::LevelSaveData>();
  hinted->hintLineIndices.resize(solution.size());
  std::iota(hinted->hintLineIndices.begin(), hinted->hintLineIndices.end(), 0);
  grid.SetupLevel(level, hinted);
  grid.ResetBoard();
  CheckBoard(grid);

  // A fresh board played along the solution, one finger, as the demo does.
  grid.SetupLevel(level, std::make_shared<Korb::Pintara::LevelSaveData>());
  for (const auto& path : solution) {
    grid.HandlePointerDown(0, grid.CellCenterScreen(path.front()));
    for (std::size_t i = 1; i < path.size(); ++i) grid.HandleDrag(0, grid.CellCenterScreen(path[i]));
    grid.HandlePointerUp(0, grid.CellCenterScreen(path.back()));
    CheckBoard(grid);
  }
  grid.UndoLastMove();
  CheckBoard(grid);
  // The board must not keep pointers into this input's records once the next one replaces them.
  board.engine->RunFrame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Board board;
  const std::string text(reinterpret_cast<const char*>(data), size);

  const Korb::Pintara::LevelCheck check = Korb::Pintara::ValidateLevelText(text);
  Check(check.ok == check.reason.empty());
  Check(check.ok ? check.line == 0 : check.line >= 1);
  auto level = std::make_shared<LevelData>(std::make_shared<const std::string>(text), "fuzz", 0);
  if (check.ok) {
    const bool hasBody = text.find('\n') != std::string::npos;
    CheckParsedLevel(*level, hasBody);
    if (hasBody) Play(board, level);
  }

  // The same bytes as a pack file: whatever the gate lets through is a sound level with a usable id.
  std::vector<std::string> problems;
  for (const Korb::Pintara::LevelFile& file : Korb::Pintara::SplitLevelFile(text, "fuzz.levels", problems)) {
    LevelData packed(file, "fuzz", 0);
    if (!Korb::Pintara::CheckPlayableLevel(packed).ok) continue;
    Check(packed.Id() && Korb::Pintara::LevelIdProblem(*packed.Id()).empty());
    CheckParsedLevel(packed, true);
  }
  return 0;
}
