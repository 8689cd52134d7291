#pragma once
// The three game settings the server can change, and how a fetched value becomes one: the value is
// read as a number, truncated toward zero, and written through Constant_s, where the game reads it
// the next time it needs it (the ad facade at its next interstitial, the game manager at the next
// launch).
//
// A remote key selects every known name it is part of ("ads_delay" itself, but also "delay" or
// "Audio"), as the live configuration has always been matched; the empty key selects nothing. Each
// known name is tested on its own: a value that cannot be read as a number costs one warning and
// leaves that setting as it was, and the others still apply.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace analytics {

/// What the last activation delivered: remote key -> value as text.
using RemoteValues = std::map<std::string, std::string>;

inline constexpr std::string_view interstitialAdDelay_key = "ads_delay";
inline constexpr std::string_view newGameFlow_key = "NewGameFlow";
inline constexpr std::string_view showAudioAds_key = "ShowAudioAds";

/// A remote value as the game's integer: a finite decimal number, truncated toward zero ("25.9" ->
/// 25, "-2.5" -> -2), that fits in 32 bits. Nothing for "true", "", "1e12" or "nan".
[[nodiscard]] std::optional<int> RemoteInteger(std::string_view text);

/// Whether the remote key `key` selects the known name `name`.
[[nodiscard]] bool SelectsName(std::string_view key, std::string_view name);

/// Writes the known settings `values` select, in key order, through Constant_s.
void AssignRemoteValues(const RemoteValues& values);

}  // namespace analytics
