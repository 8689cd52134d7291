/*
 * Turns the bytes of an analytics log into events that the report can query. ReadPlayerLog finds
 * and reads the file, ParsePlayerLog splits it into lines and parses each on its own, and
 * ParseRecordTime turns a time stamp into seconds. Parameters stay as JSON in the event and are
 * converted only when Text, Whole or Number asks for one, so a parameter of an unexpected type
 * costs that one value and not the event.
 */
#include "event_log.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "base/file/posix_file.hpp"

namespace analytics_report {
namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian), after Howard Hinnant's algorithm.
long long DaysFromCivil(long long year, unsigned month, unsigned day) {
  // January and February count as the end of the year before, which puts the leap day last in the
  // year and keeps it out of the month arithmetic.
  year -= month <= 2 ? 1 : 0;
  // Subtracting 399 makes the division round down for negative years: year -1 gives era -1, not 0.
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  // Months count from March as 0, and (153 * m + 2) / 5 is the number of days before month m: 0
  // for March, 31 for April, 61 for May.
  const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days. For 1970-01-01 the era is 4 and the day of the era
  // 135080: 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

// Accepts exactly `count` ASCII digits, with no sign or space. On failure `value` may already hold
// the digits before the bad one, so it counts only when the result is true.
bool Digits(const std::string& text, std::size_t at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

std::string LogEvent::Text(const std::string& name) const {
  const auto found = params.find(name);
  if (found == params.end()) return {};
  if (found->is_string()) return found->get<std::string>();
  // Numbers and booleans come out in their JSON spelling, such as 12 or true. Null, arrays and
  // objects fall through to the empty text, just like an absent parameter.
  if (found->is_number() || found->is_boolean()) return found->dump();
  return {};
}

std::optional<long long> LogEvent::Whole(const std::string& name) const {
  const auto found = params.find(name);
  if (found == params.end()) return std::nullopt;
  // A number written with a fraction or exponent is not an integer to the JSON library, so 3.0
  // gives nothing.
  if (found->is_number_integer()) return found->get<long long>();
  if (!found->is_string()) return std::nullopt;
  const std::string text = found->get<std::string>();
  // At most 18 characters, sign included, stay below the limit of long long (about 9.2e18), so the
  // loop below cannot overflow.
  if (text.empty() || text.size() > 18) return std::nullopt;
  const bool negative = text[0] == '-';
  if (negative && text.size() == 1) return std::nullopt;
  long long value = 0;
  for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

std::optional<double> LogEvent::Number(const std::string& name) const {
  const auto found = params.find(name);
  // Unlike Whole, this takes no number written as text.
  if (found == params.end() || !found->is_number()) return std::nullopt;
  const double value = found->get<double>();
  return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> ParseRecordTime(const std::string& text) {
  // yyyy-MM-ddTHH:mm:ss[.fff...]Z
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  // The length is tested first: 20 characters is the shortest form, without a fraction, and it
  // keeps every fixed position read here, and position 19 below, inside the text.
  if (text.size() < 20 || !Digits(text, 0, 4, year) || text[4] != '-' || !Digits(text, 5, 2, month) || text[7] != '-' ||
      !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) || text[13] != ':' ||
      !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second)) {
    return std::nullopt;
  }
  // Second 60 is let through for a leap second; it gives the same value as second 0 of the next
  // minute.
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  double fraction = 0.0;
  std::size_t at = 19;
  if (text[at] == '.') {
    long long digits = 0;
    long long scale = 1;
    // Stops after nine digits, when the scale reaches a billion. For .250 the digits are 250 and
    // the scale 1000, which makes 0.25.
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9' && scale < 1'000'000'000; ++at) {
      digits = digits * 10 + (text[at] - '0');
      scale *= 10;
    }
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;  // finer than a nanosecond
    fraction = static_cast<double>(digits) / static_cast<double>(scale);
  }
  // The Z has to be the last character, so a zone offset or trailing text is refused.
  if (at + 1 != text.size() || text[at] != 'Z') return std::nullopt;
  const long long days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return static_cast<double>(days) * 86400.0 + hour * 3600.0 + minute * 60.0 + second + fraction;
}

PlayerLog ParsePlayerLog(const std::string& text) {
  PlayerLog log;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a newline is still read.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    // Blank lines are not counted as unreadable; the \r covers files with Windows line ends.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // With false as the last argument a syntax error throws nothing and yields a discarded value,
    // which is not an object and so is counted below.
    const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    if (!record.is_object() || !record.contains("event") || !record["event"].is_string()) {
      ++log.unreadableLines;
      continue;
    }
    LogEvent event;
    event.event = record["event"].get<std::string>();
    if (const auto service = record.find("service"); service != record.end() && service->is_string()) {
      event.service = service->get<std::string>();
    }
    // A missing or malformed time leaves the event in the log without one.
    if (const auto time = record.find("time"); time != record.end() && time->is_string()) {
      event.time = ParseRecordTime(time->get<std::string>());
    }
    if (const auto params = record.find("params"); params != record.end() && params->is_object()) {
      event.params = *params;
    }
    log.events.push_back(std::move(event));
  }
  return log;
}

std::optional<PlayerLog> ReadPlayerLog(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  // The error_code form does not throw: a path that does not exist is simply no directory, and
  // opening it then fails below.
  const std::filesystem::path file = std::filesystem::is_directory(path, ec) ? path / "analytics.jsonl" : path;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read (" + base::ErrnoReason(errno) + ")";
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  PlayerLog log = ParsePlayerLog(bytes.str());
  log.source = file;
  return log;
}

}  // namespace analytics_report
