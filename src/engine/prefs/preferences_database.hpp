#pragma once
// The SQLite file behind the preferences store: opening it, moving a corrupt one (or an entry that is
// not a file at all, such as a named pipe, or a table that is not the game's) aside, falling back
// to memory when the file cannot be used, and the four statements the store runs. Once open it never
// waits for another process's lock: a call the lock stops is reported as Busy, and the store keeps
// it for later. Not locked: the store serialises calls. Warnings are collected, not logged, so the
// store can log them after it lets go of its lock.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/preference_value.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferencesDatabase {
 public:
  explicit PreferencesDatabase(std::filesystem::path file);
  ~PreferencesDatabase();
  PreferencesDatabase(const PreferencesDatabase&) = delete;
  PreferencesDatabase& operator=(const PreferencesDatabase&) = delete;

  /// What a call did: Busy when another process holds the file's lock (nothing was done), Failed
  /// when it was refused or failed for good (with a warning).
  enum class Outcome { Done, Busy, Failed };

  /// The stored value in `value` (none when the key is missing).
  Outcome Read(std::string_view key, std::optional<PreferenceValue>& value);
  Outcome Write(std::string_view key, const PreferenceValue& value);
  Outcome Delete(std::string_view key);
  Outcome DeleteAll();
  /// Moves the log into the database and syncs both (not while another process holds the file).
  void Checkpoint();
  /// How long the calls after this may wait for another process's lock; 0 (the default once open)
  /// never waits.
  void SetBusyTimeout(int milliseconds);
  /// Keys may hold any bytes but NUL.
  [[nodiscard]] static bool IsUsableKey(std::string_view key) { return key.find('\0') == std::string_view::npos; }

  [[nodiscard]] bool InMemory() const { return inMemory_; }
  /// True when this open began with no values: there was no file, or a damaged one was set aside.
  [[nodiscard]] bool StartedAfresh() const { return startedAfresh_; }
  /// The warnings gathered since the last call.
  [[nodiscard]] std::vector<std::string> TakeWarnings() { return std::exchange(warnings_, {}); }

 private:
  enum class OpenResult { Ok, Corrupt, Unusable };
  using StatementSlot = sqlite3_stmt* PreferencesDatabase::*;

  void Open();
  OpenResult OpenFile(std::string& reason);
  OpenResult Failed(int rc, std::string& reason, OpenResult otherwise);
  bool QuickCheck(std::string& reason);
  int PrepareSchema();
  [[nodiscard]] std::string SchemaProblem();
  void RemoveFilesOfAFailedOpen();
  void OpenMemory(sqlite3* source, bool importFile);
  bool Recover(int rc, const char* what);
  bool SetAsideUnusableCompanions();
  [[nodiscard]] std::optional<std::string> UnusableEntry() const;
  void ReopenAfterCorruption(const std::string& reason, const char* how, std::string_view label);
  std::optional<std::filesystem::path> MoveAside(std::string_view label);

  template <typename Bind>
  Outcome Execute(StatementSlot slot, const char* what, Bind&& bind, std::optional<PreferenceValue>* row = nullptr);
  bool BindKey(sqlite3_stmt* statement, std::string_view key);
  bool BindValue(sqlite3_stmt* statement, std::string_view key, const PreferenceValue& value);
  [[nodiscard]] static PreferenceValue Decode(sqlite3_stmt* statement);
  bool AcceptKey(std::string_view key);
  void FinalizeStatements();
  void Close();

  std::filesystem::path file_;
  std::vector<std::string> warnings_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  bool inMemory_ = false;
  bool startedAfresh_ = false;
  bool warnedNulKey_ = false;
  std::string schemaProblem_;   // why the file's table is not the game's, once found
  bool existedBefore_[3] = {};  // the file, its -wal and -shm, before this open
};

}  // namespace engine
