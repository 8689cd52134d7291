#pragma once
// The lumora program: arguments, data folder, log, clock, backend, scenes, the frame loop.

#include <string>
#include <vector>

namespace app {

/// Returns the process exit status: 0 done, 1 could not start, 2 bad arguments.
int RunProgram(const std::vector<std::string>& args);

}  // namespace app
