/*
 * Forwards each call straight to the engine's log at the matching level, turning numbers into
 * decimal text first; it holds no state and adds no tag to the message.
 */
#include "core/logging/game_debug.hpp"

#include <string>

#include "engine/log/log.hpp"

namespace Korb {

void GameDebug::Log(int value) { engine::Log::Info(std::to_string(value)); }
void GameDebug::Log(std::string_view message) { engine::Log::Info(message); }
void GameDebug::LogWarning(int value) { engine::Log::Warning(std::to_string(value)); }
void GameDebug::LogWarning(std::string_view message) { engine::Log::Warning(message); }
void GameDebug::LogError(int value) { engine::Log::Error(std::to_string(value)); }
void GameDebug::LogError(std::string_view message) { engine::Log::Error(message); }

}  // namespace Korb
