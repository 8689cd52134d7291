/*
 * Turns DateTime values into text and back. Reading has two stages: a small cursor checks the
 * layout and collects raw numbers, then DateTime's Try functions decide whether those numbers make
 * a real date, so either stage can end in nullopt. Writing walks a pattern and replaces the tokens
 * it knows. The ticks and binary forms are plain decimal integers that share one strict parser.
 */
#include "engine/clock/date_text.hpp"

#include <charconv>
#include <cstdint>
#include <iterator>

#include <fmt/format.h>

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// A left-to-right reader over the text; each step either consumes what it expects or fails.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Takes up to maxDigits digits, then fails if yet another digit follows, so "123" is not read as
  // 12 with a leftover 3. The callers ask for seven digits at most, which keeps out within int. On
  // failure the position and out may already have changed, so the caller has to drop the reader
  // rather than try another layout with it.
  bool Number(int minDigits, int maxDigits, int& out) {
    int digits = 0;
    out = 0;
    while (digits < maxDigits && pos_ < text_.size() && IsDigit(text_[pos_])) {
      out = out * 10 + (text_[pos_++] - '0');
      ++digits;
    }
    return digits >= minDigits && !(pos_ < text_.size() && IsDigit(text_[pos_]));
  }
  bool Literal(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  bool OneOf(char a, char b) { return Literal(a) || Literal(b); }
  bool AtEnd() const { return pos_ == text_.size(); }

  // "[.fffffff]" as ticks: 1 to 7 digits, scaled to seven places.
  bool Fraction(std::int64_t& ticks) {
    ticks = 0;
    if (!Literal('.')) return true;
    int value = 0;
    const std::size_t start = pos_;
    if (!Number(1, 7, value)) return false;
    ticks = value;
    // ".5" is read as 5 with one digit, and six multiplications make it 5,000,000 ticks, half a
    // second.
    for (std::size_t digits = pos_ - start; digits < 7; ++digits) ticks *= 10;
    return true;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  std::string_view text_;
  std::size_t pos_ = 0;
};

struct Fields {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::int64_t fractionTicks = 0;
};

bool ReadTime(Reader& r, int minHourDigits, Fields& f) {
  return r.Number(minHourDigits, 2, f.hour) && r.Literal(':') && r.Number(2, 2, f.minute) && r.Literal(':') &&
         r.Number(2, 2, f.second) && r.Fraction(f.fractionTicks);
}

// yyyy-MM-dd[(T| )HH:mm:ss[.f]]
bool ReadIso(std::string_view text, Fields& f) {
  Reader r(text);
  if (!(r.Number(4, 4, f.year) && r.Literal('-') && r.Number(2, 2, f.month) && r.Literal('-') &&
        r.Number(2, 2, f.day))) {
    return false;
  }
  // A bare date ends here, and the time fields keep their initial zeros, which mean midnight.
  if (r.AtEnd()) return true;
  return r.OneOf('T', ' ') && ReadTime(r, 2, f) && r.AtEnd();
}

// M/d/yyyy H:mm:ss[.f]
bool ReadDefault(std::string_view text, Fields& f) {
  Reader r(text);
  return r.Number(1, 2, f.month) && r.Literal('/') && r.Number(1, 2, f.day) && r.Literal('/') &&
         r.Number(4, 4, f.year) && r.Literal(' ') && ReadTime(r, 1, f) && r.AtEnd();
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  // from_chars accepts a leading minus but neither white space nor a plus sign, so the trim has to
  // come first. Overflow sets the error, and comparing ptr with end refuses trailing characters,
  // as in "12x".
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string DateText::Format(const DateTime& value) { return Format(value, "MM/dd/yyyy HH:mm:ss"); }

std::string DateText::FormatIsoDate(const DateTime& value) { return Format(value, "yyyy-MM-dd"); }

std::string DateText::Format(const DateTime& value, std::string_view pattern) {
  struct Token {
    std::string_view text;
    int (DateTime::*field)() const;
    int width;
  };
  // Case tells month (MM) from minute (mm). No token is a prefix of another, so at most one can
  // match at a given position.
  static constexpr Token kTokens[] = {
      {"yyyy", &DateTime::Year, 4}, {"fff", &DateTime::Millisecond, 3}, {"MM", &DateTime::Month, 2},
      {"dd", &DateTime::Day, 2},    {"HH", &DateTime::Hour, 2},         {"mm", &DateTime::Minute, 2},
      {"ss", &DateTime::Second, 2},
  };
  std::string out;
  out.reserve(pattern.size() + 8);
  std::size_t i = 0;
  while (i < pattern.size()) {
    const Token* match = nullptr;
    for (const Token& token : kTokens) {
      if (pattern.substr(i, token.text.size()) == token.text) {
        match = &token;
        break;
      }
    }
    if (match == nullptr) {
      out += pattern[i++];
      continue;
    }
    // The inner braces take the width argument, so minute 7 with width 2 is written as 07.
    fmt::format_to(std::back_inserter(out), "{:0{}}", (value.*match->field)(), match->width);
    i += match->text.size();
  }
  return out;
}

std::optional<DateTime> DateText::Parse(std::string_view text) {
  text = Trim(text);
  Fields f;
  if (!ReadIso(text, f)) {
    // The failed ISO attempt may have left values behind, such as year 1 from "1/4/2027", so the
    // second layout starts from zeros.
    f = Fields{};
    if (!ReadDefault(text, f)) return std::nullopt;
  }
  // The readers check digits and separators only; month 13 or 30 February gets this far and is
  // refused here.
  auto value = DateTime::TryCreate(f.year, f.month, f.day, f.hour, f.minute, f.second);
  if (!value) return std::nullopt;
  // The fraction is below one second, so even 9999-12-31 23:59:59.9999999 lands exactly on
  // MaxTicks without being clamped.
  return value->AddTicks(f.fractionTicks);
}

std::string DateText::FormatTicks(const DateTime& value) { return fmt::format("{}", value.Ticks()); }

std::optional<DateTime> DateText::ParseTicks(std::string_view text, DateTimeKind kind) {
  const auto ticks = ParseInt64(text);
  if (!ticks) return std::nullopt;
  return DateTime::TryFromTicks(*ticks, kind);
}

// A local value prints as a negative number, because its kind flag is the sign bit.
std::string DateText::FormatBinary(const DateTime& value) { return fmt::format("{}", value.ToBinary()); }

std::optional<DateTime> DateText::ParseBinary(std::string_view text) {
  const auto binary = ParseInt64(text);
  if (!binary) return std::nullopt;
  return DateTime::TryFromBinary(*binary);
}

}  // namespace engine
