#pragma once
// Remote configuration: a few game values the server can change without a release. The game sets
// defaults, asks once per launch to fetch the server's values and activate them, and reads typed
// values whenever it needs them (a value that arrives after its reader has run counts from the
// next read). The fetch answers through its completion on the main thread, in a later frame than
// the call; until a fetch has activated, reads give the defaults.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "platform/services/remote_value.hpp"

namespace platform {

using RemoteDefault = std::variant<std::string, std::int64_t, double, bool>;
using RemoteDefaults = std::vector<std::pair<std::string, RemoteDefault>>;

/// A default as the service keeps every value: as text ("40", "25.9", "true").
[[nodiscard]] inline std::string RemoteDefaultText(const RemoteDefault& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
  if (const auto* number = std::get_if<double>(&value)) return fmt::format("{}", *number);
  return std::get<bool>(value) ? "true" : "false";
}

enum class FetchStatus : std::uint8_t { NeverFetched, Success, Failure };
enum class FetchFailure : std::uint8_t { None, Error, Throttled };

/// How the last fetch went.
struct FetchInfo {
  FetchStatus status = FetchStatus::NeverFetched;
  FetchFailure failure = FetchFailure::None;
  /// Why it failed, in a line.
  std::string message;
  /// When the last successful fetch completed, in seconds since 1970-01-01 UTC (game clock).
  std::optional<double> fetchTimeUnixSeconds;
  /// For a throttled fetch: when the server takes fetches again.
  std::optional<double> throttledUntilUnixSeconds;
};

using FetchCompletion = std::function<void(const FetchInfo& info)>;

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  [[nodiscard]] virtual std::string Name() const = 0;

  /// Replaces the defaults.
  virtual void SetDefaults(const RemoteDefaults& defaults) = 0;
  /// Fetches the server's values (no cache: every call asks the server) and, on success, makes
  /// them the active ones before `done` runs. A failed fetch keeps the values active before it.
  virtual void FetchAndActivate(FetchCompletion done) = 0;
  /// The active server value of `key`, else its default, else an empty Static value.
  [[nodiscard]] virtual RemoteValue GetValue(const std::string& key) const = 0;
  /// Every key with a default or an active server value, sorted.
  [[nodiscard]] virtual std::vector<std::string> Keys() const = 0;
  [[nodiscard]] virtual FetchInfo LastFetch() const = 0;
};

/// Where no remote configuration is installed: reads give the defaults, and a fetch fails inside
/// the call (the caller waits for its answer).
class NoRemoteConfig final : public RemoteConfig {
 public:
  [[nodiscard]] std::string Name() const override { return "none"; }
  void SetDefaults(const RemoteDefaults& defaults) override {
    defaults_.clear();
    for (const auto& [key, value] : defaults) defaults_[key] = RemoteDefaultText(value);
  }
  void FetchAndActivate(FetchCompletion done) override {
    last_.status = FetchStatus::Failure;
    last_.failure = FetchFailure::Error;
    last_.message = "no remote configuration is installed";
    if (done) done(last_);
  }
  [[nodiscard]] RemoteValue GetValue(const std::string& key) const override {
    const auto found = defaults_.find(key);
    return found == defaults_.end() ? RemoteValue() : RemoteValue(found->second, RemoteValueSource::Default);
  }
  [[nodiscard]] std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (const auto& entry : defaults_) keys.push_back(entry.first);
    return keys;
  }
  [[nodiscard]] FetchInfo LastFetch() const override { return last_; }

 private:
  std::map<std::string, std::string> defaults_;
  FetchInfo last_;
};

}  // namespace platform
