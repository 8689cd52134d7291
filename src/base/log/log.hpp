#pragma once
// The process-wide log: info / warning / error lines to stderr, to a file in the data folder and to
// any subscriber (the on-screen logger, tests). Safe to call from any thread. Never log a secret.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace base {

enum class LogLevel { Info, Warning, Error };

[[nodiscard]] std::string_view LogLevelName(LogLevel level);

class Log {
 public:
  using Subscriber = std::function<void(LogLevel, const std::string&)>;

  static void Write(LogLevel level, std::string_view message);
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  /// Subscribers are called on the thread that logs, outside the log's lock, so they may log too.
  static int Subscribe(Subscriber subscriber);
  static void Unsubscribe(int id);

  /// Starts writing to `path` (the previous run's file is kept beside it as `<name>.previous`).
  /// Returns false when the file cannot be opened; logging to stderr goes on.
  static bool OpenFile(const std::filesystem::path& path);
  static void CloseFile();

  /// Lines below this level are not echoed to stderr (they still reach the file and subscribers).
  static void SetStderrLevel(LogLevel minimum);
  static void SetStderrEnabled(bool enabled);
};

}  // namespace base
