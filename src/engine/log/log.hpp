#pragma once
// The engine and the game log through the base layer's log; this header gives it the engine's name.

#include "base/log/log.hpp"

namespace engine {
using base::Log;
using base::LogLevel;
using base::LogLevelName;
}  // namespace engine
