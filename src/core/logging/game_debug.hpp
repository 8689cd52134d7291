#pragma once
// Logging shortcuts: a number or a text to the game's log at info, warning or error level.

#include <string_view>

namespace Korb {

class GameDebug {
 public:
  static void Log(int value);
  static void Log(std::string_view message);
  static void LogWarning(int value);
  static void LogWarning(std::string_view message);
  static void LogError(int value);
  static void LogError(std::string_view message);
};

}  // namespace Korb
