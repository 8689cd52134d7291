#pragma once
// The board replay tool's script: one command per line, '#' starts a comment.
//   down R C [ID] | move R C [ID] | up [ID]          pointer ID (default 0) at the centre of cell (R, C)
//   downxy X Y [ID] | movexy X Y [ID] | upxy X Y [ID]  a container-local point (origin at the centre, y up)
//   undo | reset                                      the board's undo and reset controls
//   hint N                                            reveal line N as a hint (recorded and counted)

#include <optional>
#include <string>
#include <vector>

namespace board_tool {

struct ReplayCommand {
  enum class Kind { Down, Move, Up, Undo, Reset, Hint };
  Kind kind = Kind::Down;
  std::string text;      // the line as read, without its comment
  bool atCell = false;   // R C given
  bool atPoint = false;  // X Y given
  int row = 0;
  int col = 0;
  float x = 0.0f;
  float y = 0.0f;
  int pointer = 0;
  int line = 0;  // hint N
  int lineNumber = 0;
};

struct ScriptResult {
  std::vector<ReplayCommand> commands;
  std::string error;  // "LINE: message" of the first bad line; empty when the script is good
};

ScriptResult ParseReplayScript(const std::string& text);

}  // namespace board_tool
