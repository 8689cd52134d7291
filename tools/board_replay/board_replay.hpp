#pragma once
// Replays pointer commands on one level through the real board component in a headless engine, and
// describes the board after each command as one JSON object. Every command is followed by 0.2 s of
// game time, so what the board does a moment later (the report of a solved level 0.1 s after the
// release) shows in the line of the command that caused it.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "board/level_data.hpp"
#include "board/level_save_data.hpp"
#include "board_replay/replay_script.hpp"
#include "platform/geometry.hpp"

namespace engine {
class Engine;
}
namespace platform {
class HeadlessBackend;
}
namespace Korb::Pintara {
class GameGrid;
}

namespace board_tool {

class BoardReplay {
 public:
  explicit BoardReplay(platform::Vec2 containerSize);
  ~BoardReplay();
  BoardReplay(const BoardReplay&) = delete;
  BoardReplay& operator=(const BoardReplay&) = delete;

  /// Puts the level on the board when it passes the board's level check (a text without a line feed
  /// is the empty board); otherwise `error` is "LINE: reason" and the board is left as it was.
  bool LoadLevel(const std::string& levelText, std::string& error);
  /// The same, starting from a saved board (the object LevelSaveData::Save() writes).
  bool LoadLevel(const std::string& levelText, const Korb::Pintara::LevelSaveData& saved, std::string& error);
  /// The saved board as it is now.
  [[nodiscard]] nlohmann::ordered_json Saved() const;

  /// Runs one command and returns the board as it is afterwards.
  nlohmann::ordered_json Run(const ReplayCommand& command);
  [[nodiscard]] nlohmann::ordered_json Describe(const std::string& commandText) const;

 private:
  void Pointer(const ReplayCommand& command);

  // Declared before the engine so they outlive it: tearing the scene down releases a pointer that is
  // still down, and the board counts that last move into the level and its saved board.
  std::unique_ptr<platform::HeadlessBackend> backend_;
  std::shared_ptr<Korb::Pintara::LevelData> level_;
  std::shared_ptr<Korb::Pintara::LevelSaveData> save_ = std::make_shared<Korb::Pintara::LevelSaveData>();
  nlohmann::ordered_json events_ = nlohmann::ordered_json::array();  // since the last command
  platform::Vec2 lastScreen_[8] = {};
  std::unique_ptr<engine::Engine> engine_;
  Korb::Pintara::GameGrid* grid_ = nullptr;
};

}  // namespace board_tool
