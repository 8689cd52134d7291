/*
 * Keeps a list of notifications sorted by fire time and mirrors it to a JSON file, with a line
 * appended to the record for each step. The constructor loads the file, and from then on Schedule,
 * CancelAll and Pending begin with a sweep by DeliverDue, so an entry whose time has come is
 * recorded as delivered before it can be replaced, cancelled or returned. The sweep stops at the
 * first entry still to come, which is why the list has to stay sorted.
 */
#include "simulated/simulated_local_notifications.hpp"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "base/file/atomic_file.hpp"
#include "base/file/set_aside.hpp"
#include "engine/clock/clock.hpp"
#include "engine/clock/date_time.hpp"
#include "engine/data/text_file.hpp"
#include "engine/json/json.hpp"
#include "engine/log/log.hpp"

namespace simulated {
namespace {

using platform::LocalDateTime;
using platform::LocalNotification;

// Serves as the calendar check for Schedule: a date that does not exist, such as 30 February,
// gives an empty result. The zero is the part below a second, which LocalDateTime does not carry.
std::optional<engine::DateTime> ToDateTime(const LocalDateTime& at) {
  return engine::DateTime::TryCreate(at.year, at.month, at.day, at.hour, at.minute, at.second, 0,
                                     engine::DateTimeKind::Local);
}

LocalDateTime FromDateTime(const engine::DateTime& at) {
  return {at.Year(), at.Month(), at.Day(), at.Hour(), at.Minute(), at.Second()};
}

std::string WhenText(const LocalDateTime& at) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

LocalDateTime Now() { return FromDateTime(engine::Clock::Now()); }

// Equal times fall back to the id, so the order does not depend on the order of scheduling: ids 7
// and 3, both at 09:30:00, are listed as 3, 7.
bool Sooner(const LocalNotification& a, const LocalNotification& b) {
  return a.fireAt < b.fireAt || (a.fireAt == b.fireAt && a.id < b.id);
}

}  // namespace

SimulatedLocalNotifications::SimulatedLocalNotifications(std::filesystem::path record,
                                                         std::filesystem::path pendingFile,
                                                         NotificationSettings settings,
                                                         engine::Handle<ServiceClock> clock)
    : record_(std::move(record)), pendingFile_(std::move(pendingFile)), settings_(settings), timer_(clock) {
  // The list must be loaded before the sweep, which then records what came due between two runs.
  LoadPending();
  DeliverDue();
}

void SimulatedLocalNotifications::Record(const char* event, const LocalNotification& notification) {
  record_.Append(Json{{"time", RecordTime()},
                      {"event", event},
                      {"id", notification.id},
                      {"when", WhenText(notification.fireAt)},
                      {"title", notification.title},
                      {"text", notification.text}});
}

void SimulatedLocalNotifications::RequestPermission(std::function<void(bool granted)> done) {
  timer_.After(settings_.permissionSeconds, [this, done = std::move(done)] {
    // The flag changes only when the timer fires, so Schedule still accepts notifications while
    // the answer is pending. It is set before the callback runs, so a Schedule call made from
    // inside the callback already meets the new answer.
    denied_ = !settings_.permissionGranted;
    record_.Append(Json{{"time", RecordTime()}, {"event", "permission"}, {"granted", !denied_}});
    if (done) done(!denied_);
  });
}

bool SimulatedLocalNotifications::Schedule(const LocalNotification& notification) {
  DeliverDue();
  if (denied_) {
    engine::Log::Warning("[SimulatedNotifications] Notification {} not scheduled: notifications are not allowed",
                         notification.id);
    return false;
  }
  if (!ToDateTime(notification.fireAt)) {
    engine::Log::Warning("[SimulatedNotifications] Notification {} not scheduled: {} is not a date and time",
                         notification.id, WhenText(notification.fireAt));
    return false;
  }
  // A time equal to now is refused too, matching DeliverDue, which counts that same second as due.
  if (notification.fireAt <= Now()) {
    engine::Log::Warning("[SimulatedNotifications] Notification {} not scheduled: {} has passed", notification.id,
                         WhenText(notification.fireAt));
    return false;
  }
  // An id is pending once at most: scheduling id 3 for 09:30 and then for 10:00 leaves only the
  // 10:00 entry. The old entry goes only after every check has passed, so a refused call leaves it
  // in place.
  std::erase_if(pending_, [&](const LocalNotification& other) { return other.id == notification.id; });
  // Inserting at the upper bound keeps the list sorted without sorting it again.
  pending_.insert(std::upper_bound(pending_.begin(), pending_.end(), notification, Sooner), notification);
  Record("scheduled", notification);
  SavePending();
  return true;
}

void SimulatedLocalNotifications::CancelAll() {
  DeliverDue();
  // Written before the list is cleared, since the count is taken from it; an empty list still gets
  // its line, with a count of 0.
  record_.Append(Json{{"time", RecordTime()}, {"event", "cancelled_all"}, {"count", pending_.size()}});
  pending_.clear();
  SavePending();
}

std::vector<LocalNotification> SimulatedLocalNotifications::Pending() {
  DeliverDue();
  return pending_;
}

void SimulatedLocalNotifications::DeliverDue() {
  // The clock is read once, so the whole sweep is measured against the same moment. With entries
  // at 09:00, 09:30 and 10:00 and a clock at 09:30, due ends at 2 and those two leave the front of
  // the list.
  const LocalDateTime now = Now();
  std::size_t due = 0;
  while (due < pending_.size() && pending_[due].fireAt <= now) Record("delivered", pending_[due++]);
  if (due == 0) return;
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(due));
  SavePending();
}

void SimulatedLocalNotifications::LoadPending() {
  std::error_code missing;
  if (!std::filesystem::exists(pendingFile_, missing)) return;
  std::string text;
  std::string error;
  const engine::json::Node list =
      engine::ReadTextFile(pendingFile_, text) ? engine::json::Node::Parse(text, &error) : engine::json::Node();
  // A file that could not be read leaves an empty node and lands here as well. Moving the file
  // aside keeps its content from being overwritten by the next SavePending, which writes to the
  // same path.
  if (!list.IsArray()) {
    std::string asideError;
    const auto aside = base::SetAside(pendingFile_, "unreadable", asideError);
    engine::Log::Warning("[SimulatedNotifications] {} is not a list of notifications{}{}; {}", pendingFile_.string(),
                         error.empty() ? "" : ": ", error,
                         aside ? "moved it aside as " + aside->filename().string() : "it stays: " + asideError);
    return;
  }
  for (const engine::json::Node item : list) {
    const auto when = engine::DateTime::TryParse(item["when"].AsString());
    // One bad entry costs only itself; the rest of the list is still loaded.
    if (!item["id"].IsInteger() || !when) {
      engine::Log::Warning("[SimulatedNotifications] {}: an entry without an id or a time is left out",
                           pendingFile_.filename().string());
      continue;
    }
    pending_.push_back({item["id"].AsInt(), item["title"].AsString(), item["text"].AsString(), FromDateTime(*when),
                        item["data"].AsString()});
  }
  // The order in the file is not relied on, because DeliverDue would miss a due entry that stood
  // behind a later one.
  std::sort(pending_.begin(), pending_.end(), Sooner);
}

void SimulatedLocalNotifications::SavePending() {
  Json list = Json::array();
  for (const LocalNotification& notification : pending_) {
    list.push_back(Json{{"id", notification.id},
                        {"when", WhenText(notification.fireAt)},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"data", notification.data}});
  }
  std::string error;
  // The replace handler swaps invalid UTF-8 in a title or text for a replacement character, where
  // the default handler would throw. A failed write is only logged, and the list in memory stays
  // in use for this run.
  if (!base::WriteFileAtomically(pendingFile_, list.dump(2, ' ', false, Json::error_handler_t::replace) + "\n",
                                 &error)) {
    engine::Log::Warning("[SimulatedNotifications] The pending notifications are not kept: {}", error);
  }
}

}  // namespace simulated
