#include "engine/prefs/preferences_store.hpp"

// Why SQLite rather than a file rewritten atomically: every set must be durable when it returns. A
// rewritten file costs a write of the whole store and two fsyncs per set, where SQLite in WAL mode
// appends one small frame to its log. Measured on the dev machine (ext4 on a virtual disk, -O2, store
// of 100 keys, median of 1,000 calls):
//   SetInt  9 us  (synchronous=FULL, an fsync per commit: 0.2-0.3 ms; the 2 KB atomic rewrite: 0.36 ms)
//   GetInt  2.3 us, read from the database
//   open    0.2 ms (WAL, schema, quick_check, prepared statements)
// About once per 1,000 sets SQLite's automatic checkpoint syncs the files: that set takes ~10 ms.
//
// synchronous=NORMAL in WAL mode: a commit is in the kernel when the set returns, so killing the
// process loses nothing; a power cut may lose the sets since the last checkpoint but never corrupts
// the file. Save() checkpoints, which syncs the log and the database, so calling it on pause and quit
// covers power loss as well.
//
// No read cache: asking SQLite whether another process changed the file (PRAGMA data_version) costs
// 1.5 us, nearly the 2.3 us of the lookup itself, and reading the database always sees a second
// process's sets.
//
// Another process holding the file (a backup, a tool, a copy of the game that did not see the data
// folder's lock) must not stall the game: the database never waits for its lock, and what it stops
// waits here, in memory, until a retry gets through. The retry starts after 50 ms and backs off to
// a second between attempts. Changes to one key keep only the newest value, so a long lock costs
// memory by keys, not by sets.

#include <chrono>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/log/log.hpp"
#include "engine/prefs/preferences_database.hpp"

namespace engine {
namespace {

using Outcome = PreferencesDatabase::Outcome;

template <typename T>
const T* As(const std::optional<PreferenceValue>& value) {
  return value ? std::get_if<T>(&*value) : nullptr;
}

// The last try at close may wait this long for the lock, so a quit does not hang on it.
constexpr int kCloseBusyTimeoutMs = 300;

}  // namespace

// Runs `body` under the lock and logs what it found only after letting go, so a log subscriber may
// use the store.
template <typename F>
auto PreferencesStore::Locked(F&& body) const {
  std::vector<LogLine> lines;
  auto flush = [&] {
    for (const auto& [level, text] : lines) Log::Write(level, text);
  };
  if constexpr (std::is_void_v<decltype(body())>) {
    {
      std::lock_guard lock(mutex_);
      body();
      lines = TakeLinesLocked();
    }
    flush();
  } else {
    std::optional<decltype(body())> result;
    {
      std::lock_guard lock(mutex_);
      result.emplace(body());
      lines = TakeLinesLocked();
    }
    flush();
    return std::move(*result);
  }
}

std::vector<PreferencesStore::LogLine> PreferencesStore::TakeLinesLocked() const {
  std::vector<LogLine> lines = std::exchange(lines_, {});
  for (std::string& warning : db_->TakeWarnings()) lines.emplace_back(LogLevel::Warning, std::move(warning));
  return lines;
}

PreferencesStore::PreferencesStore(std::filesystem::path file)
    : file_(std::move(file)), db_(std::make_unique<PreferencesDatabase>(file_)) {
  Locked([] {});  // logs what opening found
}

PreferencesStore::~PreferencesStore() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  retryWake_.notify_all();
  if (retry_.joinable()) retry_.join();
  Locked([&] {
    if (pending_.Empty()) return;
    const std::size_t waiting = PendingLocked();
    db_->SetBusyTimeout(kCloseBusyTimeoutMs);
    if (FlushLocked()) return;
    lines_.emplace_back(LogLevel::Error,
                        fmt::format("{} of {} preference changes were not written: {} stayed locked by another process",
                                    PendingLocked(), waiting, file_.string()));
  });
}

std::size_t PreferencesStore::PendingLocked() const { return pending_.values.size() + (pending_.deleteAll ? 1 : 0); }

std::optional<PreferenceValue> PreferencesStore::ReadLocked(std::string_view key) const {
  if (const auto found = pending_.values.find(key); found != pending_.values.end()) return found->second;
  if (pending_.deleteAll) return std::nullopt;
  std::optional<PreferenceValue> value;
  if (db_->Read(key, value) == Outcome::Busy && !warnedBusyRead_) {
    // Only a lock that shuts out readers too (another program's exclusive mode) gets here.
    warnedBusyRead_ = true;
    lines_.emplace_back(LogLevel::Warning,
                        fmt::format("the preferences file {} is locked by another process; what it holds reads as "
                                    "the defaults until it lets go",
                                    file_.string()));
  }
  return value;
}

void PreferencesStore::ChangeLocked(std::string_view key, std::optional<PreferenceValue> value) {
  // A key the database refuses goes to it, to be refused with its warning.
  if (!PreferencesDatabase::IsUsableKey(key) || FlushLocked()) {
    const Outcome outcome = value ? db_->Write(key, *value) : db_->Delete(key);
    if (outcome != Outcome::Busy) return;
  }
  pending_.values.insert_or_assign(std::string(key), std::move(value));
  KeepForLaterLocked();
}

bool PreferencesStore::FlushLocked() {
  if (pending_.Empty()) return true;
  const std::size_t waiting = PendingLocked();
  if (pending_.deleteAll) {
    if (db_->DeleteAll() == Outcome::Busy) return false;
    pending_.deleteAll = false;
  }
  for (auto entry = pending_.values.begin(); entry != pending_.values.end();) {
    const Outcome outcome = entry->second ? db_->Write(entry->first, *entry->second) : db_->Delete(entry->first);
    if (outcome == Outcome::Busy) return false;
    entry = pending_.values.erase(entry);  // written, or refused for good with a warning
  }
  warnedBusyWrite_ = false;
  lines_.emplace_back(LogLevel::Info, fmt::format("the preferences file {} is free again; {} waiting changes written",
                                                  file_.string(), waiting));
  return true;
}

// The first change a lock stops is said once; the retry writes them once it lets go.
void PreferencesStore::KeepForLaterLocked() {
  if (!warnedBusyWrite_) {
    warnedBusyWrite_ = true;
    lines_.emplace_back(LogLevel::Warning, fmt::format("the preferences file {} is locked by another process; "
                                                       "changes are kept and written when it lets go",
                                                       file_.string()));
  }
  if (retry_.joinable() || noThreads_ || stopping_) {
    retryWake_.notify_all();
    return;
  }
  try {
    retry_ = std::thread([this] { RetryWhilePending(); });
  } catch (const std::system_error&) {
    noThreads_ = true;  // the browser: every later change tries the pending ones first
  }
}

// Off the caller's thread: sleeps while nothing is pending, and while something is, tries again
// after 50 ms, backing off to a second.
void PreferencesStore::RetryWhilePending() {
  std::unique_lock lock(mutex_);
  auto delay = std::chrono::milliseconds(50);
  while (!stopping_) {
    if (pending_.Empty()) {
      delay = std::chrono::milliseconds(50);
      retryWake_.wait(lock, [this] { return stopping_ || !pending_.Empty(); });
      continue;
    }
    retryWake_.wait_for(lock, delay, [this] { return stopping_; });
    if (stopping_) break;
    if (!FlushLocked()) delay = std::min(delay * 2, std::chrono::milliseconds(1000));
    std::vector<LogLine> lines = TakeLinesLocked();
    if (lines.empty()) continue;
    lock.unlock();
    for (const auto& [level, text] : lines) Log::Write(level, text);
    lock.lock();
  }
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
  const auto value = Locked([&] { return ReadLocked(key); });
  const int* number = As<int>(value);
  return number != nullptr ? *number : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto value = Locked([&] { return ReadLocked(key); });
  const float* number = As<float>(value);
  return number != nullptr ? *number : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto value = Locked([&] { return ReadLocked(key); });
  const std::string* text = As<std::string>(value);
  return text != nullptr ? *text : std::string(defaultValue);
}

void PreferencesStore::SetInt(std::string_view key, int value) {
  Locked([&] { ChangeLocked(key, PreferenceValue(value)); });
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
  Locked([&] { ChangeLocked(key, PreferenceValue(value)); });
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
  Locked([&] { ChangeLocked(key, PreferenceValue(std::string(value))); });
}

bool PreferencesStore::HasKey(std::string_view key) const {
  return Locked([&] { return ReadLocked(key).has_value(); });
}

void PreferencesStore::DeleteKey(std::string_view key) {
  Locked([&] { ChangeLocked(key, std::nullopt); });
}

void PreferencesStore::DeleteAll() {
  Locked([&] {
    if (FlushLocked() && db_->DeleteAll() != Outcome::Busy) return;
    pending_.values.clear();
    pending_.deleteAll = true;
    KeepForLaterLocked();
  });
}

void PreferencesStore::Save() {
  Locked([&] {
    if (FlushLocked()) db_->Checkpoint();
  });
}

bool PreferencesStore::InMemory() const {
  return Locked([&] { return db_->InMemory(); });
}

bool PreferencesStore::StartedAfresh() const {
  return Locked([&] { return db_->StartedAfresh(); });
}

}  // namespace engine
