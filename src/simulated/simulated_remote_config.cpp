/*
 * Answers lookups from two maps of text: the defaults the game sets and the values of the last
 * successful fetch, which win. FetchAndActivate starts a timer that ends in Complete, which
 * decides the outcome, swaps in the result of ServerValues on success and reports through last_
 * and the callback. A failed fetch leaves the active values as they were.
 */
#include "simulated/simulated_remote_config.hpp"

#include <set>
#include <utility>

#include "engine/clock/clock.hpp"
#include "engine/data/text_file.hpp"
#include "engine/json/json.hpp"
#include "engine/log/log.hpp"

namespace simulated {
namespace {

// Ticks are 100 nanoseconds long, so 15,000,000 ticks past the epoch give 1.5 seconds.
double UnixSecondsNow() {
  return static_cast<double>(engine::Clock::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / 1e7;
}

}  // namespace

SimulatedRemoteConfig::SimulatedRemoteConfig(std::filesystem::path serverFile, RemoteConfigSettings settings,
                                             engine::Handle<ServiceClock> clock, Reachable reachable)
    : serverFile_(std::move(serverFile)),
      settings_(std::move(settings)),
      timer_(clock),
      reachable_(std::move(reachable)) {}

void SimulatedRemoteConfig::SetDefaults(const platform::RemoteDefaults& defaults) {
  defaults_.clear();
  // Defaults are stored as text, the same form the fetched values have, so GetValue treats both
  // alike.
  for (const auto& [key, value] : defaults) defaults_[key] = platform::RemoteDefaultText(value);
}

void SimulatedRemoteConfig::FetchAndActivate(platform::FetchCompletion done) {
  engine::Log::Info("[SimulatedRemoteConfig] Fetching the server's values ({:.1f} s)", settings_.fetchSeconds);
  timer_.After(settings_.fetchSeconds, [this, done = std::move(done)] { Complete(done); });
}

void SimulatedRemoteConfig::Complete(const platform::FetchCompletion& done) {
  // The outcome starts as a plain failure, and the branches below change only what differs. An
  // unreachable internet is tested first and outranks a configured failure. The fetch time is
  // written on success alone, so after a failure it still tells when the last good fetch was.
  last_.status = platform::FetchStatus::Failure;
  last_.failure = platform::FetchFailure::Error;
  last_.throttledUntilUnixSeconds.reset();
  if (reachable_ && !reachable_()) {
    last_.message = "the internet is not reachable";
  } else if (settings_.failure == RemoteFailure::Error) {
    // The failure setting is read when the timer fires, so a change made through Settings() during
    // the latency still affects this fetch.
    last_.message = "the server answered with an error (simulated)";
  } else if (settings_.failure == RemoteFailure::Throttled) {
    last_.failure = platform::FetchFailure::Throttled;
    last_.message = "too many fetches: the server is throttling them (simulated)";
    last_.throttledUntilUnixSeconds = UnixSecondsNow() + kThrottleSeconds;
  } else {
    active_ = ServerValues();
    last_.status = platform::FetchStatus::Success;
    last_.failure = platform::FetchFailure::None;
    last_.message.clear();
    last_.fetchTimeUnixSeconds = UnixSecondsNow();
  }
  if (last_.status == platform::FetchStatus::Success) {
    engine::Log::Info("[SimulatedRemoteConfig] Fetched and activated {} values", active_.size());
  } else {
    engine::Log::Info("[SimulatedRemoteConfig] The fetch failed: {}", last_.message);
  }
  // Runs last, so the callback already sees the new values in GetValue and the new result in
  // LastFetch.
  if (done) done(last_);
}

std::map<std::string, std::string> SimulatedRemoteConfig::ServerValues() const {
  std::map<std::string, std::string> values;
  std::error_code missing;
  if (!serverFile_.empty() && std::filesystem::exists(serverFile_, missing)) {
    std::string text;
    std::string error;
    const engine::json::Node file =
        engine::ReadTextFile(serverFile_, text) ? engine::json::Node::Parse(text, &error) : engine::json::Node();
    if (!file.IsObject()) {
      engine::Log::Warning(
          "[SimulatedRemoteConfig] {} is not a JSON object of values{}{}; only the settings' "
          "values are served",
          serverFile_.string(), error.empty() ? "" : ": ", error);
    }
    for (const auto& [key, value] : file.Members()) {
      // Strings are taken without their quotes, while the number 5 becomes the text 5. A null
      // leaves its key out, so a default for that key stays visible.
      if (value.IsString()) {
        values[key] = value.AsString();
      } else if (!value.IsNull()) {
        values[key] = value.Raw().dump();  // numbers, true and false as the server writes them; JSON as text
      }
    }
  }
  // Applied after the file, so a key present in both ends with the settings' value.
  for (const auto& [key, value] : settings_.values) values[key] = value;
  return values;
}

// A fetched value wins even when its text is empty; a key in neither map gives a
// default-constructed value.
platform::RemoteValue SimulatedRemoteConfig::GetValue(const std::string& key) const {
  if (const auto found = active_.find(key); found != active_.end()) {
    return {found->second, platform::RemoteValueSource::Remote};
  }
  if (const auto found = defaults_.find(key); found != defaults_.end()) {
    return {found->second, platform::RemoteValueSource::Default};
  }
  return {};
}

// The set merges keys found in both maps and returns them in sorted order.
std::vector<std::string> SimulatedRemoteConfig::Keys() const {
  std::set<std::string> keys;
  for (const auto& entry : defaults_) keys.insert(entry.first);
  for (const auto& entry : active_) keys.insert(entry.first);
  return {keys.begin(), keys.end()};
}

}  // namespace simulated
