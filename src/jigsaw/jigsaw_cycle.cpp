/*
 * Keeps the jigsaw's progress and waiting time in the preferences, and repairs values on the way
 * in rather than trusting them. Reading an end time runs from the stored text through ParseEndTime
 * to the one-day cap, and a capped end goes back through SetEndTime. Text is written in one form
 * but read in two.
 */
#include "jigsaw/jigsaw_cycle.hpp"

#include <algorithm>

#include "engine/clock/date_text.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "jigsaw/jigsaw_prefs.hpp"

namespace Korb::Pintara {
namespace {

// The pattern has no fraction, so an end read back can be up to a second earlier than the one
// stored.
constexpr std::string_view kEndTimePattern = "yyyy-MM-dd HH:mm:ss";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

bool AllDigits(std::string_view text) {
  // std::all_of is true for an empty range, so emptiness is tested first; otherwise blank text
  // would count as ticks.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

int JigsawCycle::BrokenPieces() {
  const int stored = engine::Preferences::GetInt(JigsawPrefs::BrokenPeicesCount, 0);
  // A stored 12 reads as 9 and a stored -1 as 0. The stored value itself is left alone, so the
  // warning repeats on each read until SetBrokenPieces writes.
  const int count = std::clamp(stored, 0, kTotalPieces);
  if (count != stored) {
    engine::Log::Warning("[Jigsaw] \"BrokenPeicesCount\" holds {}; reading it as {}", stored, count);
  }
  return count;
}

void JigsawCycle::SetBrokenPieces(int count) {
  engine::Preferences::SetInt(JigsawPrefs::BrokenPeicesCount, std::clamp(count, 0, kTotalPieces));
}

int JigsawCycle::PictureIndex(int stored, int pictureCount) {
  return stored >= 0 && stored < pictureCount ? stored : 0;
}

std::string JigsawCycle::FormatEndTime(engine::DateTime end) { return engine::DateText::Format(end, kEndTimePattern); }

std::optional<engine::DateTime> JigsawCycle::ParseEndTime(std::string_view text) {
  text = Trimmed(text);
  // The older form: the moment's ticks since year 1, in decimal.
  if (AllDigits(text)) return engine::DateText::ParseTicks(text, engine::DateTimeKind::Local);
  std::optional<engine::DateTime> parsed = engine::DateText::Parse(text);
  if (!parsed) return std::nullopt;
  // The text names no time zone, so the parsed moment is marked as local, like the ticks form
  // above.
  return engine::DateTime::SpecifyKind(*parsed, engine::DateTimeKind::Local);
}

std::optional<engine::DateTime> JigsawCycle::EndTime(engine::DateTime now) {
  if (!engine::Preferences::HasKey(JigsawPrefs::EndTime)) return std::nullopt;
  const std::string stored = engine::Preferences::GetString(JigsawPrefs::EndTime);
  std::optional<engine::DateTime> end = ParseEndTime(stored);
  if (!end) {
    engine::Log::Warning("[Jigsaw] \"EndTime\" holds \"{}\", which is no time; reading it as none", stored);
    return std::nullopt;
  }
  const engine::DateTime latest = now + Wait();
  if (*end > latest) {
    // The clock went back: the wait starts again from now, never longer than a day.
    engine::Log::Warning("[Jigsaw] \"EndTime\" {} is more than a day ahead; waiting until {}", FormatEndTime(*end),
                         FormatEndTime(latest));
    // Storing the capped end fixes it: later reads count down to the same moment. Without this,
    // each read would cap again from its own now and the wait would not shrink.
    SetEndTime(latest);
    return latest;
  }
  return end;
}

void JigsawCycle::SetEndTime(engine::DateTime end) {
  engine::Preferences::SetString(JigsawPrefs::EndTime, FormatEndTime(end));
  engine::Preferences::Save();
}

std::string JigsawCycle::WaitText(engine::TimeSpan remaining) {
  // An end already passed gives a negative span, which is raised to zero before formatting.
  return engine::FormatDaysHoursMinutesSeconds(std::max(remaining, engine::TimeSpan::Zero()));
}

}  // namespace Korb::Pintara
