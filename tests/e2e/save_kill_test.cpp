// The game killed (SIGKILL) at random moments while it saves, again and again over the same data
// folder: after every kill the save file parses, every level a write had finished with is still
// completed in it, the boards saved at the start are all there, and the leftovers of interrupted
// writes do not pile up. Each run picks up from the file the last one left, as a player's would.
//
// The player is the autoplay robot, and the app goes to the background and back every frame, so a
// write is under way most of the time. LUMORA_KILL_LOOPS sets the number of kills (default 200);
// scripts/save-kill-soak.sh runs many more.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/autoplay.hpp"
#include "core/save/save_manager.hpp"
#include "e2e/game_session.hpp"
#include "game/flow/game_manager.hpp"
#include "support/full_disk.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kPaddingBoards = 400;  // saved boards from before, so that a write takes a while

int KillLoops() {
  const char* loops = std::getenv("LUMORA_KILL_LOOPS");  // NOLINT(concurrency-mt-unsafe): read before any fork
  const long count = loops != nullptr ? std::strtol(loops, nullptr, 10) : 0;
  return count > 0 && count < 1'000'000 ? static_cast<int>(count) : 200;
}

int CompletedLevels(const nlohmann::json& save) {
  int completed = 0;
  for (const auto& pack : save["game"]["level_statuses"]) {
    const std::string statuses = pack["level_statuses"];
    if (!statuses.empty()) completed += static_cast<int>(std::count(statuses.begin(), statuses.end(), '_') + 1) / 2;
  }
  return completed;
}

// A save file from earlier play: the padding boards, on levels the player has not reached.
std::string PaddedSaveFile() {
  nlohmann::ordered_json boards = nlohmann::ordered_json::array();
  for (int i = 0; i < kPaddingBoards; ++i) {
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (int k = 0; k < 14; ++k) cells.push_back(nlohmann::ordered_json::array({k, 0, k, 1, k, 2, k, 3, k, 4}));
    boards.push_back(
        {{"placed_line_segments", cells}, {"num_moves", 3}, {"hints", {1}}, {"id", "old_" + std::to_string(i)}});
  }
  nlohmann::ordered_json game = {{"num_stars_earned", nlohmann::ordered_json::array()},
                                 {"last_completed", nlohmann::ordered_json::array()},
                                 {"level_statuses", nlohmann::ordered_json::array()},
                                 {"level_save_datas", boards},
                                 {"star_amount", 0},
                                 {"hint_amount", 5},
                                 {"num_levels_till_ad", 0}};
  return nlohmann::ordered_json{{"game", game}}.dump();
}

// The child: the game over `folder`, played by the robot, sent to the background and back every
// frame. After each write that went to disk it reports how many levels that write held completed.
[[noreturn]] void PlayAndSave(const fs::path& folder, int report) {
  e2e::GameSession game(folder);
  std::FILE* quiet = std::fopen("/dev/null", "w");
  const auto robot = app::InstallAutoplay(game.Engine(), game.Backend(), 1'000'000, quiet);
  int writes = 0;
  for (;;) {
    game.Pause();
    game.Resume();
    const Korb::SaveManager* saves = Korb::SaveManager::Instance();
    if (saves != nullptr && saves->GetRecord().writes > writes) {
      writes = saves->GetRecord().writes;
      int completed = 0;
      for (const auto& [pack, statuses] : Korb::Pintara::GameManager::Instance()->packLevelStatuses) {
        completed += static_cast<int>(statuses.Size());
      }
      const std::string line = std::to_string(completed) + "\n";
      if (::write(report, line.data(), line.size()) < 0) ::_exit(3);
    }
    // After the pack's last level nothing follows until the game starts again (at level 1); any
    // other stop is a fault of the game or the robot.
    if (!robot->failure.empty()) {
      const Korb::Pintara::GameManager* flow = Korb::Pintara::GameManager::Instance();
      const bool packDone =
          flow != nullptr && flow->ActiveLevelData != nullptr &&
          flow->ActiveLevelData->LevelIndex + 1 == static_cast<int>(flow->ActivePackInfo->levelFiles.size());
      if (!packDone) ::_exit(2);
    }
  }
}

// What the child reported, collected as it comes: the highest count any finished write held.
class Reports {
 public:
  explicit Reports(int fd) : fd_(fd) {}
  /// Waits (up to `limit`) for the child's first report: it has started and written the file once.
  bool WaitForFirst(std::chrono::milliseconds limit) {
    pollfd wait{fd_, POLLIN, 0};
    if (::poll(&wait, 1, static_cast<int>(limit.count())) <= 0) return false;
    Read();
    return true;
  }
  /// Everything left in the pipe, once the child is gone.
  int Highest() {
    ::fcntl(fd_, F_SETFL, O_NONBLOCK);
    Read();
    int highest = 0;
    std::istringstream lines(all_);
    for (int value = 0; lines >> value;) highest = std::max(highest, value);
    return highest;
  }

 private:
  void Read() {
    char chunk[4096];
    const ssize_t got = ::read(fd_, chunk, sizeof chunk);
    if (got > 0) all_.append(chunk, static_cast<std::size_t>(got));
    if (got == static_cast<ssize_t>(sizeof chunk)) Read();
  }

  int fd_;
  std::string all_;
};

// The unfinished writes in the folder, by name.
std::set<std::string> TempFilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".save.json.tmp-", 0) == 0) names.insert(name);
  }
  return names;
}

TEST(SaveKillTest, NoCompletedLevelIsLostWhateverMomentTheGameIsKilled) {
  testing_support::TempFolder folder("lumora-kill");
  std::ofstream(folder.Path() / "save.json") << PaddedSaveFile();
  const int loops = KillLoops();
  std::mt19937 random(std::random_device{}());
  int acknowledged = 0;  // the most levels any finished write held
  int midWrite = 0;      // kills that left an unfinished write behind
  std::size_t mostLeftovers = 0;
  std::set<std::string> leftovers;
  std::chrono::microseconds startup{0};  // from the fork to the first write, as last measured
  const auto start = std::chrono::steady_clock::now();
  for (int loop = 0; loop < loops; ++loop) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      PlayAndSave(folder.Path(), pipeFds[1]);
    }
    ::close(pipeFds[1]);
    Reports reports(pipeFds[0]);
    // One kill in four while the game starts (reading the file, cleaning up after the last kill);
    // the others while it plays and saves, a little after its first write.
    const auto forked = std::chrono::steady_clock::now();
    if (loop % 4 == 3 && startup.count() > 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(random() % (startup.count() + 1)));
    } else {
      ASSERT_TRUE(reports.WaitForFirst(std::chrono::seconds(20))) << "loop " << loop << ": the game never saved";
      startup = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - forked);
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 60'000));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself (status " << WEXITSTATUS(status) << ") in loop "
                                     << loop;
    acknowledged = std::max(acknowledged, reports.Highest());
    ::close(pipeFds[0]);

    const std::string text = testing_support::ReadFileBytes(folder.Path() / "save.json");
    const nlohmann::json save = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(save.is_discarded()) << "loop " << loop << ": save.json does not parse:\n" << text.substr(0, 300);
    ASSERT_GE(CompletedLevels(save), acknowledged) << "loop " << loop << ": completed levels were lost";
    ASSERT_GE(save["game"]["level_save_datas"].size(), static_cast<std::size_t>(kPaddingBoards)) << "loop " << loop;
    // A new unfinished file is this run's, killed in the middle of a write.
    const std::set<std::string> now = TempFilesIn(folder.Path());
    midWrite += std::any_of(now.begin(), now.end(), [&](const std::string& name) { return !leftovers.contains(name); });
    mostLeftovers = std::max(mostLeftovers, now.size());
    leftovers = now;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d kills in %.1f s: %d during a write; the game had completed %d levels; at most %zu leftover file(s)\n",
              loops, seconds, midWrite, acknowledged, mostLeftovers);
  EXPECT_GT(acknowledged, 0) << "the robot never got a level saved: the test proved nothing";
  EXPECT_GT(midWrite, 0) << "no kill landed during a write: the test proved nothing";
  EXPECT_LE(mostLeftovers, 1u) << "interrupted writes pile up";
}

}  // namespace
