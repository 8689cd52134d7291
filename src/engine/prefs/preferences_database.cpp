#include "engine/prefs/preferences_database.hpp"

#include <sqlite3.h>

#include <cctype>
#include <iterator>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "base/file/set_aside.hpp"

namespace engine {
namespace {

// Opening may wait this long for another process; once open, nothing waits (the store keeps what a
// lock stops and writes it later, so a frame is never held up by it).
constexpr int kOpenBusyTimeoutMs = 2000;
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;

// The type column holds these numbers, so the file reads the same whatever the code calls them.
enum StoredType : int { kInt = 1, kFloat = 2, kString = 3 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

int Primary(int rc) { return rc & 0xff; }

bool IsCorruption(int rc) { return Primary(rc) == SQLITE_CORRUPT || Primary(rc) == SQLITE_NOTADB; }

bool IsBusy(int rc) { return Primary(rc) == SQLITE_BUSY || Primary(rc) == SQLITE_LOCKED; }

constexpr const char* kCompanions[3] = {"", "-wal", "-shm"};

// Failures of the file or the disk under it, as opposed to the store's own (constraints, misuse).
bool IsStorageFailure(int rc) {
  switch (Primary(rc)) {
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_NOLFS:
    case SQLITE_AUTH:
      return true;
    default:
      return false;
  }
}

// Resets a statement when the call that used it ends, whichever way it leaves.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
  ~ResetOnExit() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* statement_;
};

// Runs a pragma that answers with one row and returns its first column ("" when none).
int PragmaText(sqlite3* db, const char* sql, std::string& answer) {
  return sqlite3_exec(
      db, sql,
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "";
        return 0;
      },
      &answer, nullptr);
}

// SQLite URIs treat '?', '#' and '%' specially; everything else in a path can stay as it is.
std::string FileUri(const std::filesystem::path& file, const char* query) {
  std::error_code ec;
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(file, ec).string()) {
    if (c == '?' || c == '#' || c == '%') {
      uri += fmt::format("%{:02x}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  return uri + query;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += std::string(suffix);
  return result;
}

bool Copy(sqlite3* from, sqlite3* to) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (backup == nullptr) return false;
  const int rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  return rc == SQLITE_DONE;
}

}  // namespace

PreferencesDatabase::PreferencesDatabase(std::filesystem::path file) : file_(std::move(file)) { Open(); }

PreferencesDatabase::~PreferencesDatabase() { Close(); }

// Runs the statement in `slot` after `bind` (which may refuse the call). When SQLite fails, Recover
// replaces the broken database and the statement runs once more there, so the call is not lost.
// Another process's lock is not waited for: the call is Busy and nothing is done.
template <typename Bind>
PreferencesDatabase::Outcome PreferencesDatabase::Execute(StatementSlot slot, const char* what, Bind&& bind,
                                                          std::optional<PreferenceValue>* row) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    sqlite3_stmt* statement = this->*slot;
    if (statement == nullptr) return Outcome::Failed;
    int rc = SQLITE_OK;
    {
      ResetOnExit reset(statement);
      if (!bind(statement)) return Outcome::Failed;
      rc = sqlite3_step(statement);
      if (rc == SQLITE_ROW && row != nullptr) row->emplace(Decode(statement));
      if (rc == SQLITE_ROW || rc == SQLITE_DONE) return Outcome::Done;
    }
    if (IsBusy(rc)) return Outcome::Busy;
    if (!Recover(rc, what)) return Outcome::Failed;
  }
  return Outcome::Failed;
}

PreferencesDatabase::Outcome PreferencesDatabase::Read(std::string_view key, std::optional<PreferenceValue>& value) {
  value.reset();
  if (!AcceptKey(key)) return Outcome::Failed;
  return Execute(
      &PreferencesDatabase::select_, "read", [&](sqlite3_stmt* s) { return BindKey(s, key); }, &value);
}

PreferencesDatabase::Outcome PreferencesDatabase::Write(std::string_view key, const PreferenceValue& value) {
  if (!AcceptKey(key)) return Outcome::Failed;
  return Execute(&PreferencesDatabase::upsert_, "save",
                 [&](sqlite3_stmt* s) { return BindKey(s, key) && BindValue(s, key, value); });
}

PreferencesDatabase::Outcome PreferencesDatabase::Delete(std::string_view key) {
  if (!AcceptKey(key)) return Outcome::Failed;
  return Execute(&PreferencesDatabase::delete_, "delete", [&](sqlite3_stmt* s) { return BindKey(s, key); });
}

PreferencesDatabase::Outcome PreferencesDatabase::DeleteAll() {
  return Execute(&PreferencesDatabase::deleteAll_, "delete", [](sqlite3_stmt*) { return true; });
}

void PreferencesDatabase::SetBusyTimeout(int milliseconds) {
  if (db_ != nullptr) sqlite3_busy_timeout(db_, milliseconds);
}

void PreferencesDatabase::Checkpoint() {
  if (db_ == nullptr || inMemory_) return;
  // FULL waits (up to the busy timeout) for another process's readers, so the whole log is copied.
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
  if (rc != SQLITE_OK && Primary(rc) != SQLITE_BUSY) {
    warnings_.push_back(fmt::format("cannot flush the preferences file {}: {}", file_.string(), sqlite3_errmsg(db_)));
  }
}

void PreferencesDatabase::Open() {
  std::error_code ec;
  for (std::size_t i = 0; i < std::size(kCompanions); ++i) {
    existedBefore_[i] = std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(file_, kCompanions[i]), ec));
  }
  startedAfresh_ = !existedBefore_[0];
  // SQLite would block for ever reading a named pipe, and cannot use a folder or a device.
  if (const auto kind = base::NotARegularFile(file_)) {
    ReopenAfterCorruption(fmt::format("it is {}", *kind), "is not a regular file", "not-a-file");
    return;
  }
  if (!SetAsideUnusableCompanions()) {
    OpenMemory(nullptr, false);
    return;
  }
  std::string reason;
  OpenResult result = OpenFile(reason);
  if (result == OpenResult::Corrupt) {
    ReopenAfterCorruption(reason, "is unreadable", "corrupt");
    return;
  }
  if (result == OpenResult::Ok) return;
  Close();
  warnings_.push_back(fmt::format(
      "cannot use the preferences file {} ({}); preferences are kept in memory for this run", file_.string(), reason));
  OpenMemory(nullptr, true);
  RemoveFilesOfAFailedOpen();
}

// A file this open made and then could not use (a full disk, say) holds nothing: it is not left
// behind, and neither is the log or shared-memory file SQLite made beside it. What was there before
// the open is never touched.
void PreferencesDatabase::RemoveFilesOfAFailedOpen() {
  if (existedBefore_[0]) return;
  std::error_code ec;
  for (std::size_t i = 0; i < std::size(kCompanions); ++i) {
    const std::filesystem::path entry = WithSuffix(file_, kCompanions[i]);
    if (!existedBefore_[i] && !base::NotARegularFile(entry)) std::filesystem::remove(entry, ec);
  }
}

PreferencesDatabase::OpenResult PreferencesDatabase::OpenFile(std::string& reason) {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  int rc = sqlite3_open_v2(file_.c_str(), &db_, kOpenFlags, nullptr);
  if (rc != SQLITE_OK) return Failed(rc, reason, OpenResult::Unusable);
  sqlite3_busy_timeout(db_, kOpenBusyTimeoutMs);
  // SQLite quietly opens a write-protected file read-only; better to say so now than at the first set.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    reason = "the file is read-only";
    return OpenResult::Unusable;
  }
  // WAL lets another process read while this one writes; NORMAL is durable against a kill (see
  // preferences_store.cpp for the numbers).
  std::string mode;
  rc = PragmaText(db_, "PRAGMA journal_mode=WAL", mode);
  if (rc != SQLITE_OK) return Failed(rc, reason, OpenResult::Unusable);
  if (mode != "wal")
    warnings_.push_back(fmt::format("preferences file {} is not in WAL mode ({})", file_.string(), mode));
  rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Failed(rc, reason, OpenResult::Unusable);
  if (!QuickCheck(reason)) return OpenResult::Corrupt;
  // A database that is not ours (a table or view of that name with other columns) counts as corrupt.
  rc = PrepareSchema();
  if (rc != SQLITE_OK) {
    const OpenResult result =
        Failed(rc, reason, Primary(rc) == SQLITE_ERROR ? OpenResult::Corrupt : OpenResult::Unusable);
    if (!schemaProblem_.empty()) reason = schemaProblem_;
    return result;
  }
  sqlite3_busy_timeout(db_, 0);
  inMemory_ = false;
  return OpenResult::Ok;
}

PreferencesDatabase::OpenResult PreferencesDatabase::Failed(int rc, std::string& reason, OpenResult otherwise) {
  reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  return IsCorruption(rc) ? OpenResult::Corrupt : otherwise;
}

bool PreferencesDatabase::QuickCheck(std::string& reason) {
  std::string first;
  const int rc = PragmaText(db_, "PRAGMA quick_check(1)", first);
  if (rc != SQLITE_OK) {
    // Only a damaged file fails here; anything else shows again, more clearly, in what follows.
    reason = sqlite3_errmsg(db_);
    return !IsCorruption(rc) && Primary(rc) != SQLITE_ERROR;
  }
  if (first == "ok") return true;
  for (char& c : first) {
    if (c == '\n') c = ' ';
  }
  reason = first;
  return false;
}

int PreferencesDatabase::PrepareSchema() {
  int rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  schemaProblem_ = SchemaProblem();
  if (!schemaProblem_.empty()) return SQLITE_ERROR;
  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {"SELECT type, value FROM preferences WHERE key = ?1", &select_},
      {"INSERT OR REPLACE INTO preferences(key, type, value) VALUES(?1, ?2, ?3)", &upsert_},
      {"DELETE FROM preferences WHERE key = ?1", &delete_},
      {"DELETE FROM preferences", &deleteAll_},
  };
  for (const auto& [sql, statement] : statements) {
    rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

// Why the table named "preferences" is not the one this game writes (a table another program made
// would take every write as a new row, or turn the numbers into text), or empty when it is: the
// columns key (text, the one primary key), type (integer) and value (no type, so bytes stay bytes).
std::string PreferencesDatabase::SchemaProblem() {
  std::string kind;
  PragmaText(db_, "SELECT type FROM sqlite_master WHERE name = 'preferences'", kind);
  if (kind != "table") return fmt::format("\"preferences\" is a {}, not a table", kind.empty() ? "missing" : kind);
  struct Column {
    std::string name;
    std::string type;
    int primaryKey = 0;
  };
  std::vector<Column> columns;
  sqlite3_stmt* info = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA table_info(preferences)", -1, &info, nullptr) != SQLITE_OK) {
    sqlite3_finalize(info);
    return fmt::format("its table cannot be looked at ({})", sqlite3_errmsg(db_));
  }
  while (sqlite3_step(info) == SQLITE_ROW) {
    auto text = [info](int column) {
      const unsigned char* value = sqlite3_column_text(info, column);
      std::string out = value != nullptr ? reinterpret_cast<const char*>(value) : "";
      for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return out;
    };
    columns.push_back({text(1), text(2), sqlite3_column_int(info, 5)});
  }
  sqlite3_finalize(info);
  std::string described;
  for (const Column& column : columns) {
    described += fmt::format("{}{} {}{}", described.empty() ? "" : ", ", column.name, column.type,
                             column.primaryKey != 0 ? " PRIMARY KEY" : "");
  }
  const bool ours = columns.size() == 3 && columns[0].name == "KEY" && columns[0].type == "TEXT" &&
                    columns[0].primaryKey == 1 && columns[1].name == "TYPE" && columns[1].type == "INTEGER" &&
                    columns[1].primaryKey == 0 && columns[2].name == "VALUE" &&
                    (columns[2].type.empty() || columns[2].type == "BLOB") && columns[2].primaryKey == 0;
  return ours ? std::string() : fmt::format("its table is not the game's: preferences({})", described);
}

// Keeps the values for the rest of the run: copied from `source` (the file that just failed) or,
// when `importFile`, read once from the file if it can still be read.
void PreferencesDatabase::OpenMemory(sqlite3* source, bool importFile) {
  sqlite3* memory = nullptr;
  if (sqlite3_open_v2(":memory:", &memory, kOpenFlags, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(memory);
    memory = nullptr;
  } else if (source != nullptr) {
    Copy(source, memory);
  } else if (importFile) {
    // The log may hold sets not yet checkpointed, so a plain read-only open comes first; where that
    // fails (no -shm file, say) the immutable open reads the main file alone.
    for (const char* query : {"?mode=ro", "?immutable=1"}) {
      sqlite3* file = nullptr;
      const std::string uri = FileUri(file_, query);
      const bool opened =
          sqlite3_open_v2(uri.c_str(), &file, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) ==
          SQLITE_OK;
      const bool copied = opened && Copy(file, memory);
      sqlite3_close_v2(file);
      if (copied) break;
    }
  }
  Close();
  db_ = memory;
  inMemory_ = true;
  if (db_ != nullptr && PrepareSchema() != SQLITE_OK) {
    // The copy brought a schema that is not ours: start empty.
    Close();
    sqlite3_open_v2(":memory:", &db_, kOpenFlags, nullptr);
    if (PrepareSchema() != SQLITE_OK) Close();
  }
}

// The database's log and shared-memory file, when something other than a file stands in their place:
// moving just them aside keeps the database itself. False when one cannot be moved.
bool PreferencesDatabase::SetAsideUnusableCompanions() {
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::filesystem::path entry = WithSuffix(file_, suffix);
    const auto kind = base::NotARegularFile(entry);
    if (!kind) continue;
    std::string error;
    if (const auto aside = base::SetAside(entry, "not-a-file", error)) {
      warnings_.push_back(fmt::format("{} was {}, not a file; moved it aside as {}", entry.string(), *kind,
                                      aside->filename().string()));
      continue;
    }
    warnings_.push_back(fmt::format(
        "cannot use the preferences file {} ({}); preferences are kept in memory for this run", file_.string(), error));
    return false;
  }
  return true;
}

// Any of the three entries that is not a regular file (symlinks followed), described.
std::optional<std::string> PreferencesDatabase::UnusableEntry() const {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::filesystem::path entry = WithSuffix(file_, suffix);
    if (const auto kind = base::NotARegularFile(entry)) {
      return fmt::format("{} is {}", entry.filename().string(), *kind);
    }
  }
  return std::nullopt;
}

void PreferencesDatabase::ReopenAfterCorruption(const std::string& reason, const char* how, std::string_view label) {
  Close();
  startedAfresh_ = true;
  const auto aside = MoveAside(label);
  warnings_.push_back(
      aside ? fmt::format("the preferences file {} {} ({}); moved it aside as {} and started with empty preferences",
                          file_.string(), how, reason, aside->filename().string())
            : fmt::format("the preferences file {} {} ({}); it could not be moved aside", file_.string(), how, reason));
  std::string again;
  // What could not be moved aside would block or fail the open again.
  if (const auto unusable = UnusableEntry()) {
    again = *unusable + " and could not be moved aside";
  } else if (OpenFile(again) == OpenResult::Ok) {
    return;
  }
  Close();
  warnings_.push_back(fmt::format(
      "cannot use the preferences file {} ({}); preferences are kept in memory for this run", file_.string(), again));
  OpenMemory(nullptr, false);
  if (aside) {
    // What is in the file's place now was made by the open that failed.
    for (bool& existed : existedBefore_) existed = false;
    RemoveFilesOfAFailedOpen();
  }
}

// Returns whether the failed call should run again on the database that replaced the broken one.
bool PreferencesDatabase::Recover(int rc, const char* what) {
  const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  if (IsCorruption(rc) && !inMemory_) {
    ReopenAfterCorruption(message, "became unreadable", "corrupt");
    return true;
  }
  if (inMemory_ || !IsStorageFailure(rc)) {
    warnings_.push_back(fmt::format("preferences {} failed: {}", what, message));
    return false;
  }
  warnings_.push_back(fmt::format("cannot {} preferences in {} ({}); preferences are kept in memory for this run", what,
                                  file_.string(), message));
  FinalizeStatements();
  sqlite3* file = std::exchange(db_, nullptr);
  OpenMemory(file, false);
  sqlite3_close_v2(file);
  return true;
}

// "<file>.<label>-<UTC time>[-n]", with its -wal and -shm beside it: a stale log left next to a new
// database would be replayed into it.
std::optional<std::filesystem::path> PreferencesDatabase::MoveAside(std::string_view label) {
  const std::filesystem::path aside = base::FreeAsideName(file_, label);
  bool moved = false;
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::filesystem::path from = WithSuffix(file_, suffix);
    if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec))) continue;
    std::filesystem::rename(from, WithSuffix(aside, suffix), ec);
    if (!ec && *suffix == '\0') moved = true;
    if (ec) std::filesystem::remove(from, ec);
  }
  if (moved) return aside;
  return std::nullopt;
}

// An empty view may have a null data pointer, which SQLite would bind as NULL.
bool PreferencesDatabase::BindKey(sqlite3_stmt* statement, std::string_view key) {
  const char* bytes = key.empty() ? "" : key.data();
  if (sqlite3_bind_text64(statement, 1, bytes, key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK) return true;
  warnings_.push_back("a preference key was refused: it is too long");
  return false;
}

bool PreferencesDatabase::BindValue(sqlite3_stmt* statement, std::string_view key, const PreferenceValue& value) {
  int rc = SQLITE_OK;
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement, 2, kInt);
    rc = sqlite3_bind_int64(statement, 3, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    // SQLite stores NaN as NULL; Decode turns that back into NaN.
    sqlite3_bind_int(statement, 2, kFloat);
    rc = sqlite3_bind_double(statement, 3, static_cast<double>(*real));
  } else if (const std::string* text = std::get_if<std::string>(&value)) {
    // A blob keeps the bytes exactly, NULs and invalid UTF-8 included.
    sqlite3_bind_int(statement, 2, kString);
    rc = sqlite3_bind_blob64(statement, 3, text->c_str(), text->size(), SQLITE_STATIC);
  }
  if (rc == SQLITE_OK) return true;
  warnings_.push_back(fmt::format("preference \"{}\" not saved: its value is too long", key));
  return false;
}

PreferenceValue PreferencesDatabase::Decode(sqlite3_stmt* statement) {
  switch (sqlite3_column_int(statement, 0)) {
    case kInt: {
      const sqlite3_int64 number = sqlite3_column_int64(statement, 1);
      if (number > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
      if (number < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
      return static_cast<int>(number);
    }
    case kFloat:
      if (sqlite3_column_type(statement, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
      return static_cast<float>(sqlite3_column_double(statement, 1));
    case kString: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 1));
      const int size = sqlite3_column_bytes(statement, 1);
      return bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
    }
    default:
      return std::monostate{};
  }
}

bool PreferencesDatabase::AcceptKey(std::string_view key) {
  if (key.find('\0') == std::string_view::npos) return true;
  if (!warnedNulKey_) {
    warnedNulKey_ = true;
    warnings_.push_back("a preference key with a NUL byte was refused (keys must not contain NUL)");
  }
  return false;
}

void PreferencesDatabase::FinalizeStatements() {
  for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
}

void PreferencesDatabase::Close() {
  FinalizeStatements();
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

}  // namespace engine
