#include "analytics/decimal_text.hpp"

#include <cctype>
#include <cmath>
#include <locale>
#include <sstream>

#include <fmt/format.h>

namespace analytics {

// fmt formats without a locale unless asked to; the stream below reads with the classic one
// whatever std::locale::global says.
std::string DecimalText(double value) { return fmt::format("{}", value); }

std::optional<double> ParseDecimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // Only a sign, a digit or a point may start a number: the stream would skip white space.
  const std::string_view digits = text[0] == '-' || text[0] == '+' ? text.substr(1) : text;
  if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits[0])) != 0 || digits[0] == '.')) {
    return std::nullopt;
  }
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double value = 0.0;
  in >> value;
  if (in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace analytics
