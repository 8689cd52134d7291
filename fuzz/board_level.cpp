// Fuzzes the board with hostile level files, saved boards and pointer gestures: the input is a level
// file, a zero byte, a saved board (JSON), a zero byte, then gestures three bytes each (kind, row,
// column; rows and columns may fall off the board). After every step the board's own bookkeeping
// must hold; any crash, sanitizer report or broken invariant is a finding.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "board/board_builder.hpp"
#include "board/game_grid.hpp"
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
    engine->GetWorld().ActiveScene().AddRoot(std::move(canvas));
    grid = Korb::Pintara::BoardGrid(*board);
    grid->Initialize();
    engine->RunFrame();
  }
};

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckInvariants(const GameGrid& grid) {
  for (const auto& line : grid.placedLines) {
    Check(line.Count() >= 2);
    Check(line.EndCell1().isEnd && line.EndCell2().isEnd);
    Check(line.lineSegmentMapping.size() <= static_cast<std::size_t>(line.Count() - 2));
  }
  for (const auto& row : grid.grid) {
    for (const auto& cell : row) {
      if (cell.lineCell)
        Check(cell.lineCell->lineIndex >= 0 && cell.lineCell->lineIndex < static_cast<int>(grid.placedLines.size()));
    }
  }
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

  Korb::Pintara::LevelData level(std::make_shared<const std::string>(levelText), "fuzz", 0);
  Korb::Pintara::LevelSaveData save = saveText.empty()
                                          ? Korb::Pintara::LevelSaveData{}
                                          : Korb::Pintara::LevelSaveData::Load(engine::json::Node::Parse(saveText));
  GameGrid& grid = *board.grid;
  grid.SetupLevel(level, save);
  CheckInvariants(grid);

  for (std::size_t i = 0; i + 2 < gestures.size(); i += 3) {
    const int row = static_cast<signed char>(gestures[i + 1]) % 20;
    const int col = static_cast<signed char>(gestures[i + 2]) % 20;
    const platform::Vec2 at = grid.CellCenterScreen(CellPos(row, col));
    switch (static_cast<unsigned char>(gestures[i]) % 6) {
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
        grid.UndoLastMove();
        break;
      case 5:
        grid.ResetBoard();
        break;
    }
    CheckInvariants(grid);
  }
  grid.HandlePointerUp(0, {0, 0});
  // The board must not keep pointers into this input's records once the next level replaces them.
  board.engine->RunFrame();
  return 0;
}
