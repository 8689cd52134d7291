#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include "engine/data/data_folder.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/prefs/preferences_store.hpp"
#include "support/child_process.hpp"
#include "support/full_disk.hpp"
#include "support/log_capture.hpp"
#include "support/preferences_file_alone.hpp"
#include "support/temp_folder.hpp"

extern char** environ;

namespace {

using engine::PreferencesStore;
using testing_support::LogCapture;
namespace fs = std::filesystem;

// The test binary doubles as the "other process": started with LUMORA_PREFS_HELPER set it does one
// job on the store named by LUMORA_PREFS_FILE and exits before main runs.
//   set-int:      sets KEY to VALUE and exits 0
//   set-and-kill: sets KEY to VALUE and kills itself with SIGKILL right after the set returns
//   expect-int:   exits 0 when KEY reads as VALUE, 1 otherwise
//   disk-full:    sets KEY to VALUE, then makes the file system refuse to grow the files and sets a
//                 large string: exits 0 when the store carried on in memory with every value and
//                 one warning
int DiskFullJob(PreferencesStore& store, const char* key, int value) {
  store.SetInt(key, value);
  LogCapture log;
  ::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{rlim_t{256} * 1024, RLIM_INFINITY};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
  const std::string big(1 << 20, 'x');
  store.SetString("big", big);
  store.SetInt("after", 5);
  if (!store.InMemory()) return 4;
  if (store.GetString("big") != big || store.GetInt(key) != value || store.GetInt("after") != 5) return 5;
  return log.Count(engine::LogLevel::Warning) == 1 ? 0 : 6;
}

[[maybe_unused]] const bool kHelperRan = [] {
  const char* job = std::getenv("LUMORA_PREFS_HELPER");
  if (job == nullptr) return false;
  const std::string name = job;
  const char* key = std::getenv("LUMORA_PREFS_KEY");
  const int value = static_cast<int>(std::strtol(std::getenv("LUMORA_PREFS_VALUE"), nullptr, 10));
  int code = 2;
  {
    PreferencesStore store(std::getenv("LUMORA_PREFS_FILE"));
    if (name == "set-int" || name == "set-and-kill") {
      store.SetInt(key, value);
      if (name == "set-and-kill") ::raise(SIGKILL);
      code = 0;
    } else if (name == "expect-int") {
      code = store.GetInt(key, value - 1) == value ? 0 : 1;
    } else if (name == "disk-full") {
      code = DiskFullJob(store, key, value);
    }
  }
  ::_exit(code);
}();

// Runs a helper job in a new process and returns its wait status.
int RunHelper(const std::string& job, const fs::path& file, const std::string& key, int value) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) env.emplace_back(*entry);
  env.push_back("LUMORA_PREFS_HELPER=" + job);
  env.push_back("LUMORA_PREFS_FILE=" + file.string());
  env.push_back("LUMORA_PREFS_KEY=" + key);
  env.push_back("LUMORA_PREFS_VALUE=" + std::to_string(value));
  std::vector<char*> envp;
  envp.reserve(env.size() + 1);
  for (auto& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  char exe[] = "/proc/self/exe";
  char* argv[] = {exe, nullptr};
  pid_t pid = 0;
  if (::posix_spawn(&pid, exe, nullptr, nullptr, argv, envp.data()) != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

bool ExitedCleanly(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// A leftover folder's name says which tests made it.
class TempFolder : public testing_support::TempFolder {
 public:
  TempFolder() : testing_support::TempFolder("lumora-prefs-test") {}
};

std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  return found;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class PrefsStoreTest : public ::testing::Test {
 protected:
  [[nodiscard]] fs::path File() const { return folder_.Path() / "preferences.sqlite"; }
  TempFolder folder_;
};

TEST_F(PrefsStoreTest, EachTypeReadsBackAndOtherTypesReadTheDefault) {
  PreferencesStore store(File());
  store.SetInt("int", 42);
  store.SetFloat("float", 2.5f);
  store.SetString("string", "hello");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  };
  // Defaults are 7, -1.5 and "none": a key read with another type than it was stored with gives them.
  const Case cases[] = {
      {"int", 42, -1.5f, "none"},
      {"float", 7, 2.5f, "none"},
      {"string", 7, -1.5f, "hello"},
      {"missing", 7, -1.5f, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store.GetInt(c.key, 7), c.asInt);
    EXPECT_EQ(store.GetFloat(c.key, -1.5f), c.asFloat);
    EXPECT_EQ(store.GetString(c.key, "none"), c.asString);
    EXPECT_EQ(store.HasKey(c.key), std::string(c.key) != "missing");
  }
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetFloat("missing"), 0.0f);
  EXPECT_EQ(store.GetString("missing"), "");

  // Setting a key with another type replaces it.
  store.SetString("int", "now a string");
  EXPECT_EQ(store.GetInt("int", 7), 7);
  EXPECT_EQ(store.GetString("int"), "now a string");
}

// Whether the store began with nothing of an earlier run: no file, or a damaged one set aside. The
// game then takes what its save file knows.
TEST_F(PrefsStoreTest, SaysWhetherItStartedAfresh) {
  EXPECT_TRUE(PreferencesStore(File()).StartedAfresh());
  { PreferencesStore(File()).SetInt("kept", 1); }
  EXPECT_FALSE(PreferencesStore(File()).StartedAfresh());
  std::ofstream(File(), std::ios::binary) << "damaged";
  EXPECT_TRUE(PreferencesStore(File()).StartedAfresh());
}

TEST_F(PrefsStoreTest, DeleteKeyAndDeleteAll) {
  PreferencesStore store(File());
  store.SetInt("a", 1);
  store.SetFloat("b", 2.0f);
  store.SetString("c", "3");
  store.DeleteKey("b");
  store.DeleteKey("never set");
  EXPECT_TRUE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetFloat("b", 9.0f), 9.0f);
  EXPECT_TRUE(store.HasKey("c"));

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("c"));
  store.SetInt("a", 5);  // still usable afterwards
  EXPECT_EQ(store.GetInt("a"), 5);
}

TEST_F(PrefsStoreTest, OddKeysValuesAndLimitsSurviveReopening) {
  const std::string nulValue("a\0b", 3);
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"quote\"d 'key'", "value with \"quotes\""},
      {"'); DROP TABLE preferences; --", "still here"},
      {"", "empty key"},
      {"empty value", ""},
      {"caf\xC3\xA9 \xE6\xBC\xA2\xE5\xAD\x97", "\xF0\x9F\x8E\xAE"},
      {"bad utf-8 \xFF\xFE", "bad value \xC3"},
      {"nul in value", nulValue},
      {std::string(10000, 'k'), std::string(100000, 'v')},
      {"a", "plain a"},
      {"a ", "a with a space: a different key"},
  };
  const std::vector<std::pair<std::string, int>> ints = {
      {"int max", std::numeric_limits<int>::max()}, {"int min", std::numeric_limits<int>::min()}, {"zero", 0}};
  const std::vector<std::pair<std::string, float>> floats = {{"float max", std::numeric_limits<float>::max()},
                                                             {"denormal", std::numeric_limits<float>::denorm_min()},
                                                             {"infinity", -std::numeric_limits<float>::infinity()},
                                                             {"third", 1.0f / 3.0f}};
  {
    PreferencesStore store(File());
    for (const auto& [key, value] : strings) store.SetString(key, value);
    for (const auto& [key, value] : ints) store.SetInt(key, value);
    for (const auto& [key, value] : floats) store.SetFloat(key, value);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  }
  PreferencesStore store(File());
  EXPECT_FALSE(store.InMemory());
  for (const auto& [key, value] : strings) EXPECT_EQ(store.GetString(key, "missing"), value) << key.substr(0, 40);
  for (const auto& [key, value] : ints) EXPECT_EQ(store.GetInt(key, 1), value) << key;
  for (const auto& [key, value] : floats) EXPECT_EQ(store.GetFloat(key), value) << key;
  EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
}

TEST_F(PrefsStoreTest, KeyWithNulIsRefusedWithOneWarning) {
  LogCapture log;
  PreferencesStore store(File());
  const std::string key("a\0b", 3);
  store.SetInt(key, 1);
  store.SetInt(key, 2);
  EXPECT_FALSE(store.HasKey(key));
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(log.CountContaining("NUL"), 1u);
}

// Another process sees what this one set, and this one sees the other's sets while its own store
// stays open (no read is served from a stale copy).
TEST_F(PrefsStoreTest, SecondProcessSharesTheStore) {
  PreferencesStore store(File());
  store.SetInt("from parent", 41);
  EXPECT_TRUE(ExitedCleanly(RunHelper("expect-int", File(), "from parent", 41)));

  EXPECT_TRUE(ExitedCleanly(RunHelper("set-int", File(), "from child", 7)));
  EXPECT_EQ(store.GetInt("from child"), 7);
  EXPECT_TRUE(ExitedCleanly(RunHelper("set-int", File(), "from parent", 43)));
  EXPECT_EQ(store.GetInt("from parent"), 43);
}

// A set is durable when it returns: the process killed right after it loses nothing, whether or not
// another process has the store open at the time.
TEST_F(PrefsStoreTest, SetSurvivesSigkillRightAfterIt) {
  for (const bool parentHoldsStore : {false, true}) {
    SCOPED_TRACE(parentHoldsStore ? "parent holds the store open" : "store closed in the parent");
    const std::string key = parentHoldsStore ? "held" : "closed";
    std::unique_ptr<PreferencesStore> held;
    if (parentHoldsStore) held = std::make_unique<PreferencesStore>(File());

    const int status = RunHelper("set-and-kill", File(), key, 99);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    PreferencesStore store(File());
    EXPECT_EQ(store.GetInt(key), 99);
    if (held != nullptr) {
      EXPECT_EQ(held->GetInt(key), 99);
    }
  }
}

// A set returns once it is in the log; Save copies the log into the database file itself, which is
// what a power cut is sure to leave. The static Save saves the open store and opens none.
TEST_F(PrefsStoreTest, SavePutsTheSetsIntoTheDatabaseFileItself) {
  PreferencesStore store(File());
  store.SetInt("coins", 1234);
  store.SetString("name", "Ada");
  ASSERT_FALSE(testing_support::PreferencesFileAlone(File()).Store().HasKey("coins")) << "only in the log so far";
  store.Save();
  const testing_support::PreferencesFileAlone alone(File());
  EXPECT_EQ(alone.Store().GetInt("coins"), 1234);
  EXPECT_EQ(alone.Store().GetString("name"), "Ada");

  TempFolder other;
  engine::DataFolder::SetPath(other.Path());
  engine::Preferences::Save();
  EXPECT_FALSE(fs::exists(other.Path() / "preferences.sqlite"));
  engine::DataFolder::SetPath({});
}

// Running out of space in mid-run moves the store into memory, keeping what it held; the file keeps
// what was saved before.
TEST_F(PrefsStoreTest, WriteFailureInMidRunCarriesOnInMemory) {
  const int status = RunHelper("disk-full", File(), "before", 1);
  EXPECT_TRUE(ExitedCleanly(status)) << "status " << status;
  PreferencesStore store(File());
  EXPECT_EQ(store.GetInt("before"), 1);
  EXPECT_FALSE(store.HasKey("big"));
}

// Another process holds the file's write lock (a tool with a transaction open, say). Changes neither
// wait for it nor get lost: they read back at once, one warning says so, and they reach the file
// once the lock goes, without another call from the game.
TEST_F(PrefsStoreTest, ALockedFileNeitherHoldsUpNorLosesChanges) {
  auto store = std::make_unique<PreferencesStore>(File());
  store->SetInt("gone", 1);
  store->SetInt("level", 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  LogCapture log;
  const auto start = std::chrono::steady_clock::now();
  for (int level = 2; level <= 8; ++level) store->SetInt("level", level);
  store->SetString("name", "x");
  store->DeleteKey("gone");
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::milliseconds(500)) << "the changes waited for the lock";
  EXPECT_EQ(store->GetInt("level"), 8);
  EXPECT_EQ(store->GetString("name"), "x");
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "locked by another process"));

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  // In the file, for everyone, within a few seconds.
  bool written = false;
  for (int wait = 0; wait < 50 && !written; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    written = ExitedCleanly(RunHelper("expect-int", File(), "level", 8));
  }
  EXPECT_TRUE(written);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "waiting changes written"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  store.reset();
  PreferencesStore reopened(File());
  EXPECT_EQ(reopened.GetString("name"), "x");
  EXPECT_FALSE(reopened.HasKey("gone"));
}

// The lock goes just before the game quits: what waits is written at close. One that stays leaves
// an error line, and the close does not hang on it.
TEST_F(PrefsStoreTest, ChangesStillWaitingAreWrittenAtCloseIfTheLockGoes) {
  for (const bool lockGoes : {true, false}) {
    SCOPED_TRACE(lockGoes ? "the lock goes" : "the lock stays");
    TempFolder folder;
    const fs::path file = folder.Path() / "preferences.sqlite";
    { PreferencesStore(file).SetInt("level", 1); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    auto store = std::make_unique<PreferencesStore>(file);
    store->SetInt("level", 2);
    store->DeleteAll();
    store->SetInt("after", 3);
    if (lockGoes) sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    const auto start = std::chrono::steady_clock::now();
    store.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    if (!lockGoes) sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    PreferencesStore reopened(file);
    EXPECT_EQ(reopened.GetInt("after", -1), lockGoes ? 3 : -1);
    EXPECT_EQ(reopened.GetInt("level", -1), lockGoes ? -1 : 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), lockGoes ? 0u : 1u);
  }
}

// A store that cannot be made on a full disk lives in memory, and leaves nothing of its attempt
// behind: no empty database, no log or shared-memory file.
class PrefsFullDiskTest : public ::testing::TestWithParam<std::pair<testing_support::FullDiskKind, std::size_t>> {};

TEST_P(PrefsFullDiskTest, AStoreThatCannotBeMadeLeavesNoFilesBehind) {
  LUMORA_EXPECT_ON_FULL_DISK(
      GetParam().first, GetParam().second, [](const fs::path&) {},
      [](const fs::path& folder) {
        std::string problems;
        {
          LogCapture log;
          PreferencesStore store(folder / "preferences.sqlite");
          store.SetInt("a", 1);
          if (store.GetInt("a") != 1) problems += "the value did not read back\n";
          if (!store.InMemory()) return std::string();  // the room was enough after all: nothing to check
          if (log.Count(engine::LogLevel::Warning) != 1) problems += "not one warning\n";
        }
        if (!testing_support::ListFolder(folder).empty()) problems += "left: " + testing_support::ListFolder(folder);
        return problems;
      });
}

INSTANTIATE_TEST_SUITE_P(Rooms, PrefsFullDiskTest,
                         ::testing::Values(std::pair{testing_support::FullDiskKind::FileSizeLimit, std::size_t{0}},
                                           std::pair{testing_support::FullDiskKind::Tmpfs, std::size_t{0}},
                                           std::pair{testing_support::FullDiskKind::Tmpfs, std::size_t{12} << 10},
                                           std::pair{testing_support::FullDiskKind::Tmpfs, std::size_t{24} << 10}),
                         [](const auto& tested) {
                           return std::string(tested.param.first == testing_support::FullDiskKind::Tmpfs
                                                  ? "Tmpfs"
                                                  : "FileSizeLimit") +
                                  std::to_string(tested.param.second >> 10) + "k";
                         });

// What a broken file looks like on disk, and how to make it.
struct CorruptCase {
  const char* name;
  void (*make)(const fs::path& file);
};

void WriteGarbage(const fs::path& file) { std::ofstream(file, std::ios::binary) << "this is not a database file"; }

void DamagePages(const fs::path& file) {
  {
    PreferencesStore store(file);
    for (int i = 0; i < 500; ++i) store.SetString("key " + std::to_string(i), std::string(200, 'x'));
  }
  // Page 2 onwards (the header page stays valid) overwritten with junk.
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(4096);
  out << std::string(8192, '\x5a');
}

void RunSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

void ForeignSchema(const fs::path& file) { RunSql(file, "CREATE TABLE preferences(name TEXT, data BLOB)"); }

// The names the game uses, but no key that keeps one row a key: every set would add a row and
// reads would return the oldest.
void ForeignTableWithoutAKey(const fs::path& file) {
  RunSql(file,
         "CREATE TABLE preferences(key INTEGER, type TEXT, value BLOB);"
         "INSERT INTO preferences VALUES('key 1', 1, 1), ('key 1', 1, 2)");
}

void KeyNotUnique(const fs::path& file) { RunSql(file, "CREATE TABLE preferences(key TEXT, type INTEGER, value)"); }

void ValueThatTurnsNumbersIntoText(const fs::path& file) {
  RunSql(file, "CREATE TABLE preferences(key TEXT PRIMARY KEY, type INTEGER, value TEXT)");
}

void AViewInsteadOfATable(const fs::path& file) {
  RunSql(file,
         "CREATE TABLE t(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
         "CREATE VIEW preferences AS SELECT * FROM t");
}

class PrefsCorruptFileTest : public PrefsStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorruptFileTest, IsMovedAsideAndAnEmptyStoreWorks) {
  GetParam().make(File());
  const std::string before = ReadAll(File());
  LogCapture log;
  {
    PreferencesStore store(File());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "moved it aside"));
    EXPECT_FALSE(store.InMemory());
    EXPECT_FALSE(store.HasKey("key 1"));
    store.SetInt("after", 3);
  }
  const auto aside = FilesStartingWith(folder_.Path(), "preferences.sqlite.corrupt-");
  ASSERT_FALSE(aside.empty());
  const auto original = std::find_if(aside.begin(), aside.end(), [](const fs::path& p) {
    const std::string name = p.filename().string();
    return name.size() < 4 ||
           (name.compare(name.size() - 4, 4, "-wal") != 0 && name.compare(name.size() - 4, 4, "-shm") != 0);
  });
  ASSERT_NE(original, aside.end());
  // The file set aside is the broken one (opening may have rewritten its header, not its size).
  const std::string moved = ReadAll(*original);
  EXPECT_EQ(moved.size(), before.size());
  EXPECT_TRUE(moved.substr(0, 16) == before.substr(0, 16));

  log.Clear();
  PreferencesStore reopened(File());
  EXPECT_EQ(reopened.GetInt("after"), 3);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsCorruptFileTest,
                         ::testing::Values(CorruptCase{"Garbage", WriteGarbage},
                                           CorruptCase{"DamagedPages", DamagePages},
                                           CorruptCase{"ForeignSchema", ForeignSchema},
                                           CorruptCase{"ForeignTableWithoutAKey", ForeignTableWithoutAKey},
                                           CorruptCase{"KeyNotUnique", KeyNotUnique},
                                           CorruptCase{"ValueThatTurnsNumbersIntoText", ValueThatTurnsNumbersIntoText},
                                           CorruptCase{"AViewInsteadOfATable", AViewInsteadOfATable}),
                         [](const auto& param) { return std::string(param.param.name); });

// Two files found broken within one second are both kept: the second is numbered, not written over
// the first. The pair is retried until both land in the same second, which is the case that matters.
TEST_F(PrefsStoreTest, TwoCorruptionsWithinOneSecondKeepBothCopies) {
  bool sameSecond = false;
  for (int attempt = 0; attempt < 5 && !sameSecond; ++attempt) {
    TempFolder folder;
    const fs::path file = folder.Path() / "preferences.sqlite";
    LogCapture log;
    std::ofstream(file, std::ios::binary) << "first broken file";
    { PreferencesStore store(file); }
    std::ofstream(file, std::ios::binary) << "second broken file";
    { PreferencesStore store(file); }
    EXPECT_EQ(log.CountContaining("moved it aside"), 2u);
    std::vector<std::string> copies;
    for (const fs::path& aside : FilesStartingWith(folder.Path(), "preferences.sqlite.corrupt-")) {
      copies.push_back(ReadAll(aside));
      const std::string name = aside.filename().string();
      if (name.size() > 2 && name.compare(name.size() - 2, 2, "-2") == 0) sameSecond = true;
    }
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, (std::vector<std::string>{"first broken file", "second broken file"}));
  }
  EXPECT_TRUE(sameSecond) << "five attempts never met two corruptions within one second";
}

// An int row holds whatever the file's writer put there (another build, a tool, a hand edit): a
// number out of the int range reads as the nearest end of it, never as a wrapped value.
TEST_F(PrefsStoreTest, IntegersOutsideTheIntRangeReadAsTheNearestEnd) {
  { PreferencesStore store(File()); }
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    const char* key;
    const char* stored;  // an SQL literal, in an int-typed row
    int reads;
  };
  const Case cases[] = {
      {"just below", "-2147483649", kMin},
      {"far below", "-1099511627776", kMin},  // -2^40: its low 32 bits are 0
      {"int64 min", "-9223372036854775808", kMin},
      {"just above", "2147483648", kMax},
      {"far above", "4294967296", kMax},  // 2^32: its low 32 bits are 0
      {"int64 max", "9223372036854775807", kMax},
      {"real far below", "-1e300", kMin},
      {"real far above", "1e300", kMax},
      {"text above", "'99999999999'", kMax},
      {"in range", "-12345", -12345},
  };
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  for (const Case& c : cases) {
    const std::string sql = std::string("INSERT OR REPLACE INTO preferences(key, type, value) VALUES('") + c.key +
                            "', 1, " + c.stored + ")";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  sqlite3_close(db);
  PreferencesStore store(File());
  for (const Case& c : cases) EXPECT_EQ(store.GetInt(c.key, 7), c.reads) << c.key << " stored as " << c.stored;
}

// Something other than a file where the store or its companions live. SQLite would block for ever
// reading a named pipe, so each case runs in a child that a stuck open cannot take down with it.
struct NotAFileCase {
  const char* name;
  const char* entry;  // what is made in the place of a data file
  bool pipe;          // a named pipe, else a folder
  bool keepsValue;    // the database itself was fine and keeps what it held
};

class PrefsNotAFileTest : public PrefsStoreTest, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(PrefsNotAFileTest, IsMovedAsideWithAWarningAndTheStoreWorks) {
  const NotAFileCase& c = GetParam();
  if (c.keepsValue) {
    PreferencesStore store(File());
    store.SetInt("kept", 5);
  }
  const fs::path entry = folder_.Path() / c.entry;
  if (c.pipe) {
    ASSERT_EQ(::mkfifo(entry.c_str(), 0644), 0);
  } else {
    fs::create_directory(entry);
    std::ofstream(entry / "inside") << "x";
  }
  const int result = testing_support::InChild([&] {
    ::alarm(20);  // a store stuck in open ends the child, and the case fails instead of hanging
    LogCapture log;
    PreferencesStore store(File());
    if (store.InMemory()) return 1;
    if (log.Count(engine::LogLevel::Warning) != 1 || !log.Contains(engine::LogLevel::Warning, "moved it aside")) {
      return 2;
    }
    if (store.GetInt("kept", 0) != (c.keepsValue ? 5 : 0)) return 3;
    store.SetInt("after", 1);
    return store.GetInt("after") == 1 ? 0 : 4;
  });
  EXPECT_EQ(result, 0) << "-1: stuck or crashed, 1: in memory, 2: not one warning, 3: value, 4: set failed";
  // Set aside as it was, not deleted.
  const auto aside = FilesStartingWith(folder_.Path(), std::string(c.entry) + ".not-a-file-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(c.pipe ? fs::is_fifo(aside[0]) : fs::is_directory(aside[0]), true) << aside[0];
  EXPECT_EQ(PreferencesStore(File()).GetInt("after"), 1);
}

INSTANTIATE_TEST_SUITE_P(Entries, PrefsNotAFileTest,
                         ::testing::Values(NotAFileCase{"DatabaseIsAPipe", "preferences.sqlite", true, false},
                                           NotAFileCase{"DatabaseIsAFolder", "preferences.sqlite", false, false},
                                           NotAFileCase{"LogIsAPipe", "preferences.sqlite-wal", true, true},
                                           NotAFileCase{"SharedMemoryIsAPipe", "preferences.sqlite-shm", true, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A folder that cannot be created (its parent is a file: this holds for root too) keeps the
// values in memory with a single warning, however many sets follow.
TEST_F(PrefsStoreTest, UnwritableFolderKeepsValuesInMemoryWithOneWarning) {
  std::ofstream(folder_.Path() / "plain file") << "x";
  LogCapture log;
  PreferencesStore store(folder_.Path() / "plain file" / "data" / "preferences.sqlite");
  EXPECT_TRUE(store.InMemory());
  for (int i = 0; i < 5; ++i) store.SetInt("level", i);
  store.SetString("name", "x");
  store.Save();
  EXPECT_EQ(store.GetInt("level"), 4);
  EXPECT_EQ(store.GetString("name"), "x");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "kept in memory"));
}

// The static store follows the data folder: a new folder opens a new store, the old one is kept.
TEST_F(PrefsStoreTest, StaticStoreFollowsTheDataFolder) {
  TempFolder other;
  engine::DataFolder::SetPath(folder_.Path());
  engine::Preferences::SetInt("coins", 10);
  EXPECT_TRUE(fs::exists(File()));

  engine::DataFolder::SetPath(other.Path());
  EXPECT_FALSE(engine::Preferences::HasKey("coins"));
  engine::Preferences::SetInt("coins", 20);

  engine::DataFolder::SetPath(folder_.Path());
  EXPECT_EQ(engine::Preferences::GetInt("coins"), 10);
  engine::Preferences::Close();
  engine::DataFolder::SetPath({});
  EXPECT_EQ(PreferencesStore(other.Path() / "preferences.sqlite").GetInt("coins"), 20);
}

}  // namespace
