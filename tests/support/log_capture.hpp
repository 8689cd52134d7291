/*
 * Keeps log lines with their levels from construction to destruction, for tests to search or
 * count; Clear drops the lines but leaves the subscription running.
 */
#pragma once
// Collects the log lines written while it exists.

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.hpp"

namespace testing_support {

class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  // The subscribed callback captures `this`, so a copy would share the id and unsubscribe it
  // twice.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] const std::vector<Line>& Lines() const { return lines_; }
  [[nodiscard]] bool Contains(std::string_view fragment) const;
  [[nodiscard]] bool Contains(engine::LogLevel level, std::string_view fragment) const;
  [[nodiscard]] std::size_t Count(engine::LogLevel level) const;
  [[nodiscard]] std::size_t CountContaining(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  int id_ = 0;
  std::vector<Line> lines_;
};

}  // namespace testing_support
