/*
 * Subscribes to the engine's log on construction, stores each line it is handed, and answers
 * queries by scanning those lines. The destructor unsubscribes with the stored id, because the
 * callback points at this object.
 */
#include "support/log_capture.hpp"

#include <algorithm>

namespace testing_support {

LogCapture::LogCapture() {
  id_ = engine::Log::Subscribe([this](engine::LogLevel level, const std::string& text) {
    lines_.push_back(Line{level, text});
  });
}

LogCapture::~LogCapture() { engine::Log::Unsubscribe(id_); }

// An empty fragment matches every line, so this is then true once anything was captured.
bool LogCapture::Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }

// Level and fragment must match on the same line.
bool LogCapture::Contains(engine::LogLevel level, std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
    return line.level == level && line.text.find(fragment) != std::string::npos;
  });
}

std::size_t LogCapture::Count(engine::LogLevel level) const {
  return static_cast<std::size_t>(
      std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) { return line.level == level; }));
}

std::size_t LogCapture::CountContaining(std::string_view fragment) const {
  return static_cast<std::size_t>(std::count_if(
      lines_.begin(), lines_.end(), [&](const Line& line) { return line.text.find(fragment) != std::string::npos; }));
}

}  // namespace testing_support
