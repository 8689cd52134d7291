/*
 * Decides whether a simulated ad load fills, and gives code and message when it does not; Draw and
 * Between advance the same random source, so a seeded run repeats only if its calls come in the
 * same order.
 */
#include "simulated/ad_fill.hpp"

#include <fmt/format.h>

namespace simulated {

AdFill::AdFill(std::optional<std::uint32_t> seed) : random_(seed ? *seed : std::random_device{}()) {}

std::optional<platform::ServiceError> AdFill::Draw(AdFormatSettings& format, bool reachable) {
  // A scripted failure or a lost network returns before the random source is touched, so neither
  // shifts later draws.
  if (!format.failCodes.empty()) {
    const int code = format.failCodes.front();
    format.failCodes.erase(format.failCodes.begin());
    return platform::ServiceError{code, MessageOf(code)};
  }
  if (!reachable) return platform::ServiceError{kNoNetworkCode, MessageOf(kNoNetworkCode)};
  // With a fill rate of 0.3, a draw of 0.29 fills and one of 0.3 does not; a rate of 0 never
  // fills.
  if (std::uniform_real_distribution<double>(0.0, 1.0)(random_) >= format.fillRate) {
    return platform::ServiceError{kNoFillCode, MessageOf(kNoFillCode)};
  }
  return std::nullopt;
}

double AdFill::Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }

std::string AdFill::MessageOf(int code) {
  switch (code) {
    case kNoFillCode:
      return "no fill";
    case kNoNetworkCode:
      return "no internet connection";
    default:
      return fmt::format("simulated failure {}", code);
  }
}

}  // namespace simulated
