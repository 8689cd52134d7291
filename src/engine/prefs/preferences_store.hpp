#pragma once
// The preferences store: ints, floats and strings by string key, each set durable when it returns.
// One instance per file; the game goes through the static Preferences, tests may use this directly.
// Safe to call from any thread.
//
// A call never waits for another process that holds the file's lock: a change the lock stops is
// kept in memory (reads see it at once), said once in a warning, and written when the lock lets go,
// by a retry off the caller's thread (or, where there are no threads, at the next call); the store
// tries once more, briefly, when it closes.

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/prefs/preference_value.hpp"

namespace engine {

class PreferencesDatabase;

class PreferencesStore {
 public:
  /// Opens the store kept in `file`, creating it and its folder when missing. Never fails: a corrupt
  /// file is moved aside as "<file>.corrupt-<UTC time>" and replaced by an empty store; when the file
  /// cannot be used at all the values live in memory for this run. Either way one warning is logged.
  explicit PreferencesStore(std::filesystem::path file);
  /// Writes what is still waiting for another process's lock if it lets go within a moment.
  ~PreferencesStore();
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  // A key stored with another type reads as the default. Keys may hold any bytes but NUL: a key with
  // a NUL is refused (a warning, once) and reads as missing. String values may hold any bytes.
  [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  [[nodiscard]] bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Sets already survive the process being killed; Save also pushes them to stable storage so they
  /// survive a power cut (call it on app pause and quit).
  void Save();

  [[nodiscard]] const std::filesystem::path& File() const { return file_; }
  /// True when the file could not be used and the values live in memory only.
  [[nodiscard]] bool InMemory() const;
  /// True when the store began empty: there was no file, or a damaged one was set aside. What the
  /// game keeps elsewhere (its save file) may then know more than the store does.
  [[nodiscard]] bool StartedAfresh() const;

 private:
  // Changes the file's lock stopped, newest per key; none for a deleted key.
  struct Pending {
    bool deleteAll = false;
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> values;
    [[nodiscard]] bool Empty() const { return !deleteAll && values.empty(); }
  };

  using LogLine = std::pair<LogLevel, std::string>;

  template <typename F>
  auto Locked(F&& body) const;
  /// The lines gathered under the lock (the database's warnings too), to log once it is let go.
  [[nodiscard]] std::vector<LogLine> TakeLinesLocked() const;
  [[nodiscard]] std::optional<PreferenceValue> ReadLocked(std::string_view key) const;
  void ChangeLocked(std::string_view key, std::optional<PreferenceValue> value);
  /// Writes what is pending; true when nothing is left.
  bool FlushLocked();
  void KeepForLaterLocked();
  void RetryWhilePending();
  [[nodiscard]] std::size_t PendingLocked() const;

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::unique_ptr<PreferencesDatabase> db_;
  Pending pending_;
  mutable std::vector<LogLine> lines_;
  mutable bool warnedBusyRead_ = false;
  bool warnedBusyWrite_ = false;
  std::condition_variable retryWake_;
  std::thread retry_;
  bool noThreads_ = false;
  bool stopping_ = false;
};

}  // namespace engine
