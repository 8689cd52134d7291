/*
 * Turns the settings file and key=value overrides into a ServiceSettings. One table of fields,
 * built once, pairs each dotted key with a function that checks a JSON value and writes it into
 * the settings. Parse walks the JSON object and joins member names into dotted keys, while
 * ApplyOverrides starts from a key that is already dotted; both end in the same field function, so
 * both sources obey the same checks. A value that fails its check is reported through a Warn and
 * leaves its setting as it was, so a bad entry never stops the rest.
 */
#include "simulated/service_settings.hpp"

#include <cmath>
#include <functional>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/data/text_file.hpp"
#include "engine/json/json.hpp"
#include "engine/log/log.hpp"

namespace simulated {
namespace {

using engine::json::Node;
/// Says what is wrong with one member: warn(key, "is 1.5, not a number from 0 to 1").
using Warn = std::function<void(const std::string& key, const std::string& problem)>;

/// One setting: its dotted key and how a JSON value applies to the settings. A map setting
/// ("remote_config.values") takes an object whose members are its entries, each checked alone.
struct Field {
  // The full key from the root, such as "ads.rewarded.fill_rate". The groups above it have no
  // field of their own; IsGroup finds them from these keys.
  std::string key;
  // The key is passed in again so that warnings can name it. On a bad value the function warns and
  // returns without touching the setting.
  std::function<void(const Node& value, const std::string& key, ServiceSettings& settings, const Warn& warn)> apply;
  // Lets an override name a single entry below the key; see FindMapEntry.
  bool isMap = false;
};

// In seconds, so one hour.
constexpr double kLongestLatency = 3600.0;
// In seconds: 86400, equal to ServiceClock::kLongestDelaySeconds, so a delay accepted here is
// within what the clock takes without shortening it.
constexpr double kLongestDay = 24.0 * 3600.0;
// 16777216, well inside an int, which is what Whole casts to.
constexpr int kMostMegabytes = 1 << 24;

// The value as compact JSON for a warning. The replace handler keeps dump from throwing on text
// that is not UTF-8. Anything over 40 bytes is cut to 37 plus three dots, so the result never
// exceeds 40.
std::string Shown(const Node& value) {
  std::string text = value.Raw().dump(-1, ' ', false, Node::Json::error_handler_t::replace);
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// Like the builders below, takes a `get` that returns a reference to one member of the settings.
// It is copied into the lambda, so the field stays usable after this call. Where the member is an
// optional, the assignment also marks it as set.
template <typename Get>
Field Flag(std::string key, Get get) {
  return {std::move(key), [get](const Node& value, const std::string& name, ServiceSettings& s, const Warn& warn) {
            if (!value.IsBool()) return warn(name, fmt::format("is {}, not true or false", Shown(value)));
            get(s) = value.AsBool();
          }};
}

// Both ends of the range are allowed. With a fill rate from 0 to 1, 1 passes and 1.5 is refused.
template <typename Get>
Field Number(std::string key, double lowest, double highest, Get get) {
  return {std::move(key), [=](const Node& value, const std::string& name, ServiceSettings& s, const Warn& warn) {
            // A value that is no number is read as NaN. The range test is written as a negated
            // "inside" because every comparison with NaN is false, so NaN counts as outside.
            const double number = value.AsDouble(std::nan(""));
            if (!value.IsNumber() || !(number >= lowest && number <= highest)) {
              return warn(name, fmt::format("is {}, not a number from {} to {}", Shown(value), lowest, highest));
            }
            get(s) = number;
          }};
}

// Judges the value and not its spelling: 512.0 is taken as 512, while 512.5 is refused because
// trunc changes it. The range is checked before the cast, so the number is known to fit an int.
template <typename Get>
Field Whole(std::string key, int lowest, int highest, Get get) {
  return {std::move(key), [=](const Node& value, const std::string& name, ServiceSettings& s, const Warn& warn) {
            const double number = value.AsDouble(std::nan(""));
            if (!value.IsNumber() || !(number >= lowest && number <= highest) || std::trunc(number) != number) {
              return warn(name, fmt::format("is {}, not a whole number from {} to {}", Shown(value), lowest, highest));
            }
            get(s) = static_cast<int>(number);
          }};
}

// An empty text is accepted. A bare number is not, even where it would make sense as a text.
template <typename Get>
Field Text(std::string key, Get get) {
  return {std::move(key), [get](const Node& value, const std::string& name, ServiceSettings& s, const Warn& warn) {
            if (!value.IsString()) return warn(name, fmt::format("is {}, not a text", Shown(value)));
            get(s) = value.AsString();
          }};
}

// The match is exact, including case. Enum has to be named by the caller, since it cannot be
// deduced from a braced list of pairs.
template <typename Enum, typename Get>
Field Choice(std::string key, std::vector<std::pair<std::string, Enum>> choices, Get get) {
  return {std::move(key), [choices = std::move(choices), get](const Node& value, const std::string& name,
                                                              ServiceSettings& s, const Warn& warn) {
            // Collects the names passed over on the way. When nothing matches, the loop has seen
            // them all and the warning can list them, as in "ask", "accept_all", "reject_all".
            std::string names;
            for (const auto& [text, choice] : choices) {
              if (value.IsString() && value.AsString() == text) {
                get(s) = choice;
                return;
              }
              names += (names.empty() ? "\"" : ", \"") + text + "\"";
            }
            warn(name, fmt::format("is {}, not one of {}", Shown(value), names));
          }};
}

// All or nothing: [3, "x"] is refused whole and the old list stays. A good list replaces the old
// one, so [] clears it.
template <typename Get>
Field ErrorCodes(std::string key, Get get) {
  return {std::move(key), [get](const Node& value, const std::string& name, ServiceSettings& s, const Warn& warn) {
            std::vector<int> codes;
            // False from the start for anything but an array, so whatever the loop gathers is then
            // thrown away.
            bool whole = value.IsArray();
            for (const Node code : value) {
              whole = whole && code.IsInteger();
              codes.push_back(code.AsInt());
            }
            if (!whole) return warn(name, fmt::format("is {}, not a list of whole numbers", Shown(value)));
            get(s) = std::move(codes);
          }};
}

// The server's values: a number, a bool or a text each, kept as the text the server would send.
void ApplyRemoteValues(const Node& values, const std::string& name, ServiceSettings& s, const Warn& warn) {
  if (!values.IsObject()) return warn(name, fmt::format("is {}, not an object of values", Shown(values)));
  // Entries are merged into the map: one with the same key is overwritten and the others stay.
  // This is what lets an override change a single value of those the file gave.
  for (const auto& [key, value] : values.Members()) {
    if (value.IsString()) {
      // AsString gives the text without the JSON quotes that dump would put around it.
      s.remoteConfig.values[key] = value.AsString();
    } else if (value.IsNumber() || value.IsBool()) {
      // The JSON spelling is the text: 0.5 becomes "0.5" and true becomes "true".
      s.remoteConfig.values[key] = value.Raw().dump();
    } else {
      // Reached by null, a list or an object. Only this entry is dropped; the loop goes on with
      // the next.
      warn(fmt::format("{}.{}", name, key), fmt::format("is {}, not a number, true, false or a text", Shown(value)));
    }
  }
}

// Reads one message, or returns nothing and says why in `problem`. Every member is optional, so {}
// gives a message with its defaults, but one unknown or ill-typed member drops the whole message.
std::optional<SimulatedMessage> ReadMessage(const Node& item, std::string& problem) {
  SimulatedMessage message;
  if (!item.IsObject()) {
    problem = "is not an object";
    return std::nullopt;
  }
  for (const auto& [key, value] : item.Members()) {
    // The type and range tests are part of the branch condition. A known key with a bad value,
    // such as after_seconds of -1, therefore falls through to the last branch and is reported like
    // an unknown key.
    if (key == "after_seconds" && value.IsNumber() && value.AsDouble() >= 0.0 && value.AsDouble() <= kLongestDay) {
      message.afterSeconds = value.AsDouble();
    } else if ((key == "from" || key == "title" || key == "body") && value.IsString()) {
      (key == "from" ? message.from : key == "title" ? message.title : message.body) = value.AsString();
    } else if (key == "data" && value.IsObject()) {
      // Values must be texts already; unlike the remote values, a number here is not converted but
      // refuses the message.
      for (const auto& [dataKey, dataValue] : value.Members()) {
        if (!dataValue.IsString()) {
          problem = fmt::format("has data.{} {}, not a text", dataKey, Shown(dataValue));
          return std::nullopt;
        }
        message.data[dataKey] = dataValue.AsString();
      }
    } else {
      problem = fmt::format(
          "has {} {}, which is not an after_seconds of 0 to {}, a from, title or body text, or "
          "a data object",
          key, Shown(value), kLongestDay);
      return std::nullopt;
    }
  }
  return message;
}

// The list replaces the messages that were there, so an override does not add to the file's
// messages but takes their place.
void ApplyMessages(const Node& list, const std::string& name, ServiceSettings& s, const Warn& warn) {
  if (!list.IsArray()) return warn(name, fmt::format("is {}, not a list of messages", Shown(list)));
  // Only after the type check, so a value that is no list leaves the earlier messages alone.
  s.messaging.messages.clear();
  std::size_t index = 0;
  for (const Node item : list) {
    std::string problem;
    if (auto message = ReadMessage(item, problem)) {
      s.messaging.messages.push_back(std::move(*message));
    } else {
      warn(fmt::format("{}[{}]", name, index), problem);
    }
    // Counts refused items too, so a warning gives the place in the list as written: a bad second
    // message is "messaging.messages[1]".
    ++index;
  }
}

// Adds the four settings that each ad format shares. The pointer to member picks the format inside
// AdSettings, so "rewarded" with &AdSettings::rewarded yields "ads.rewarded.fill_rate" and its
// three siblings.
void AddAdFormat(std::vector<Field>& fields, const std::string& format, AdFormatSettings AdSettings::*member) {
  const std::string prefix = "ads." + format + ".";
  fields.push_back(Number(prefix + "fill_rate", 0.0, 1.0,
                          [member](ServiceSettings& s) -> double& { return (s.ads.*member).fillRate; }));
  fields.push_back(Number(prefix + "load_seconds", 0.0, kLongestLatency,
                          [member](ServiceSettings& s) -> double& { return (s.ads.*member).loadSeconds; }));
  fields.push_back(Number(prefix + "show_seconds", 0.0, kLongestLatency,
                          [member](ServiceSettings& s) -> double& { return (s.ads.*member).showSeconds; }));
  fields.push_back(ErrorCodes(prefix + "fail_codes",
                              [member](ServiceSettings& s) -> std::vector<int>& { return (s.ads.*member).failCodes; }));
}

// The table of all settings. A new setting needs its field here and nothing else in the lookup:
// the groups follow from the dots in its key. A key must not also be the group of another one,
// because ApplyGroup looks for a field first and would not descend.
std::vector<Field> MakeFields() {
  using platform::BatteryState;
  std::vector<Field> f;
  f.push_back(Flag("internet_reachable", [](ServiceSettings& s) -> bool& { return s.internetReachable; }));

  f.push_back(Number("ads.init_seconds", 0.0, kLongestLatency,
                     [](ServiceSettings& s) -> double& { return s.ads.initSeconds; }));
  AddAdFormat(f, "banner", &AdSettings::banner);
  AddAdFormat(f, "interstitial", &AdSettings::interstitial);
  AddAdFormat(f, "rewarded", &AdSettings::rewarded);
  AddAdFormat(f, "app_open", &AdSettings::appOpen);
  AddAdFormat(f, "audio", &AdSettings::audio);
  f.push_back(Flag("ads.reward_after_close", [](ServiceSettings& s) -> bool& { return s.ads.rewardAfterClose; }));
  // Written out because Whole casts to int, and the seed may go up to 4294967295, the largest
  // 32-bit unsigned value. A double holds every whole number in that range exactly.
  f.push_back({"ads.seed", [](const Node& value, const std::string& name, ServiceSettings& s, const Warn& warn) {
                 const double number = value.AsDouble(std::nan(""));
                 if (!value.IsNumber() || !(number >= 0.0 && number <= 4294967295.0) || std::trunc(number) != number) {
                   return warn(name, fmt::format("is {}, not a whole number from 0 to 4294967295", Shown(value)));
                 }
                 s.ads.seed = static_cast<std::uint32_t>(number);
               }});

  f.push_back(Flag("consent.required", [](ServiceSettings& s) -> bool& { return s.consent.required; }));
  f.push_back(Choice<ConsentAnswer>(
      "consent.answer",
      {{"ask", ConsentAnswer::Ask}, {"accept_all", ConsentAnswer::AcceptAll}, {"reject_all", ConsentAnswer::RejectAll}},
      [](ServiceSettings& s) -> ConsentAnswer& { return s.consent.answer; }));
  f.push_back(Number("consent.latency_seconds", 0.0, kLongestLatency,
                     [](ServiceSettings& s) -> double& { return s.consent.latencySeconds; }));

  f.push_back(Number("analytics.init_seconds", 0.0, kLongestLatency,
                     [](ServiceSettings& s) -> double& { return s.analytics.initSeconds; }));

  // The true marks it as a map, so "remote_config.values.ads_delay" can be overridden by itself.
  f.push_back({"remote_config.values", ApplyRemoteValues, true});
  f.push_back(Number("remote_config.fetch_seconds", 0.0, kLongestLatency,
                     [](ServiceSettings& s) -> double& { return s.remoteConfig.fetchSeconds; }));
  f.push_back(Choice<RemoteFailure>(
      "remote_config.failure",
      {{"none", RemoteFailure::None}, {"error", RemoteFailure::Error}, {"throttled", RemoteFailure::Throttled}},
      [](ServiceSettings& s) -> RemoteFailure& { return s.remoteConfig.failure; }));

  f.push_back(Text("messaging.token", [](ServiceSettings& s) -> std::string& { return s.messaging.token; }));
  f.push_back(Number("messaging.token_seconds", 0.0, kLongestLatency,
                     [](ServiceSettings& s) -> double& { return s.messaging.tokenSeconds; }));
  // Not a map: an override has to give the whole list.
  f.push_back({"messaging.messages", ApplyMessages});

  f.push_back(Text("device.system", [](ServiceSettings& s) -> std::optional<std::string>& { return s.device.system; }));
  f.push_back(Text("device.model", [](ServiceSettings& s) -> std::optional<std::string>& { return s.device.model; }));
  f.push_back(Whole("device.system_memory_mb", 1, kMostMegabytes,
                    [](ServiceSettings& s) -> std::optional<int>& { return s.device.systemMemoryMb; }));
  f.push_back(Whole("device.graphics_memory_mb", 0, kMostMegabytes,
                    [](ServiceSettings& s) -> std::optional<int>& { return s.device.graphicsMemoryMb; }));
  f.push_back(Whole("device.available_memory_mb", 0, kMostMegabytes,
                    [](ServiceSettings& s) -> std::optional<int>& { return s.device.availableMemoryMb; }));
  f.push_back(
      {"device.battery_level", [](const Node& value, const std::string& name, ServiceSettings& s, const Warn& warn) {
         // Written out because the accepted values are a range plus one lone number: 0.4 and -1
         // pass, -0.5 does not.
         const double level = value.AsDouble(std::nan(""));
         if (!value.IsNumber() || !(level == -1.0 || (level >= 0.0 && level <= 1.0))) {
           return warn(name, fmt::format("is {}, not a level from 0 to 1 or -1 (unknown)", Shown(value)));
         }
         s.device.batteryLevel = level;
       }});
  f.push_back(
      Choice<BatteryState>("device.battery_state",
                           {{"unknown", BatteryState::Unknown},
                            {"discharging", BatteryState::Discharging},
                            {"charging", BatteryState::Charging},
                            {"full", BatteryState::Full},
                            {"not_charging", BatteryState::NotCharging}},
                           [](ServiceSettings& s) -> std::optional<BatteryState>& { return s.device.batteryState; }));
  f.push_back(Number("device.memory_pressure_seconds", 0.0, kLongestDay,
                     [](ServiceSettings& s) -> std::optional<double>& { return s.device.memoryPressureSeconds; }));

  f.push_back(Number("notifications.permission_seconds", 0.0, kLongestLatency,
                     [](ServiceSettings& s) -> double& { return s.notifications.permissionSeconds; }));
  f.push_back(Flag("notifications.permission_granted",
                   [](ServiceSettings& s) -> bool& { return s.notifications.permissionGranted; }));

  f.push_back(Number("review.latency_seconds", 0.0, kLongestLatency,
                     [](ServiceSettings& s) -> double& { return s.review.latencySeconds; }));
  f.push_back(Flag("review.fail", [](ServiceSettings& s) -> bool& { return s.review.fail; }));
  return f;
}

// Built on the first call and constant from then on, so the pointers that FindField and
// FindMapEntry return into it stay valid.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = MakeFields();
  return fields;
}

// Whole keys only: "ads" or "ads.rewarded" gives null, as does an entry of a map.
const Field* FindField(std::string_view key) {
  for (const Field& field : Fields()) {
    if (field.key == key) return &field;
  }
  return nullptr;
}

/// The map setting `key` is an entry of ("remote_config.values.ads_delay"), with the entry's name.
const Field* FindMapEntry(std::string_view key, std::string& entry) {
  for (const Field& field : Fields()) {
    // The length test comes first, so that reading the character after the field's key stays in
    // range, and it asks for at least one character after the dot: "remote_config.values." is no
    // entry.
    if (field.isMap && key.size() > field.key.size() + 1 && key.substr(0, field.key.size()) == field.key &&
        key[field.key.size()] == '.') {
      // All that follows the dot is the name. In "remote_config.values.ads_delay" the dot is at
      // index 20 and the entry starts at 21; further dots would belong to the name.
      entry = std::string(key.substr(field.key.size() + 1));
      return &field;
    }
  }
  return nullptr;
}

/// A group of settings ("ads", "ads.rewarded").
bool IsGroup(std::string_view key) {
  for (const Field& field : Fields()) {
    // The dot must follow directly: "ads" is a group because of "ads.init_seconds", while "ad"
    // also begins that key but is followed by "s".
    if (field.key.size() > key.size() && field.key.compare(0, key.size(), key) == 0 && field.key[key.size()] == '.') {
      return true;
    }
  }
  return false;
}

// Walks the object and extends the dotted key at each level. {"ads": {"rewarded": {"fill_rate":
// 0.5}}} passes through the groups "ads" and "ads.rewarded" and ends at the field
// "ads.rewarded.fill_rate". It descends only into known groups, so the depth of the table's keys
// limits the recursion.
void ApplyGroup(const Node& group, const std::string& prefix, ServiceSettings& settings, const Warn& warn) {
  for (const auto& [name, value] : group.Members()) {
    const std::string key = prefix.empty() ? name : fmt::format("{}.{}", prefix, name);
    // Fields come before groups, so a setting that takes an object itself, such as
    // "remote_config.values", receives it whole.
    if (const Field* field = FindField(key)) {
      field->apply(value, key, settings, warn);
    } else if (IsGroup(key)) {
      if (value.IsObject()) {
        ApplyGroup(value, key, settings, warn);
      } else {
        warn(key, fmt::format("is {}, not an object of settings", Shown(value)));
      }
    } else {
      warn(key, "is not a setting");
    }
  }
}

// The source is copied into the function, because the view's text may be gone by the time a
// warning is given.
Warn WarnFor(std::string_view source) {
  return [source = std::string(source)](const std::string& key, const std::string& problem) {
    engine::Log::Warning("[SimulatedServices] {}: {} {}; ignored", source, key, problem);
  };
}

}  // namespace

// Always returns usable settings: it starts from the defaults and overwrites only what the text
// sets properly. `source` serves only to name the text in warnings.
ServiceSettings ServiceSettings::Parse(std::string_view text, std::string_view source) {
  ServiceSettings settings;
  std::string error;
  const Node values = Node::Parse(text, &error);
  if (!error.empty()) {
    engine::Log::Warning("[SimulatedServices] {} is not JSON ({}); the defaults apply", source, error);
    return settings;
  }
  if (!values.IsObject()) {
    engine::Log::Warning("[SimulatedServices] {} is not a JSON object of settings; the defaults apply", source);
    return settings;
  }
  ApplyGroup(values, "", settings, WarnFor(source));
  return settings;
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file) {
  std::error_code missing;
  // A missing file is normal and gives the defaults without a warning. With the error code, exists
  // does not throw; a path that cannot be examined counts as missing.
  if (!std::filesystem::exists(file, missing)) return {};
  std::string text;
  if (!engine::ReadTextFile(file, text)) {
    engine::Log::Warning("[SimulatedServices] {} cannot be read; the defaults apply", file.string());
    return {};
  }
  return Parse(text, file.filename().string());
}

// Applied in order on top of the current settings, so the last of two overrides for the same
// single value wins. A refused one leaves the value that the file or the default gave.
void ServiceSettings::ApplyOverrides(const std::vector<std::string>& overrides) {
  const Warn warn = WarnFor("override");
  for (const std::string& item : overrides) {
    // Splits at the first equals sign, so a value may contain more of them: "messaging.token=a=b"
    // sets the token to "a=b". "=x" is refused for its empty key; "messaging.token=" sets an empty
    // text.
    const std::size_t equals = item.find('=');
    if (equals == std::string::npos || equals == 0) {
      engine::Log::Warning("[SimulatedServices] override '{}' is not key=value; ignored", item);
      continue;
    }
    const std::string key = item.substr(0, equals);
    const std::string text = item.substr(equals + 1);
    // 0.5, true, [1,2] and "quoted" read as JSON; anything else (reject_all) is the text itself.
    std::string error;
    // Because JSON is tried first, a text that looks like a number needs quotes:
    // messaging.token=123 is read as a number and refused, messaging.token="123" is accepted.
    Node value = Node::Parse(text, &error);
    if (!error.empty()) value = Node::FromJson(Node::Json(text));
    std::string entry;
    if (const Field* field = FindField(key)) {
      field->apply(value, key, *this, warn);
    } else if (const Field* map = FindMapEntry(key, entry)) {
      // Wraps the value in an object with one member, so it passes the same check as in the file:
      // remote_config.values.ads_delay=30 is applied as {"ads_delay": 30}, and the other entries
      // stay.
      Node::Json one = Node::Json::object();
      one[entry] = value.Raw();
      map->apply(Node::FromJson(std::move(one)), map->key, *this, warn);
    } else if (IsGroup(key)) {
      // Groups are refused even when the value is an object; only the file can set several
      // settings through one.
      warn(key, "is a group of settings: name one of them");
    } else {
      warn(key, "is not a setting");
    }
  }
}

}  // namespace simulated
