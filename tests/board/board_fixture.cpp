/*
 * Builds a playable board inside the headless engine and turns cell coordinates into injected
 * pointer events. The constructor sets up the scene and the grid once; Load then hands the grid a
 * level, and must come before cells are addressed. A gesture goes from a cell to its
 * container-local centre, then to a screen point, then through the backend, with one frame run
 * after each event so that the board has reacted before the test looks. Path, Connected and
 * OccupantLine read the outcome straight from the grid's state.
 */
#include "board/board_fixture.hpp"

#include <sstream>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_builder.hpp"

namespace board_testing {

// For example, id "pair", rows {"00", "00"} and lines {"0,0 0,1"} give `pair`, a newline, then
// {"rows":2,"cols":2,"cells":[[0,0],[0,0]],"line_coords":[[0,0,0,1]]}. The column count is taken
// from the first row, so `rows` must not be empty.
std::string LevelText(const std::string& id, const std::vector<std::string>& rows,
                      const std::vector<std::string>& lines) {
  std::string cells;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    cells += r == 0 ? "[" : ",[";
    // Each character becomes a number of its own, so a cell code is a single digit.
    for (std::size_t c = 0; c < rows[r].size(); ++c) cells += std::string(c == 0 ? "" : ",") + rows[r][c];
    cells += "]";
  }
  std::string coords;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::istringstream in(lines[i]);
    std::string pair;
    std::string flat;
    while (in >> pair) flat += (flat.empty() ? "" : ",") + pair;
    coords += (i == 0 ? "[" : ",[") + flat + "]";
  }
  return id + "\n{\"rows\":" + std::to_string(rows.size()) + ",\"cols\":" + std::to_string(rows.at(0).size()) +
         ",\"cells\":[" + cells + "],\"line_coords\":[" + coords + "]}";
}

BoardFixture::BoardFixture() {
  auto canvas = engine::ui::MakeCanvas("Canvas");
  engine::SceneObject* screen = canvas->AddChild(engine::ui::MakeRect("GameScreen"));
  engine::ui::Stretch(engine::ui::RectOf(*screen));
  gameScreen = &screen->AddComponent<engine::ui::CanvasGroup>();
  engine::SceneObject* board = screen->AddChild(Korb::Pintara::MakeBoard({}));
  // Moving the owning pointer leaves the objects where they are, so `board` and `gameScreen` stay
  // valid.
  ActiveScene().AddRoot(std::move(canvas));
  grid = Korb::Pintara::BoardGrid(*board);
  grid->gameScreen = gameScreen;
  grid->Initialize();
  RunFrames(1);
}

void BoardFixture::Load(const std::string& levelText) { Load(levelText, Korb::Pintara::LevelSaveData{}); }

void BoardFixture::Load(const std::string& levelText, const Korb::Pintara::LevelSaveData& saved) {
  level = std::make_shared<Korb::Pintara::LevelData>(std::make_shared<const std::string>(levelText), "test", 0);
  // A copy: play changes this saved board and not the one the caller passed in.
  save = std::make_shared<Korb::Pintara::LevelSaveData>(saved);
  grid->SetupLevel(level, save);
  RunFrames(1);
}

platform::Vec2 BoardFixture::CellLocal(int row, int col) const { return grid->CellCenterLocal(CellPos(row, col)); }

platform::Vec2 BoardFixture::ToScreen(platform::Vec2 local) const {
  return grid->gridContainer->Frame().screen.Apply(local);
}

void BoardFixture::DownAt(platform::Vec2 local, int pointer) {
  const platform::Vec2 screen = ToScreen(local);
  // Remembered for Up. The table has eight entries, and at() throws for a pointer outside 0 to 7.
  lastPosition_.at(static_cast<std::size_t>(pointer)) = screen;
  backend_->InjectPointer(platform::InputEvent::Type::PointerDown, screen.x, screen.y, pointer);
  RunFrames(1);
}

void BoardFixture::MoveAt(platform::Vec2 local, int pointer) {
  const platform::Vec2 screen = ToScreen(local);
  lastPosition_.at(static_cast<std::size_t>(pointer)) = screen;
  backend_->InjectPointer(platform::InputEvent::Type::PointerMove, screen.x, screen.y, pointer);
  RunFrames(1);
}

void BoardFixture::UpAt(platform::Vec2 local, int pointer) {
  const platform::Vec2 screen = ToScreen(local);
  backend_->InjectPointer(platform::InputEvent::Type::PointerUp, screen.x, screen.y, pointer);
  RunFrames(1);
}

// Releases at the point of this pointer's last DownAt or MoveAt, so a gesture ends without an
// extra jump.
void BoardFixture::Up(int pointer) {
  const platform::Vec2 screen = lastPosition_.at(static_cast<std::size_t>(pointer));
  backend_->InjectPointer(platform::InputEvent::Type::PointerUp, screen.x, screen.y, pointer);
  RunFrames(1);
}

// Needs at least one cell, as front() is undefined on an empty list; a single cell makes a tap.
void BoardFixture::Draw(const std::vector<std::pair<int, int>>& cells, int pointer) {
  Down(cells.front().first, cells.front().second, pointer);
  for (std::size_t i = 1; i < cells.size(); ++i) Move(cells[i].first, cells[i].second, pointer);
  Up(pointer);
}

std::string BoardFixture::Path(int line) const {
  std::string text;
  for (const auto& cell : grid->placedLines.at(static_cast<std::size_t>(line)).lineSegments) {
    if (!text.empty()) text += ' ';
    text += cell->cellPos.ToString();
    if (cell->isCut) text += '*';
  }
  return text;
}

bool BoardFixture::Connected(int line) const {
  const auto& placed = grid->placedLines.at(static_cast<std::size_t>(line));
  return placed.EndCell1().isEndConnected && placed.EndCell2().isEndConnected;
}

int BoardFixture::OccupantLine(int row, int col) const {
  const auto& cell = grid->grid.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
  return cell.lineCell ? cell.lineCell->lineIndex : -1;
}

}  // namespace board_testing
