#pragma once
// How the simulated outside services behave in a run: one struct for every service, read from
// "simulated_services.json" in the data folder, then "key=value" overrides (a command-line flag)
// on top. Keys are the JSON members' dotted paths ("ads.rewarded.fill_rate"); docs/services.md
// lists them all with their defaults.
//
// Whatever is missing keeps its default: no file, an unreadable one, or one that is not a JSON
// object is one warning and the defaults. Each member that cannot be used (an unknown key, the
// wrong type, a value out of range) is exactly one warning and keeps its default; every other
// member still applies.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/device_facts.hpp"

namespace simulated {

inline constexpr const char* kServiceSettingsName = "simulated_services.json";

/// One ad format of the simulated ad services.
struct AdFormatSettings {
  /// The share of loads that find an ad (0..1); the others fail with kNoFillCode.
  double fillRate = 1.0;
  /// Seconds a load takes.
  double loadSeconds = 1.0;
  /// How long a shown ad lasts: the video's length, or the seconds before a close button.
  double showSeconds = 5.0;
  /// The next loads fail with these error codes, one code each, before the fill rate decides.
  std::vector<int> failCodes;
};

struct AdSettings {
  static constexpr int kNoFillCode = 1001;

  double initSeconds = 0.5;
  AdFormatSettings banner{1.0, 1.0, 0.0, {}};
  AdFormatSettings interstitial{0.9, 1.5, 2.0, {}};
  AdFormatSettings rewarded{0.9, 1.5, 5.0, {}};
  AdFormatSettings appOpen{0.9, 1.0, 3.0, {}};
  AdFormatSettings audio{0.8, 1.0, 4.0, {}};
  /// The rewarded video reports its reward after its close, as some networks do.
  bool rewardAfterClose = false;
  /// Seeds the fill-rate draws, so a run can be repeated; none: a new seed every run.
  std::optional<std::uint32_t> seed;
};

/// What the simulated consent form answers: the player decides on screen (Ask), or it answers by
/// itself after its latency.
enum class ConsentAnswer : std::uint8_t { Ask, AcceptAll, RejectAll };

struct ConsentSettings {
  /// Whether the player's place requires consent (REQUIRED) or not (NOT_REQUIRED).
  bool required = true;
  ConsentAnswer answer = ConsentAnswer::Ask;
  /// Seconds the information update and the form's load each take.
  double latencySeconds = 0.5;
};

enum class RemoteFailure : std::uint8_t { None, Error, Throttled };

struct RemoteConfigSettings {
  /// The server's values over those of content/remote_config.json, as text ("25", "true").
  std::map<std::string, std::string> values;
  double fetchSeconds = 1.0;
  RemoteFailure failure = RemoteFailure::None;
};

struct SimulatedMessage {
  /// Seconds after the services start.
  double afterSeconds = 0.0;
  std::string from = "simulated";
  std::string title;
  std::string body;
  std::map<std::string, std::string> data;
};

struct MessagingSettings {
  /// Empty: the device never gets a token.
  std::string token = "simulated-messaging-token";
  double tokenSeconds = 1.0;
  std::vector<SimulatedMessage> messages;
};

/// Facts that replace the machine's own, so a weak phone can be tried on a desktop.
struct DeviceFactOverrides {
  std::optional<std::string> system;
  std::optional<std::string> model;
  std::optional<int> systemMemoryMb;
  std::optional<int> graphicsMemoryMb;
  std::optional<int> availableMemoryMb;
  /// 0..1, or -1 for a device that cannot tell.
  std::optional<double> batteryLevel;
  std::optional<platform::BatteryState> batteryState;
  /// Seconds after the services start at which the system reports memory pressure (once).
  std::optional<double> memoryPressureSeconds;
};

struct NotificationSettings {
  double permissionSeconds = 0.3;
  bool permissionGranted = true;
};

struct ReviewSettings {
  /// Seconds each step (requesting the flow, launching it) takes.
  double latencySeconds = 0.5;
  /// Every request fails, as on a device without the store.
  bool fail = false;
};

struct AnalyticsSettings {
  double initSeconds = 0.1;
};

struct ServiceSettings {
  /// Whether the internet is reachable; offline, fetches, consent updates and review requests fail.
  bool internetReachable = true;
  AdSettings ads;
  ConsentSettings consent;
  AnalyticsSettings analytics;
  RemoteConfigSettings remoteConfig;
  MessagingSettings messaging;
  DeviceFactOverrides device;
  NotificationSettings notifications;
  ReviewSettings review;

  /// The settings in `file` (see above for what a bad file or member costs).
  [[nodiscard]] static ServiceSettings Load(const std::filesystem::path& file);
  /// The settings in a JSON text; `source` names it in warnings.
  [[nodiscard]] static ServiceSettings Parse(std::string_view text, std::string_view source);

  /// Applies "key=value" overrides in order ("ads.rewarded.fill_rate=0", "consent.answer=reject_all",
  /// "remote_config.values.ads_delay=25"). The value is JSON where it reads as JSON, else taken as
  /// text. Each bad one is a warning and changes nothing.
  void ApplyOverrides(const std::vector<std::string>& overrides);
};

}  // namespace simulated
