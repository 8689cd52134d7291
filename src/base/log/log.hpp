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

  /// Starts writing to `path`. The previous run's file becomes `<name>.previous`, but only once the
  /// new file has taken its first line: a log that cannot be written never costs the old one. A
  /// `path` (or `.previous`) that is not a regular file is moved aside. Returns false, after one
  /// warning, when there is no file to write to; logging to stderr and subscribers goes on.
  static bool OpenFile(const std::filesystem::path& path);
  static void CloseFile();
  /// The file being written to; empty when there is none (never opened, closed, or given up after a
  /// failed write, which is warned about once).
  [[nodiscard]] static std::filesystem::path FilePath();

  /// Lines below this level are not echoed to stderr (they still reach the file and subscribers).
  static void SetStderrLevel(LogLevel minimum);
  static void SetStderrEnabled(bool enabled);
};

}  // namespace base
