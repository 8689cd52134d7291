/*
 * Turns the JSON text of the ads' configuration into an AdsConfig, starting from a default-built
 * one and overwriting only what the text supplies. Load reads the file and passes its text to
 * Parse, and both hand back a usable value on failure, so a caller has no error to handle.
 * Problems show up only as warnings in the log, which name the source and the member concerned.
 */
#include "ads/ads_config.hpp"

#include "engine/data/text_file.hpp"
#include "engine/json/json.hpp"
#include "engine/log/log.hpp"

namespace ads {
namespace {

using engine::json::Node;

// A null node returns without a warning, so leaving a member out is normal. `out` is written only
// on success, so the default it already holds stands otherwise.
void ReadText(const Node& parent, std::string_view key, std::string& out, std::string_view source) {
  const Node value = parent[key];
  if (value.IsNull()) return;
  if (!value.IsString()) {
    engine::Log::Warning("[AdsConfig] {}: {} is not a text; its default stays", source, key);
    return;
  }
  out = value.AsString();
}

}  // namespace

AdsConfig AdsConfig::Parse(std::string_view text, std::string_view source) {
  AdsConfig config;
  std::string error;
  const Node root = Node::Parse(text, &error);
  if (!root.IsObject()) {
    engine::Log::Warning("[AdsConfig] {} is not a JSON object{}{}; the ads start without their configuration", source,
                         error.empty() ? "" : ": ", error);
    return config;
  }
  ReadText(root, "app_key", config.appKey, source);
  const Node units = root["app_open_units"];
  if (!units.IsNull()) {
    // The count is checked before the loop, which stops at the first entry that is not a text.
    // Copying waits until all have passed: ["a", 5, "c"] leaves the three units empty instead of
    // storing "a" alone.
    bool texts = units.IsArray() && units.Count() == config.appOpenUnits.size();
    for (std::size_t i = 0; texts && i < config.appOpenUnits.size(); ++i) texts = units[i].IsString();
    if (texts) {
      for (std::size_t i = 0; i < config.appOpenUnits.size(); ++i) config.appOpenUnits[i] = units[i].AsString();
    } else {
      engine::Log::Warning("[AdsConfig] {}: app_open_units is not a list of three texts; no app-open ad loads", source);
    }
  }
  const Node consent = root["consent"];
  if (consent.IsObject()) {
    const std::string geography = consent["debug_geography"].AsString("disabled");
    if (geography == "regulated") {
      config.debugGeography = platform::DebugGeography::RegulatedArea;
    } else if (geography == "not_regulated") {
      config.debugGeography = platform::DebugGeography::NotRegulatedArea;
    } else if (geography != "disabled") {
      // Only the two branches above assign debugGeography, so an unknown word leaves it at
      // Disabled.
      engine::Log::Warning(
          "[AdsConfig] {}: consent.debug_geography '{}' is not disabled, regulated or "
          "not_regulated; disabled",
          source, geography);
    }
    config.tagForUnderAgeOfConsent = consent["under_age_of_consent"].AsBool(false);
    for (const Node id : consent["test_device_ids"]) {
      // Entries that are not texts are skipped without a warning: ["a", 1, "b"] gives two ids.
      if (id.IsString()) config.testDeviceIds.push_back(id.AsString());
    }
  } else if (!consent.IsNull()) {
    engine::Log::Warning("[AdsConfig] {}: consent is not an object; its defaults stay", source);
  }
  const Node share = root["share"];
  if (share.IsObject()) {
    ReadText(share, "link", config.shareLink, source);
    ReadText(share, "title", config.shareTitle, source);
    ReadText(share, "text", config.shareText, source);
  }
  return config;
}

AdsConfig AdsConfig::Load(const std::string& contentDir) {
  const std::string path = contentDir + "/" + std::string(kFileName);
  std::string text;
  if (!engine::ReadTextFile(path, text)) {
    engine::Log::Warning("[AdsConfig] {} cannot be read; the ads start without their configuration", path);
    return {};
  }
  return Parse(text, kFileName);
}

}  // namespace ads
