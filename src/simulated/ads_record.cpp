/*
 * Appends one ad event to the record, stamped with UTC time and with engine seconds rounded to the
 * millisecond (12.34567 becomes 12.346), or 0 when there is no engine.
 */
#include "simulated/ads_record.hpp"

#include <cmath>
#include <string>

#include "engine/core/engine.hpp"

namespace simulated {

void AdsRecord::Write(std::string_view format, std::string_view event, const Json& extra) {
  const engine::Engine* engine = engine::Engine::Current();
  const double seconds = engine != nullptr ? engine->RealNow() : 0.0;
  Json line = {{"time", RecordTime()},
               {"t", std::round(seconds * 1000.0) / 1000.0},
               {"format", std::string(format)},
               {"event", std::string(event)}};
  if (extra.is_object()) {
    // A member named like one of the four above replaces it.
    for (const auto& [key, value] : extra.items()) line[key] = value;
  }
  file_.Append(line);
}

}  // namespace simulated
