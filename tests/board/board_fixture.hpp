#pragma once
// A board on a canvas in a running headless engine, driven through the real pointer routing:
// Down / Move / Up at the centre of a cell or at a container-local point, one frame per event.

#include <memory>
#include <string>
#include <vector>

#include "board/board_builder.hpp"
#include "board/game_grid.hpp"
#include "board/level_data.hpp"
#include "board/level_save_data.hpp"
#include "board/recording_services.hpp"
#include "support/engine_fixture.hpp"

namespace board_testing {

using Korb::Pintara::CellPos;

/// Level text from rows of cell codes and solution paths written as "r,c r,c ...".
std::string LevelText(const std::string& id, const std::vector<std::string>& rows,
                      const std::vector<std::string>& lines);

class BoardFixture : public testing_support::EngineFixture {
 protected:
  BoardFixture();

  /// Puts a level on the board with a fresh saved board (or `save` when given).
  void Load(const std::string& levelText);
  void Load(const std::string& levelText, const Korb::Pintara::LevelSaveData& save);

  void Down(int row, int col, int pointer = 0) { DownAt(CellLocal(row, col), pointer); }
  void Move(int row, int col, int pointer = 0) { MoveAt(CellLocal(row, col), pointer); }
  void Up(int pointer = 0);
  void DownAt(platform::Vec2 local, int pointer = 0);
  void MoveAt(platform::Vec2 local, int pointer = 0);
  void UpAt(platform::Vec2 local, int pointer = 0);
  /// Down on the first cell, a move through each next one, up.
  void Draw(const std::vector<std::pair<int, int>>& cells, int pointer = 0);

  [[nodiscard]] platform::Vec2 CellLocal(int row, int col) const;
  [[nodiscard]] platform::Vec2 ToScreen(platform::Vec2 local) const;

  /// The line's cells in list order as "r_c r_c ...", with cut cells marked "r_c*".
  [[nodiscard]] std::string Path(int line) const;
  [[nodiscard]] bool Connected(int line) const;
  /// The occupancy of a cell: the line index drawn there, or -1.
  [[nodiscard]] int OccupantLine(int row, int col) const;

  RecordingServices services;  // first, so it outlives the board
  Korb::Pintara::GameGrid* grid = nullptr;
  std::shared_ptr<Korb::Pintara::LevelData> level;
  std::shared_ptr<Korb::Pintara::LevelSaveData> save;
  /// The game screen the board fades out when a level is solved.
  engine::ui::CanvasGroup* gameScreen = nullptr;

 private:
  std::vector<platform::Vec2> lastPosition_ = std::vector<platform::Vec2>(8);
};

}  // namespace board_testing
