// The save file as the game's owners see it: sections written on pause and at the end in
// registration order, the file read once, and everything that must not cost the player progress: an
// owner destroyed first, no owner, an unusable file, text that would not read back, a full disk, an
// unwritable folder, leftovers of a killed run.

#include "core/save/save_manager.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/data/data_folder.hpp"
#include "platform/headless/headless_backend.hpp"
#include "support/child_process.hpp"
#include "support/full_disk.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace save_manager_test {

namespace fs = std::filesystem;
using engine::LogLevel;
using Korb::SaveData;
using Korb::SaveManager;
using testing_support::ListFolder;
using testing_support::ReadFileBytes;

// An owner as the game's managers are: registers and loads when created, unregisters when it goes.
// Its id and section are set before it is created, as a scene's configuration would set them.
class Owner : public engine::Component, public Korb::ISaveable {
 public:
  static inline std::string nextId = "owner";
  static inline SaveData nextSection;

  std::string id = nextId;
  SaveData section = nextSection;
  engine::json::Node loaded;
  bool loadedOnCreation = false;

  [[nodiscard]] std::string SaveId() const override { return id; }
  [[nodiscard]] SaveData Save() const override { return section; }

 protected:
  void Awake() override {
    SaveManager* saves = SaveManager::Instance();
    if (saves == nullptr) return;
    saves->Register(*this);
    loaded = saves->LoadSave(*this);
    loadedOnCreation = true;
  }
  void OnDestroy() override {
    if (SaveManager::Exists()) SaveManager::Instance()->Unregister(*this);
  }
};

// An engine of its own over a data folder of its own; the scene is built by each test.
class Game {
 public:
  explicit Game(const fs::path& dataFolder) { engine::DataFolder::SetPath(dataFolder); }
  ~Game() {
    engine_.reset();
    engine::DataFolder::SetPath({});
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  template <typename Manager = SaveManager>
  Manager& AddManager(engine::SceneObject* on = nullptr) {
    return (on != nullptr ? *on : *Scene().CreateObject("SaveManager")).AddComponent<Manager>();
  }
  Owner& AddOwner(std::string id, SaveData section, engine::SceneObject* on = nullptr) {
    engine::SceneObject& object = on != nullptr ? *on : *Scene().CreateObject("Owner " + id);
    Owner::nextId = std::move(id);
    Owner::nextSection = std::move(section);
    return object.AddComponent<Owner>();
  }
  engine::Scene& Scene() { return engine_->Runtime().ActiveScene(); }
  void Frame() { engine_->RunFrame(); }
  void Pause() {
    backend_->Inject(platform::InputEvent{.type = platform::InputEvent::Type::Pause});
    Frame();
    backend_->Inject(platform::InputEvent{.type = platform::InputEvent::Type::Resume});
    Frame();
  }
  /// Everything destroyed in scene order, without a pause first: the destroy-time write alone.
  void Destroy() { engine_.reset(); }

 private:
  std::unique_ptr<platform::HeadlessBackend> backend_ = platform::HeadlessBackend::WithNullRenderer({540, 960});
  std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(*backend_);
};

class SaveManagerTest : public ::testing::Test {
 protected:
  [[nodiscard]] fs::path File() const { return folder_.Path() / "save.json"; }
  void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
  [[nodiscard]] std::string FileText() const { return ReadFileBytes(File()); }

  testing_support::TempFolder folder_{"lumora-save"};
};

TEST_F(SaveManagerTest, WritesEverySectionOnPauseInRegistrationOrderOnOneLine) {
  Game game(folder_.Path());
  SaveManager& saves = game.AddManager();
  game.AddOwner("sound_manager", SaveData{{"is_music_on", true}, {"is_sound_effects_on", false}});
  game.AddOwner("game", SaveData{{"hint_amount", 5}, {"boards", SaveData::array({SaveData::array({0, 1})})}});
  game.Frame();
  EXPECT_FALSE(fs::exists(File()));  // nothing is written until the app is paused
  game.Pause();
  EXPECT_EQ(
      FileText(),
      R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":false},"game":{"hint_amount":5,"boards":[[0,1]]}})");
  EXPECT_EQ(saves.GetRecord().writes, 1);
  EXPECT_EQ(SaveManager::SaveFilePath(), File());
}

TEST_F(SaveManagerTest, HandsOutTheFileAsFirstReadAndLooksForAMissingOneAgain) {
  Game game(folder_.Path());
  SaveManager& saves = game.AddManager();
  EXPECT_TRUE(saves.LoadSave("game").IsNull());  // no file yet
  WriteFile(R"({"game":{"hint_amount":3},"other":[1,2]})");
  Owner& owner = game.AddOwner("game", SaveData{{"hint_amount", 9}});
  EXPECT_EQ(owner.loaded["hint_amount"].AsInt(), 3);
  EXPECT_EQ(saves.LoadSaveText("other").value_or(""), "[1,2]");
  EXPECT_TRUE(saves.LoadSave("missing").IsNull());
  EXPECT_TRUE(saves.GetRecord().fileRead);
  game.Pause();
  // The owner's section as it is now; one no owner claims as it was read.
  EXPECT_EQ(FileText(), R"({"game":{"hint_amount":9},"other":[1,2]})");
  EXPECT_EQ(saves.LoadSave("game")["hint_amount"].AsInt(), 3);  // the file as first read
}

TEST_F(SaveManagerTest, WithoutAnOwnerNothingIsWritten) {
  WriteFile(R"({"game":{"hint_amount":3}})");
  {
    Game game(folder_.Path());
    SaveManager& saves = game.AddManager();
    game.Pause();
    EXPECT_EQ(saves.GetRecord().writes, 0);
    game.Destroy();
  }
  EXPECT_EQ(FileText(), R"({"game":{"hint_amount":3}})");
}

class SaveManagerTeardownTest : public SaveManagerTest, public ::testing::WithParamInterface<const char*> {};

// The scene's teardown goes root by root: an owner placed before the manager is destroyed first,
// one after it later, and one on the same object in component order. Whichever goes first, the
// destroy-time write holds the owner's section as it last was.
TEST_P(SaveManagerTeardownTest, TheLastSectionOfAnOwnerIsWrittenWhateverGoesFirst) {
  const std::string order = GetParam();
  Game game(folder_.Path());
  Owner* owner = nullptr;
  if (order == "OwnerFirst") {
    engine::SceneObject* ownerObject = game.Scene().CreateObject("Owner");
    game.AddManager();
    owner = &game.AddOwner("game", SaveData{{"level", 1}}, ownerObject);
  } else if (order == "ManagerFirst") {
    game.AddManager();
    owner = &game.AddOwner("game", SaveData{{"level", 1}});
  } else {
    engine::SceneObject* both = game.Scene().CreateObject("Managers");
    game.AddManager(both);
    owner = &game.AddOwner("game", SaveData{{"level", 1}}, both);
  }
  game.Frame();
  game.Pause();
  owner->section = SaveData{{"level", 2}};  // played on after the last pause
  game.Destroy();
  EXPECT_EQ(FileText(), R"({"game":{"level":2}})");
}

INSTANTIATE_TEST_SUITE_P(Orders, SaveManagerTeardownTest, ::testing::Values("OwnerFirst", "ManagerFirst", "SameObject"),
                         [](const auto& tested) { return std::string(tested.param); });

// An owner that comes back (a scene loaded again) takes its section's place in the file.
TEST_F(SaveManagerTest, AnOwnerThatComesBackReplacesItsKeptSection) {
  Game game(folder_.Path());
  game.AddManager();
  Owner& first = game.AddOwner("game", SaveData{{"v", 1}});
  game.AddOwner("sound_manager", SaveData{{"s", 1}});
  engine::Destroy(&first.Object());
  game.Frame();
  game.Pause();
  EXPECT_EQ(FileText(), R"({"game":{"v":1},"sound_manager":{"s":1}})");
  game.AddOwner("game", SaveData{{"v", 2}});
  game.Pause();
  EXPECT_EQ(FileText(), R"({"game":{"v":2},"sound_manager":{"s":1}})");
}

TEST_F(SaveManagerTest, ASecondOwnerOfASaveIdIsRefusedAndTheFirstIsStillSaved) {
  testing_support::LogCapture log;
  Game game(folder_.Path());
  game.AddManager();
  game.AddOwner("game", SaveData{{"v", 1}});
  game.AddOwner("game", SaveData{{"v", 2}});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"game\" is already registered"));
  game.Pause();
  EXPECT_EQ(FileText(), R"({"game":{"v":1}})");
}

struct Unusable {
  const char* name;
  std::string text;
  const char* reason;  // part of the error line
};

class SaveManagerUnusableFileTest : public SaveManagerTest, public ::testing::WithParamInterface<Unusable> {};

// Read as no file (the owner starts from its defaults), said once, and kept aside before the first
// write replaces it; a copy already kept aside is not overwritten.
TEST_P(SaveManagerUnusableFileTest, IsReadAsNoFileAndKeptAsideBeforeTheNextWrite) {
  WriteFile(GetParam().text);
  std::ofstream(folder_.Path() / "save.json.corrupt") << "kept from before";
  testing_support::LogCapture log;
  Game game(folder_.Path());
  SaveManager& saves = game.AddManager();
  Owner& owner = game.AddOwner("game", SaveData{{"v", 1}});
  EXPECT_TRUE(owner.loaded.IsNull());
  EXPECT_TRUE(saves.LoadSave("game").IsNull());
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().reason)) << log.Lines().front().text;
  EXPECT_FALSE(saves.GetRecord().fileRead);
  game.Pause();
  game.Pause();
  EXPECT_EQ(FileText(), R"({"game":{"v":1}})");
  EXPECT_EQ(ReadFileBytes(folder_.Path() / "save.json.corrupt"), "kept from before");
  std::string aside;
  for (const auto& entry : fs::directory_iterator(folder_.Path())) {
    if (entry.path().filename().string().rfind("save.json.corrupt-", 0) == 0) aside = ReadFileBytes(entry.path());
  }
  EXPECT_EQ(aside, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Files, SaveManagerUnusableFileTest,
                         ::testing::Values(Unusable{"Empty", "", "is empty"}, Unusable{"WhiteSpace", " \n", "is empty"},
                                           Unusable{"NotJson", "not json", "does not hold a JSON object"},
                                           Unusable{"RootNotAnObject", "[1,2]", "does not hold a JSON object"},
                                           Unusable{"CutShort", R"({"game":{"hint_amount":)", "is not JSON"},
                                           Unusable{"TailAfterRoot", R"({"game":{}} x)", "is not JSON"}),
                         [](const auto& tested) { return tested.param.name; });

// The file is read through this manager's reader, which counts its reads and can run out of memory
// the way a read of a huge file does under a memory limit.
class ReaderSaveManager : public SaveManager {
 public:
  static inline int reads = 0;
  static inline bool runOutOfMemory = false;

 protected:
  bool ReadFileText(const fs::path& path, std::string& text) override {
    ++reads;
    if (runOutOfMemory) throw std::bad_alloc();
    return SaveManager::ReadFileText(path, text);
  }
};

struct UnfinishedRead {
  const char* name;
  bool runOutOfMemory;
  std::uintmax_t size;  // the file is made this long (a sparse tail after its text)
  const char* reason;
  int reads;
};

class SaveManagerUnfinishedReadTest : public SaveManagerTest, public ::testing::WithParamInterface<UnfinishedRead> {};

// A read that does not complete, or a file too large to read at all, must not leave an empty record
// that the next write puts in the place of the player's progress: it is an unusable file like any
// other, and what it held is kept.
TEST_P(SaveManagerUnfinishedReadTest, CountsAsAnUnusableFileAndIsKept) {
  const std::string original = R"({"game":{"completed":20}})";
  WriteFile(original);
  if (GetParam().size > original.size()) fs::resize_file(File(), GetParam().size);
  ReaderSaveManager::reads = 0;
  ReaderSaveManager::runOutOfMemory = GetParam().runOutOfMemory;
  testing_support::LogCapture log;
  Game game(folder_.Path());
  SaveManager& saves = game.AddManager<ReaderSaveManager>();
  Owner& owner = game.AddOwner("game", SaveData{{"completed", 2}});
  EXPECT_TRUE(owner.loaded.IsNull());
  EXPECT_EQ(ReaderSaveManager::reads, GetParam().reads);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().reason)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
  EXPECT_FALSE(saves.GetRecord().fileRead);
  game.Pause();
  EXPECT_EQ(FileText(), R"({"game":{"completed":2}})");
  const fs::path aside = folder_.Path() / "save.json.corrupt";
  ASSERT_TRUE(fs::exists(aside)) << ListFolder(folder_.Path());
  EXPECT_EQ(saves.GetRecord().keptAs, aside.string());
  EXPECT_EQ(fs::file_size(aside), std::max<std::uintmax_t>(GetParam().size, original.size()));
  EXPECT_EQ(ReadFileBytes(aside).substr(0, original.size()), original);
}

INSTANTIATE_TEST_SUITE_P(Reads, SaveManagerUnfinishedReadTest,
                         ::testing::Values(UnfinishedRead{"OutOfMemory", true, 0, "could not be read whole", 1},
                                           UnfinishedRead{"LargerThanTheCap", false, SaveManager::kMaxFileBytes + 1,
                                                          "more than a save file can be", 0},
                                           UnfinishedRead{"AtTheCap", false, SaveManager::kMaxFileBytes, "is not JSON",
                                                          1}),
                         [](const auto& tested) { return tested.param.name; });

// A file the game could read, but not use whole: a section held twice, a section whose name would not
// read back if written, or an owner that had to leave something out. The first write keeps it
// beside, as it was read; the writes after it do not.
TEST_F(SaveManagerTest, AFileNotUsedWholeIsKeptAsItWasReadBeforeTheFirstWrite) {
  struct Case {
    const char* name;
    std::string original;
    bool ownerAsks;
    std::size_t warnings;  // when the file is read
  };
  const Case cases[] = {
      {"a section held twice", R"({"game":{"v":1},"game":{"v":2}})", false, 1},
      {"a name that would not read back", R"({"game":{"v":1},"a\"b":[]})", false, 0},
      {"the owner asks", R"({"game":{"v":1,"odd":"x"}})", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(folder_.Path())) fs::remove(entry.path());
    WriteFile(c.original);
    testing_support::LogCapture log;
    Game game(folder_.Path());
    SaveManager& saves = game.AddManager();
    Owner& owner = game.AddOwner("game", SaveData{{"v", 3}});
    EXPECT_EQ(owner.loaded["v"].AsInt(), 1);
    EXPECT_TRUE(saves.GetRecord().fileRead);
    if (c.ownerAsks) saves.KeepFileAsReadBeforeNextWrite();
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
    game.Pause();
    EXPECT_EQ(FileText(), R"({"game":{"v":3}})");
    EXPECT_EQ(ReadFileBytes(folder_.Path() / "save.json.corrupt"), c.original);
    EXPECT_EQ(saves.GetRecord().keptAs, (folder_.Path() / "save.json.corrupt").string());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept as"));
    owner.section = SaveData{{"v", 4}};
    game.Pause();
    EXPECT_EQ(ListFolder(folder_.Path()), "save.json\nsave.json.corrupt\n");
  }
}

TEST_F(SaveManagerTest, AFolderInTheFilesPlaceIsMovedAsideSoTheGameCanSave) {
  fs::create_directory(File());
  std::ofstream(File() / "inside") << "x";
  testing_support::LogCapture log;
  Game game(folder_.Path());
  game.AddManager();
  EXPECT_TRUE(game.AddOwner("game", SaveData{{"v", 1}}).loaded.IsNull());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is a folder, not a file"));
  game.Pause();
  EXPECT_EQ(FileText(), R"({"game":{"v":1}})");
  bool kept = false;
  for (const auto& entry : fs::directory_iterator(folder_.Path())) {
    kept = kept || (entry.path().filename().string().rfind("save.json.not-a-file-", 0) == 0 &&
                    fs::exists(entry.path() / "inside"));
  }
  EXPECT_TRUE(kept) << ListFolder(folder_.Path());
}

TEST_F(SaveManagerTest, TextThatWouldNotReadBackIsNotWritten) {
  WriteFile(R"({"game":{"v":0}})");
  testing_support::LogCapture log;
  Game game(folder_.Path());
  SaveManager& saves = game.AddManager();
  Owner& owner = game.AddOwner("game", SaveData{{"id", "a\"b"}});
  game.Pause();
  EXPECT_EQ(FileText(), R"({"game":{"v":0}})");
  EXPECT_EQ(saves.GetRecord().failedWrites, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "section \"game\""));
  owner.section = SaveData{{"id", "ab"}};
  game.Pause();
  EXPECT_EQ(FileText(), R"({"game":{"id":"ab"}})");
}

TEST_F(SaveManagerTest, ARepeatedWriteOfTheSameBytesIsSkippedUnlessTheFileChanged) {
  Game game(folder_.Path());
  SaveManager& saves = game.AddManager();
  Owner& owner = game.AddOwner("game", SaveData{{"v", 1}});
  game.Pause();
  game.Pause();
  EXPECT_EQ(saves.GetRecord().writes, 1);
  EXPECT_EQ(saves.GetRecord().skippedWrites, 1);
  fs::remove(File());  // someone removed it: the same bytes go to disk again
  game.Pause();
  EXPECT_EQ(FileText(), R"({"game":{"v":1}})");
  owner.section = SaveData{{"v", 2}};
  game.Pause();
  EXPECT_EQ(FileText(), R"({"game":{"v":2}})");
  EXPECT_EQ(saves.GetRecord().writes, 3);
}

// A run killed in the middle of a write leaves its temporary file; the next run removes it, but
// not one a running copy of the game is still writing, nor files that are not the save's.
TEST_F(SaveManagerTest, TemporaryFilesOfKilledRunsAreRemoved) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = ".save.json.tmp-" + std::to_string(gone) + "-0";
  const std::string alive = ".save.json.tmp-" + std::to_string(::getppid()) + "-3";
  for (const std::string& name : {dead, alive, std::string(".other.json.tmp-1-1")}) {
    std::ofstream(folder_.Path() / name) << "{\"gam";
  }
  Game game(folder_.Path());
  game.AddManager();
  game.AddOwner("game", SaveData{{"v", 1}});
  EXPECT_FALSE(fs::exists(folder_.Path() / dead));
  EXPECT_TRUE(fs::exists(folder_.Path() / alive));
  EXPECT_TRUE(fs::exists(folder_.Path() / ".other.json.tmp-1-1"));
}

class SaveManagerFullDiskTest : public ::testing::TestWithParam<testing_support::FullDiskKind> {};

TEST_P(SaveManagerFullDiskTest, AWriteThatDoesNotFitKeepsTheOldFile) {
  const std::string old = R"({"game":{"hint_amount":5}})";
  LUMORA_EXPECT_ON_FULL_DISK(
      GetParam(), std::size_t{16} * 1024, [&](const fs::path& folder) { std::ofstream(folder / "save.json") << old; },
      [&](const fs::path& folder) {
        std::string problems;
        testing_support::LogCapture log;
        {
          Game game(folder);
          SaveManager& saves = game.AddManager();
          game.AddOwner("game", SaveData{{"boards", std::string(std::size_t{256} * 1024, 'b')}});
          game.Pause();
          if (saves.GetRecord().failedWrites != 1) problems += "the write was not reported failed\n";
          if (!log.Contains(LogLevel::Error, "the old file stays as it was")) problems += "no error line\n";
          if (ReadFileBytes(folder / "save.json") != old) problems += "the old file changed\n";
          if (ListFolder(folder) != "save.json\n") problems += "left behind: " + ListFolder(folder);
        }
        if (ReadFileBytes(folder / "save.json") != old) problems += "the write at the end changed the old file\n";
        return problems;
      });
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveManagerFullDiskTest,
                         ::testing::Values(testing_support::FullDiskKind::Tmpfs,
                                           testing_support::FullDiskKind::FileSizeLimit),
                         [](const auto& tested) {
                           return std::string(tested.param == testing_support::FullDiskKind::Tmpfs ? "Tmpfs"
                                                                                                   : "FileSizeLimit");
                         });

TEST_F(SaveManagerTest, AnUnwritableFolderKeepsTheOldFile) {
  WriteFile(R"({"game":{"v":0}})");
  const int result = testing_support::InChild([&] {
    // Readable by everyone, writable by nobody, and then the child is not root either.
    fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder_.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                        fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
    if (!testing_support::DropRoot()) return testing_support::kChildSkipped;
    Game game(folder_.Path());
    SaveManager& saves = game.AddManager();
    game.AddOwner("game", SaveData{{"v", 1}});
    game.Pause();
    return saves.GetRecord().failedWrites == 1 && FileText() == R"({"game":{"v":0}})" ? 0 : 1;
  });
  if (result == testing_support::kChildSkipped) GTEST_SKIP() << "cannot give up root here";
  EXPECT_EQ(result, 0);
}

}  // namespace save_manager_test
