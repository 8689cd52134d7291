#pragma once
// What the simulated ad services did, one JSON line each in "ads.jsonl" in the data folder (kept
// across runs, like the other records): every request, load, show, close and reward of every
// format, and the consent form's steps, so a run can be checked against the pacing rules afterwards.
//
//   {"time":"2027-01-04T09:30:12.350Z","t":12.350,"format":"interstitial","event":"load"}
//   {"time":"...","t":13.850,"format":"interstitial","event":"load_failed","code":1001,"message":"no fill"}
//   {"time":"...","t":41.200,"format":"rewarded","event":"rewarded","placement":"main_Hints"}
//
// `time` is UTC on the game's clock (the pacing gates read that clock); `t` is the engine's real
// seconds since the start (the services' own clock, the virtual one in a headless run). Events:
// initialize, initialized, load, loaded, load_failed, show, opened, show_failed, closed, rewarded,
// paid, hidden, destroyed (banner), played, skipped (audio), and the consent form's update, form_shown,
// answered. Nothing here ever holds an app key or an account key.

#include <filesystem>
#include <string_view>

#include "simulated/json_lines_file.hpp"

namespace simulated {

inline constexpr const char* kAdsRecordName = "ads.jsonl";

class AdsRecord {
 public:
  explicit AdsRecord(std::filesystem::path file) : file_(std::move(file)) {}

  /// Appends {"time", "t", "format", "event"} and then the members of `extra` (an object or null).
  void Write(std::string_view format, std::string_view event, const Json& extra = nullptr);
  [[nodiscard]] const std::filesystem::path& File() const { return file_.File(); }

 private:
  JsonLinesFile file_;
};

}  // namespace simulated
