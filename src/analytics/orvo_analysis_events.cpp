// The game moments the manager reports: levels per mode, the level milestones, hints, ads shown,
// rewards, shares and cross-promotion clicks.

#include <string>

#include <fmt/format.h>

#include "analytics/level_modes.hpp"
#include "analytics/orvo_analysis_manager.hpp"
#include "core/services/platform_service_locators.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/flow/game_manager.hpp"

namespace analytics {
namespace {

using Korb::Pintara::LevelState;

// Without a game manager the roles are default-constructed, so LevelStatus_New and HintUsed can
// still resolve a mode rather than dereference an instance that is not there.
PackRoles CurrentPackRoles() {
  if (!Korb::Pintara::GameManager::Exists()) return {};
  return PackRoles::Of(*Korb::Pintara::GameManager::Instance());
}

// The main mode keeps the keys it has always had ("StageStarted_7"); every other mode, and each
// pack of a mode, has keys of its own, so a level number reported by one mode never silences
// another's ("StageStarted_daily_03_7", "StageStarted_Casual_Mode_7").
std::string LevelOnceKey(std::string_view prefix, const PlayedMode& mode, std::string_view event, int levelNumber) {
  if (mode.modeName == kProgressionMode) return fmt::format("{}{}", prefix, levelNumber);
  // The pack id takes the place of the event name in the key rather than joining it, so the
  // once-flags of two modes stay apart only while their pack ids differ.
  return fmt::format("{}{}_{}", prefix, mode.packId.empty() ? event : std::string_view(mode.packId), levelNumber);
}

// The pack goes with every event but the main mode's, whose one pack it would only repeat.
void AddPack(platform::AnalyticsParameters& parameters, const PlayedMode& mode) {
  if (mode.modeName != kProgressionMode && !mode.packId.empty()) parameters.push_back({"PACK", mode.packId});
}

}  // namespace

// Reports a level's start and its end once each, with the flag kept in the preferences. Ending
// level 7 in the main mode checks "StageEnded_7", logs the mode's event with ENDED = "7", logs a
// Completed progression, then stores the flag.
void OrvoAnalysisManager::LevelStatus_New(LevelState levelState, int levelNumber, std::string_view modeName) {
  const bool started = levelState == LevelState::LEVEL_STARTED;
  // Past this check, not started means ended; the choices between the two below rely on it.
  if (!started && levelState != LevelState::LEVEL_ENDED) return;
  const PlayedMode mode = ResolveMode(modeName, CurrentPackRoles());
  const std::optional<std::string_view> event = LevelEventOfMode(mode.modeName);
  if (!event) {
    LogModeWithoutEvent(mode.modeName);
    return;
  }
  const std::string key = LevelOnceKey(started ? "StageStarted_" : "StageEnded_", mode, *event, levelNumber);
  if (engine::Preferences::HasKey(key)) return;

  platform::Analytics& service = Korb::AnalyticsServices::Get();
  platform::AnalyticsParameters parameters{{started ? "STARTED" : "ENDED", std::to_string(levelNumber)}};
  AddPack(parameters, mode);
  service.LogEvent(std::string(*event), parameters);
  // Progression belongs to the main mode alone. It sits behind the same once-flag as the event, so
  // a replayed level does not report it again.
  if (mode.modeName == kProgressionMode) {
    service.LogProgression(started ? platform::ProgressionStatus::Started : platform::ProgressionStatus::Completed,
                           std::string(kProgressionMode), std::to_string(levelNumber));
    engine::Log::Info("[OrvoAnalysisManager] Progression {} {}", started ? "Started" : "Completed", levelNumber);
  }
  // Written last, so a level that returned early, for instance because its mode has no event,
  // leaves no flag. HasKey tests presence; the value 1 itself is not read here.
  engine::Preferences::SetInt(key, 1);
}

void OrvoAnalysisManager::LogModeWithoutEvent(std::string_view modeName) {
  // Just the latest mode is remembered: levels in A, A, B, A give three lines, not two.
  if (modeName == lastModeWithoutEvent_) return;  // once per run of levels in it, not for every level
  lastModeWithoutEvent_ = std::string(modeName);
  engine::Log::Info("[OrvoAnalysisManager] The mode '{}' has no level event; its levels are not reported", modeName);
}

// The level number is part of the event name: level 10 logs "level_10_completed" under the flag
// "AddedCustom_StageEnded_10". The mode is not in the key, so a number counts once across modes.
// Which levels are milestones is left to the caller.
void OrvoAnalysisManager::AdditionalCustomEvents_ForLevels(int levelNumber) {
  const std::string key = fmt::format("AddedCustom_StageEnded_{}", levelNumber);
  if (engine::Preferences::HasKey(key)) return;
  Korb::AnalyticsServices::Get().LogEvent(fmt::format("level_{}_completed", levelNumber), {});
  engine::Preferences::SetInt(key, 1);
}

void OrvoAnalysisManager::HintUsed(int levelNumber, std::string_view modeName) {
  if (!sendAnalytics) return;
  const PlayedMode mode = ResolveMode(modeName, CurrentPackRoles());
  const std::optional<std::string_view> event = LevelEventOfMode(mode.modeName);
  // A mode without a level event still reports its hints, under its own mode name, whereas
  // LevelStatus_New drops such a mode. There is no once-flag here: each hint is an event.
  platform::AnalyticsParameters parameters{{"LEVEL", std::to_string(levelNumber)},
                                           {"MODE", std::string(event.value_or(mode.modeName))}};
  AddPack(parameters, mode);
  Korb::AnalyticsServices::Get().LogEvent("Hint_Used", parameters);
}

void OrvoAnalysisManager::Share() {
  if (sendAnalytics) Korb::AnalyticsServices::Get().LogEvent("ShareClicked", {});
}

void OrvoAnalysisManager::AdAnalysis(AdType adType) {
  if (!sendAnalytics) return;
  // An ad type may have no event of its own; then nothing is logged.
  if (const std::optional<std::string_view> event = AdShownEvent(adType)) {
    Korb::AnalyticsServices::Get().LogEvent(std::string(*event), {});
  }
}

void OrvoAnalysisManager::AdAnalysis(BannerAdTypes adType) {
  if (!sendAnalytics) return;
  if (const std::optional<std::string_view> event = AdShownEvent(adType)) {
    Korb::AnalyticsServices::Get().LogEvent(std::string(*event), {});
  }
}

void OrvoAnalysisManager::AdAnalysis(std::string_view adTypeName) {
  if (!sendAnalytics) return;
  // Three outcomes: an unknown name warns, a known type without an event stays silent, and a known
  // type with one is logged.
  const NamedAdEvent named = AdShownEventOfName(adTypeName);
  if (!named.known) {
    engine::Log::Warning("[OrvoAnalysisManager] '{}' is no ad type; the ad shown is not reported", adTypeName);
    return;
  }
  if (named.event) Korb::AnalyticsServices::Get().LogEvent(std::string(*named.event), {});
}

void OrvoAnalysisManager::RewardWatched(std::string_view rewardType) {
  if (!sendAnalytics) return;
  Korb::AnalyticsServices::Get().LogEvent("RewardWatched_", {{"RewardType", std::string(rewardType)}});
}

// Reports the first click per game name, across restarts. The sendAnalytics check comes before the
// flag is touched, so a click made while sending is off does not use up that one report.
void OrvoAnalysisManager::CrossPromotion(std::string_view gameName) {
  if (!sendAnalytics) return;
  const std::string key = fmt::format("CrossPromotion_{}", gameName);
  if (engine::Preferences::HasKey(key)) return;
  Korb::AnalyticsServices::Get().LogEvent("CrossPromotion", {{"GameName", std::string(gameName)}});
  engine::Preferences::SetInt(key, 1);
}

}  // namespace analytics
