#pragma once
// What the game shows, as one JSON object, for the web page's read-only status hook
// (window.lumoraStatus()) that the browser tests and tools read:
//   "scene"        the loaded scene
//   "screens"      what every canvas shows, in drawing order: the visible screens ("MainScreen",
//                  "GameScreen", ... by object name; two during a transition), the open popups
//                  ("LevelCompletePopup" once a level is solved) and the loading cover ("FakeLoading",
//                  the first second of a first start); "screen" the top-most
//   "paused"       whether the game is paused (the page is hidden)
//   "level"        the level on the board (its id, or null), with "rows" and "cols"
//   "moves", "lines", "fill"   the board's counters as shown
//   "solved"       the game reported this level complete and no move was made since
//   "completed", "star"   the game's records of the level on the board: completed at some time,
//                  and with the star
//   "save"         the save file in this run: {"loaded": a usable file was read at the start,
//                  "writes": files written, "failedWrites": writes that kept the old file,
//                  "error": the last failure or null}
//   "cells"        per cell, row-major, its centre in output pixels: [x, y]
//   "play"         on the home screen, the centre of its PLAY button in output pixels; else null
//   "ads"          what the simulated ad services show over the game ("Banner", "Consent", ...)
//   "adButton"     the centre of the button that goes on from the consent form or a full-screen ad
//                  (Consent, Close once it is there) in output pixels; else null
//   "backPresses"  how often the back key reached the game
// It listens to the game's event bus for completed levels and looks at the input once a frame; it
// changes nothing. The web entry point uses it; it builds everywhere so the desktop tests cover it.

#include <memory>
#include <string>

#include "engine/core/handle.hpp"
#include "game/flow/game_event_manager.hpp"

namespace engine {
class Engine;
}
namespace Korb::Pintara {
class LevelData;
}

namespace app {

class GameStatus {
 public:
  explicit GameStatus(engine::Engine& engine);
  ~GameStatus();
  GameStatus(const GameStatus&) = delete;
  GameStatus& operator=(const GameStatus&) = delete;

  [[nodiscard]] std::string Json() const;

 private:
  void OnFrame();
  void ListenToBus();

  engine::Engine& engine_;
  int frameListener_ = 0;
  engine::Handle<Korb::Pintara::GameEventManager> bus_;
  std::weak_ptr<const Korb::Pintara::LevelData> solvedLevel_;
  int solvedMoves_ = -1;
  int backPresses_ = 0;
};

}  // namespace app
