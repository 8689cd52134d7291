#pragma once
// The simulated remote configuration. The "server" is content/remote_config.json (what the game
// ships as the live values), with the settings' remote_config.values on top, read at each fetch
// as a server would answer it. A fetch completes after the configured latency on the real clock,
// and fails when the settings say so ("error", "throttled") or the internet is unreachable; only a
// successful one activates the values, all at once, before its completion runs. A server file
// that cannot be read or is not a JSON object costs a warning, and the fetch still delivers the
// settings' values.

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/core/handle.hpp"
#include "platform/services/remote_config.hpp"
#include "simulated/service_settings.hpp"
#include "simulated/service_timer.hpp"

namespace simulated {

class SimulatedRemoteConfig final : public platform::RemoteConfig {
 public:
  using Reachable = std::function<bool()>;

  SimulatedRemoteConfig(std::filesystem::path serverFile, RemoteConfigSettings settings,
                        engine::Handle<ServiceClock> clock, Reachable reachable);

  [[nodiscard]] std::string Name() const override { return "simulated"; }
  void SetDefaults(const platform::RemoteDefaults& defaults) override;
  void FetchAndActivate(platform::FetchCompletion done) override;
  [[nodiscard]] platform::RemoteValue GetValue(const std::string& key) const override;
  [[nodiscard]] std::vector<std::string> Keys() const override;
  [[nodiscard]] platform::FetchInfo LastFetch() const override { return last_; }

  /// What the next fetch does (a test makes the server fail mid-run).
  [[nodiscard]] RemoteConfigSettings& Settings() { return settings_; }

  /// How long a throttled fetch keeps the server closed.
  static constexpr double kThrottleSeconds = 3600.0;

 private:
  void Complete(const platform::FetchCompletion& done);
  /// What the server answers now: the file's values, the settings' over them.
  [[nodiscard]] std::map<std::string, std::string> ServerValues() const;

  std::filesystem::path serverFile_;
  RemoteConfigSettings settings_;
  ServiceTimer timer_;
  Reachable reachable_;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> active_;
  platform::FetchInfo last_;
};

}  // namespace simulated
