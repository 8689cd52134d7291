/*
 * Plays a list of levels on one shared board, keeping a save and a solved flag for each at the
 * same index. Start sizes those two lists once, so the levels must be filled in before it runs; it
 * then shows the first. A completion event flags the current level as solved, and the flag takes
 * effect at the next Show of that level, which swaps in a fresh save.
 */
#include "app/sample_levels.hpp"

#include <fmt/format.h>

#include "board/game_grid.hpp"
#include "engine/core/engine.hpp"
#include "game/game_event_manager.hpp"

namespace app {

using Korb::Pintara::GameEventManager;

void SampleLevels::Start() {
  saves_.clear();
  for (std::size_t i = 0; i < levels.size(); ++i) saves_.push_back(std::make_shared<Korb::Pintara::LevelSaveData>());
  solved_.assign(levels.size(), false);
  // A board that already has its cell pool is left alone, so it is not initialized twice.
  if (Korb::Pintara::GameGrid* board = grid.Get(); board != nullptr && !board->gridCellPool) board->Initialize();
  if (GameEventManager* bus = GameEventManager::Instance()) {
    bus->RegisterEventHandler(GameEventManager::EventId_ActiveLevelCompleted, {this, &SampleLevels::OnLevelCompleted});
    registered_ = true;
  }
  Show(0);
}

void SampleLevels::OnDestroy() {
  // The bus may be gone before this component, so Exists is asked before Instance.
  if (registered_ && GameEventManager::Exists()) {
    GameEventManager::Instance()->UnRegisterEventHandler(GameEventManager::EventId_ActiveLevelCompleted,
                                                         {this, &SampleLevels::OnLevelCompleted});
  }
}

void SampleLevels::Show(std::size_t index) {
  Korb::Pintara::GameGrid* board = grid.Get();
  // Update passes keys 1 to 4 on unchecked, so with three levels key 4 ends here; with no levels,
  // so does Show(0).
  if (board == nullptr || index >= levels.size()) return;
  current_ = index;
  // A solved sample starts again from an empty board.
  if (solved_[index]) {
    saves_[index] = std::make_shared<Korb::Pintara::LevelSaveData>();
    solved_[index] = false;
  }
  Korb::Pintara::LevelData& level = *levels[index];
  board->SetupLevel(levels[index], saves_[index]);
  if (engine::ui::Label* label = title.Get()) {
    label->SetText(
        fmt::format("SAMPLE {}  <color=#8A93AD>{} x {}</color>", index + 1, level.GridRows(), level.GridCols()));
  }
  if (engine::SceneObject* panel = solvedPanel.Get()) panel->SetActive(false);
}

void SampleLevels::Update() {
  engine::Engine* running = engine::Engine::Current();
  if (running == nullptr) return;
  const platform::KeyCode keys[] = {platform::KeyCode::Digit1, platform::KeyCode::Digit2, platform::KeyCode::Digit3,
                                    platform::KeyCode::Digit4};
  for (std::size_t i = 0; i < 4; ++i) {
    if (running->Input().GetKeyDown(keys[i])) Show(i);
  }
}

void SampleLevels::OnLevelCompleted(const std::string& /*eventId*/, const Korb::EventPayload& data) {
  if (current_ < solved_.size()) solved_[current_] = true;
  const int* moves = data.empty() ? nullptr : data[0].Get<int>();
  const int lines = grid ? static_cast<int>(grid->placedLines.size()) : 0;
  if (engine::ui::Label* text = solvedText.Get()) {
    // With 5 lines on the board, 5 moves earn the star and 6 do not; an empty payload shows 0
    // moves and no star.
    const bool star = moves != nullptr && *moves <= lines;
    text->SetText(fmt::format("SOLVED IN {} MOVES{}", moves != nullptr ? *moves : 0,
                              star ? "\n<color=#FAD726>a perfect solve</color>" : ""));
  }
  if (engine::SceneObject* panel = solvedPanel.Get()) panel->SetActive(true);
}

}  // namespace app
