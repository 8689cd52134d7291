#pragma once
// The SQLite file behind the preferences store: opening it, moving a corrupt one (or an entry that is
// not a file at all, such as a named pipe) aside, falling back
// to memory when the file cannot be used, and the four statements the store runs. Not locked: the
// store serialises calls. Warnings are collected, not logged, so the store can log them after it
// lets go of its lock.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// A stored value; std::monostate is a row of a type this build does not know (present, but no
/// typed read matches).
using PreferenceValue = std::variant<std::monostate, int, float, std::string>;

class PreferencesDatabase {
 public:
  explicit PreferencesDatabase(std::filesystem::path file);
  ~PreferencesDatabase();
  PreferencesDatabase(const PreferencesDatabase&) = delete;
  PreferencesDatabase& operator=(const PreferencesDatabase&) = delete;

  [[nodiscard]] std::optional<PreferenceValue> Read(std::string_view key);
  void Write(std::string_view key, const PreferenceValue& value);
  void Delete(std::string_view key);
  void DeleteAll();
  /// Moves the log into the database and syncs both.
  void Checkpoint();

  [[nodiscard]] bool InMemory() const { return inMemory_; }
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
  void OpenMemory(sqlite3* source, bool importFile);
  bool Recover(int rc, const char* what);
  bool SetAsideUnusableCompanions();
  [[nodiscard]] std::optional<std::string> UnusableEntry() const;
  void ReopenAfterCorruption(const std::string& reason, const char* how, std::string_view label);
  std::optional<std::filesystem::path> MoveAside(std::string_view label);

  template <typename Bind>
  bool Execute(StatementSlot slot, const char* what, Bind&& bind, std::optional<PreferenceValue>* row = nullptr);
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
  bool warnedNulKey_ = false;
};

}  // namespace engine
