#pragma once
// One value of the remote configuration, as the service hands it out: text, read as the type the
// caller wants. A read that does not fit the text (a number asked of "true") gives nothing, so the
// caller keeps what it had; the service never turns a bad value into 0.

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// Where a value came from: the server (fetched and activated), the defaults the game set, or
/// neither (Static: the key is unknown and reads as empty).
enum class RemoteValueSource : std::uint8_t { Static, Default, Remote };

class RemoteValue {
 public:
  RemoteValue() = default;
  RemoteValue(std::string text, RemoteValueSource source) : text_(std::move(text)), source_(source) {}

  [[nodiscard]] const std::string& AsString() const { return text_; }
  [[nodiscard]] RemoteValueSource Source() const { return source_; }

  /// A whole decimal number ("40", "-3"); nothing for "25.9", "true" or "".
  [[nodiscard]] std::optional<std::int64_t> AsInt64() const {
    if (!StartsLikeNumber()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text_.c_str(), &end, 10);
    if (errno != 0 || end != text_.c_str() + text_.size()) return std::nullopt;
    return static_cast<std::int64_t>(value);
  }

  /// Any finite decimal number ("25.9", "40", "1e3"); nothing for "true", "nan" or "".
  [[nodiscard]] std::optional<double> AsDouble() const {
    if (!StartsLikeNumber()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text_.c_str(), &end);
    if (errno != 0 || end != text_.c_str() + text_.size() || !std::isfinite(value)) return std::nullopt;
    return value;
  }

  /// "true", "1", "yes", "on" and "false", "0", "no", "off" in any case; nothing for the rest.
  [[nodiscard]] std::optional<bool> AsBool() const {
    std::string lower;
    for (const char c : text_) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") return true;
    if (lower == "false" || lower == "0" || lower == "no" || lower == "off") return false;
    return std::nullopt;
  }

 private:
  // strtod and strtoll skip leading white space and strtod reads "inf", "nan" and hex: none of
  // that is a number the server sends.
  [[nodiscard]] bool StartsLikeNumber() const {
    const std::string_view digits = text_.size() > 1 && (text_[0] == '-' || text_[0] == '+')
                                        ? std::string_view(text_).substr(1)
                                        : std::string_view(text_);
    if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits[0])) || digits[0] == '.')) return false;
    return digits.size() < 2 || !(digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'));
  }

  std::string text_;
  RemoteValueSource source_ = RemoteValueSource::Static;
};

}  // namespace platform
