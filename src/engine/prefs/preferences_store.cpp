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

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/log/log.hpp"
#include "engine/prefs/preferences_database.hpp"

namespace engine {
namespace {

template <typename T>
const T* As(const std::optional<PreferenceValue>& value) {
  return value ? std::get_if<T>(&*value) : nullptr;
}

}  // namespace

// Runs `body` under the lock and logs the database's warnings only after letting go, so a log
// subscriber may use the store.
template <typename F>
auto PreferencesStore::Locked(F&& body) const {
  std::vector<std::string> warnings;
  auto flush = [&] {
    for (const auto& warning : warnings) Log::Warning("{}", warning);
  };
  if constexpr (std::is_void_v<decltype(body())>) {
    {
      std::lock_guard lock(mutex_);
      body();
      warnings = db_->TakeWarnings();
    }
    flush();
  } else {
    std::optional<decltype(body())> result;
    {
      std::lock_guard lock(mutex_);
      result.emplace(body());
      warnings = db_->TakeWarnings();
    }
    flush();
    return std::move(*result);
  }
}

PreferencesStore::PreferencesStore(std::filesystem::path file)
    : file_(std::move(file)), db_(std::make_unique<PreferencesDatabase>(file_)) {
  Locked([] {});  // logs what opening found
}

PreferencesStore::~PreferencesStore() = default;

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
  const auto value = Locked([&] { return db_->Read(key); });
  const int* number = As<int>(value);
  return number != nullptr ? *number : defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto value = Locked([&] { return db_->Read(key); });
  const float* number = As<float>(value);
  return number != nullptr ? *number : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto value = Locked([&] { return db_->Read(key); });
  const std::string* text = As<std::string>(value);
  return text != nullptr ? *text : std::string(defaultValue);
}

void PreferencesStore::SetInt(std::string_view key, int value) {
  Locked([&] { db_->Write(key, value); });
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
  Locked([&] { db_->Write(key, value); });
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
  Locked([&] { db_->Write(key, std::string(value)); });
}

bool PreferencesStore::HasKey(std::string_view key) const {
  return Locked([&] { return db_->Read(key).has_value(); });
}

void PreferencesStore::DeleteKey(std::string_view key) {
  Locked([&] { db_->Delete(key); });
}

void PreferencesStore::DeleteAll() {
  Locked([&] { db_->DeleteAll(); });
}

void PreferencesStore::Save() {
  Locked([&] { db_->Checkpoint(); });
}

bool PreferencesStore::InMemory() const {
  return Locked([&] { return db_->InMemory(); });
}

}  // namespace engine
