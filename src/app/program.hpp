#pragma once
// The lumora program: arguments, data folder, log, clock, backend, scenes, the frame loop.

#include <string>
#include <vector>

namespace app {

/// Returns the process exit status: 0 done, 1 could not start, could not write the screenshot or did not
/// autoplay every level asked for, 2 bad arguments (a screenshot aimed at one of the game's own data
/// files included).
int RunProgram(const std::vector<std::string>& args);

}  // namespace app
