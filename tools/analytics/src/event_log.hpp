#pragma once
// The analytics records of one player: analytics.jsonl of a data folder, one JSON object a line
// ({"time", "service", "event", "params"}), in the order they were written. Reading is lenient: a
// line that is not such an object (a torn line a crash left, a hand edit) is counted and skipped,
// and never stops the report.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace analytics_report {

struct LogEvent {
  /// Seconds since 1970-01-01 UTC; nothing when the line's time cannot be read.
  std::optional<double> time;
  std::string service;
  std::string event;
  nlohmann::json params = nlohmann::json::object();

  /// The parameter `name` as text (numbers written as text too); empty when absent.
  [[nodiscard]] std::string Text(const std::string& name) const;
  /// The parameter `name` as a whole number (from text or a number); nothing otherwise.
  [[nodiscard]] std::optional<long long> Whole(const std::string& name) const;
  /// The parameter `name` as a finite number; nothing otherwise.
  [[nodiscard]] std::optional<double> Number(const std::string& name) const;
};

struct PlayerLog {
  /// The file it was read from.
  std::filesystem::path source;
  std::vector<LogEvent> events;
  std::size_t unreadableLines = 0;
};

/// "2027-01-04T09:30:00.250Z" (the records' form) as seconds since 1970; nothing for anything else.
[[nodiscard]] std::optional<double> ParseRecordTime(const std::string& text);

/// The records in `text` (the bytes of one analytics.jsonl).
[[nodiscard]] PlayerLog ParsePlayerLog(const std::string& text);

/// Reads `path`: a data folder (its analytics.jsonl) or the file itself. Nothing, with one line in
/// `error`, when it cannot be read.
[[nodiscard]] std::optional<PlayerLog> ReadPlayerLog(const std::filesystem::path& path, std::string& error);

}  // namespace analytics_report
