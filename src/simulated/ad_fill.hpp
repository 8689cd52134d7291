#pragma once
// Whether a simulated ad load fills: the next scripted failure code of the format first (the
// settings' fail_codes, one per load), then the network (no ad without it), then a draw against the
// format's fill rate. One draw source per service, seeded from ads.seed when the settings give one,
// so a run can be repeated.

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "platform/services/service_error.hpp"
#include "simulated/service_settings.hpp"

namespace simulated {

class AdFill {
 public:
  static constexpr int kNoFillCode = AdSettings::kNoFillCode;
  static constexpr int kNoNetworkCode = 520;

  explicit AdFill(std::optional<std::uint32_t> seed);

  /// Nothing when the load fills, else why it failed. Uses up one of `format.failCodes`.
  [[nodiscard]] std::optional<platform::ServiceError> Draw(AdFormatSettings& format, bool reachable);
  /// A number in [low, high) from the same source (revenues).
  [[nodiscard]] double Between(double low, double high);

  /// The message of a scripted failure code.
  [[nodiscard]] static std::string MessageOf(int code);

 private:
  std::mt19937 random_;
};

}  // namespace simulated
