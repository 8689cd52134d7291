#pragma once
// Replays pointer commands on one casual level through the game's real drawing controller, headless
// on a 1080 × 1920 window with the camera fitted to the level, and describes the drawing after each
// command as one JSON line (see README's "The casual level tool" for the format). Commands, one a
// line, `#` starting a comment:
//   down X Y [ID]   press at the world point (X, Y) with pointer ID (0-7, default 0)
//   move X Y [ID]   move there
//   up [ID]         release where the pointer last was
//   frames N        let N frames pass (1-100000)
// Each command is followed by one frame; `frames N` by N. A preferences store of its own (a
// temporary folder) takes what the level writes.

#include <istream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "casual/flow/line_creator.hpp"
#include "casual/level/casual_level_data.hpp"

namespace engine {
class Engine;
}
namespace platform {
class HeadlessBackend;
}

namespace casual_tools {

struct CasualCommand {
  enum class Kind { Down, Move, Up, Frames };
  Kind kind = Kind::Frames;
  float x = 0.0f;
  float y = 0.0f;
  int pointer = 0;
  int frames = 1;
  std::string text;  // as read, without its comment
};

/// Reads a whole script; false with `error` "LINE: message" at the first line that is not a command.
bool ParseCasualScript(std::istream& in, std::vector<CasualCommand>& commands, std::string& error);

class CasualReplay {
 public:
  explicit CasualReplay(const Korb::Casual::CasualLevelData& level);
  ~CasualReplay();
  CasualReplay(const CasualReplay&) = delete;
  CasualReplay& operator=(const CasualReplay&) = delete;

  /// Runs one command and describes the drawing afterwards.
  nlohmann::ordered_json Run(const CasualCommand& command);
  [[nodiscard]] nlohmann::ordered_json Describe(const std::string& commandText) const;

 private:
  struct Session;
  std::unique_ptr<Session> session_;
};

}  // namespace casual_tools
