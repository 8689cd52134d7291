#pragma once
// `lumora --headless --autoplay N`: a robot plays N levels from wherever the game puts the player.
// It draws each level's solution (from the level file) cell by cell through real pointer events,
// one line per frame, taps through what the flow shows after a solve as a player would (the
// level-complete popup's Next once its buttons answer, and the rank-up popup's Continue at a
// milestone), and prints one JSON line per solved level:
//
//   {"pack":"main","index":0,"level":"main_0001","moves":5,"star":true,"hints":5,"frame":97,"peak_kb":31240}
//
// index is the level's 0-based place in its pack, hints the player's hint balance after the solve,
// frame the frame of the solve, peak_kb the process's peak resident memory so far (VmHWM; null where
// the system does not say). When it cannot go on (a level that does not get solved, a flow that
// stops offering a next level) it says why on standard error and the run ends.
//
// With --mode daily, weekly or timetrial it plays that challenge mode's packs instead, and each
// line leads with the mode: {"mode":"daily","pack":"daily_03",...}. With --mode jigsaw it opens the
// jigsaw and plays the level of the piece the hand points at, piece after piece and picture after
// picture (the next picture's video when it is still a day away); each line leads with the mode, the
// picture and the piece, both from 1: {"mode":"jigsaw","picture":1,"piece":4,"pack":"jigsaw",...}.
//
// The robot and the way it plays each screen live in src/robot/ (robot::Autoplayer, the classic
// game's strategies, the challenge modes' and the jigsaw's); this is where the program puts them together.

#include <cstdio>
#include <memory>
#include <string_view>

#include "robot/autoplayer.hpp"

namespace engine {
class Engine;
}
namespace platform {
class HeadlessBackend;
}

namespace app {

using AutoplayResult = robot::AutoplayResult;

/// Starts the robot on `engine`; it asks the engine to quit once `levels` levels are solved or it
/// cannot go on. The result is filled in as it plays.
/// `mode` is "classic", "daily", "weekly", "timetrial" or "jigsaw" (anything else plays the classic game).
[[nodiscard]] std::shared_ptr<const AutoplayResult> InstallAutoplay(engine::Engine& engine,
                                                                    platform::HeadlessBackend& backend, int levels,
                                                                    std::FILE* out = stdout,
                                                                    std::string_view mode = "classic");

}  // namespace app
