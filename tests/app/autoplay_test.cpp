// The real program, headless: `--autoplay N` solves N levels and says so line by line; a game
// stopped in the middle of a level (the end of its frames, or SIGTERM) starts again on that level
// with the board, moves and hints it had; and a save that does not fit on the disk at quit leaves
// the old file as it was.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/full_disk.hpp"
#include "support/run_command.hpp"
#include "support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::FullDiskKind;
using testing_support::ReadFileBytes;
using testing_support::RunCommand;
using testing_support::ShellQuote;

struct Autoplay {
  int status = -1;
  std::vector<nlohmann::json> solved;  // one per JSON line on standard output
  std::string other;                   // anything else it printed (standard error included)
};

Autoplay RunAutoplay(const fs::path& dataDir, const std::string& arguments) {
  testing_support::TempFolder outputs("lumora-autoplay-out");
  const fs::path out = outputs.Path() / "out";
  const testing_support::CommandRun run =
      RunCommand("timeout -s KILL 120 " + ShellQuote(LUMORA_BINARY) + " --headless --data-dir " +
                 ShellQuote(dataDir.string()) + " " + arguments + " > " + ShellQuote(out.string()));
  Autoplay result;
  result.status = run.status;
  result.other = run.output;
  std::istringstream lines(ReadFileBytes(out));
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    if (parsed.is_object()) {
      result.solved.push_back(parsed);
    } else {
      result.other += line + "\n";
    }
  }
  return result;
}

std::string LogOf(const fs::path& dataDir) { return ReadFileBytes(dataDir / "lumora.log"); }

// Each challenge mode's packs, entered from the home screen as a player does: the pack of the day
// (the next day's the day after), the pack of the week, the time trial's first time; each line
// names its mode and pack.
TEST(AutoplayTest, PlaysTheChallengeModesPacksEachLineNamingItsMode) {
  struct Case {
    const char* mode;
    const char* firstPack;
    const char* nextDayPack;
  };
  for (const Case& c : {Case{"daily", "daily_01", "daily_02"}, Case{"weekly", "weekly_01", "weekly_01"},
                        Case{"timetrial", "timetrial_0", "timetrial_0"}}) {
    SCOPED_TRACE(c.mode);
    testing_support::TempFolder data("lumora-autoplay-mode");
    for (const auto& [clock, pack] :
         {std::pair{"2027-01-06T10:00:00", c.firstPack}, std::pair{"2027-01-07T10:00:00", c.nextDayPack}}) {
      const Autoplay run = RunAutoplay(data.Path(), std::string("--autoplay 2 --mode ") + c.mode + " --clock " + clock);
      ASSERT_EQ(run.status, 0) << run.other;
      ASSERT_EQ(run.solved.size(), 2u);
      for (const nlohmann::json& line : run.solved) {
        EXPECT_EQ(line["mode"], c.mode);
        EXPECT_EQ(line["pack"], pack);
        EXPECT_EQ(line.contains("clock"), std::string(c.mode) == "timetrial");
      }
    }
  }
}

// The last level of the pack of the day, then on from its first again: the reward's two hints on
// the way, and no line lost.
TEST(AutoplayTest, ThePackOfTheDayPlayedToItsEndGoesRoundAgain) {
  testing_support::TempFolder data("lumora-autoplay-daily");
  const Autoplay first = RunAutoplay(data.Path(), "--autoplay 1 --mode daily --clock 2027-01-06T10:00:00");
  ASSERT_EQ(first.status, 0) << first.other;
  nlohmann::json save = nlohmann::json::parse(ReadFileBytes(data.Path() / "save.json"));
  for (nlohmann::json& entry : save["game"]["last_completed"]) {
    if (entry["pack_id"] == "daily_01") entry["last_completed_level"] = 28;  // 29 of its 30 levels
  }
  std::ofstream(data.Path() / "save.json") << save.dump();
  const Autoplay run = RunAutoplay(data.Path(), "--autoplay 2 --mode daily --clock 2027-01-06T11:00:00");
  ASSERT_EQ(run.status, 0) << run.other;
  ASSERT_EQ(run.solved.size(), 2u);
  EXPECT_EQ(run.solved[0]["index"], 29);
  EXPECT_EQ(run.solved[1]["index"], 0);
  EXPECT_EQ(run.solved[0]["hints"].get<int>(), first.solved.at(0)["hints"].get<int>() + 2) << "the reward";
  EXPECT_EQ(run.solved[1]["hints"], run.solved[0]["hints"]);
}

// The jigsaw from the home screen: the nine levels of the first picture piece by piece, its hint
// with the last piece; a run ended right then (the piece still in flight) has the picture done, and
// the next run watches the video that starts the next picture at once (it is a day away) and plays
// on from its first piece.
TEST(AutoplayTest, PlaysTheJigsawPieceByPieceAndTheNextPictureAfterItsVideo) {
  testing_support::TempFolder data("lumora-autoplay-jigsaw");
  const Autoplay first = RunAutoplay(data.Path(), "--autoplay 9 --mode jigsaw --clock 2027-03-01T09:30:00");
  ASSERT_EQ(first.status, 0) << first.other;
  ASSERT_EQ(first.solved.size(), 9u);
  const int hints = first.solved[0]["hints"];
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const nlohmann::json& line = first.solved[static_cast<std::size_t>(i)];
    EXPECT_EQ(line["mode"], "jigsaw");
    EXPECT_EQ(line["picture"], 1);
    EXPECT_EQ(line["piece"], i + 1);
    EXPECT_EQ(line["pack"], "jigsaw");
    EXPECT_EQ(line["index"], i);
    EXPECT_EQ(line["hints"].get<int>(), hints + (i < 8 ? 0 : 1));
  }

  const Autoplay next = RunAutoplay(data.Path(), "--autoplay 2 --mode jigsaw --clock 2027-03-01T10:00:00");
  ASSERT_EQ(next.status, 0) << next.other;
  ASSERT_EQ(next.solved.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const nlohmann::json& line = next.solved[static_cast<std::size_t>(i)];
    EXPECT_EQ(line["picture"], 2);
    EXPECT_EQ(line["piece"], i + 1);
    EXPECT_EQ(line["level"], i == 0 ? "jig_010" : "jig_011");
    EXPECT_EQ(line["hints"].get<int>(), hints + 1) << "one hint a picture";
  }
  EXPECT_NE(LogOf(data.Path()).find("[JigsawScreens] Show jigsaw completed panel"), std::string::npos)
      << "the next picture did not wait";
}

TEST(AutoplayTest, SolvesTheLevelsFromAFreshStartOneJsonLineEach) {
  testing_support::TempFolder data("lumora-autoplay");
  const Autoplay run = RunAutoplay(data.Path(), "--autoplay 3");
  ASSERT_EQ(run.status, 0) << run.other;
  EXPECT_EQ(run.other, "");  // nothing but the lines
  ASSERT_EQ(run.solved.size(), 3u);
  std::uint64_t lastFrame = 0;
  for (std::size_t i = 0; i < run.solved.size(); ++i) {
    const nlohmann::json& line = run.solved[i];
    EXPECT_EQ(line["pack"], "main");
    EXPECT_EQ(line["index"], i);
    EXPECT_EQ(line["level"], "main_000" + std::to_string(i + 1));
    EXPECT_EQ(line["moves"], 5);  // the first levels have five lines: drawn once each
    EXPECT_EQ(line["star"], true);
    EXPECT_EQ(line["hints"], 5);
    EXPECT_GT(line["frame"].get<std::uint64_t>(), lastFrame);
    lastFrame = line["frame"];
    EXPECT_GT(line["peak_kb"].get<long>(), 0);
  }
  const nlohmann::json save = nlohmann::json::parse(ReadFileBytes(data.Path() / "save.json"));
  EXPECT_EQ(save["game"]["level_statuses"][0]["level_statuses"], "0_1_1_1_2_1");

  // From where the player is: level 4, though NEXT was not pressed after level 3 (its solve moved
  // the position on), then level 5.
  const Autoplay again = RunAutoplay(data.Path(), "--autoplay 2");
  ASSERT_EQ(again.status, 0) << again.other;
  ASSERT_EQ(again.solved.size(), 2u);
  EXPECT_EQ(again.solved[0]["level"], "main_0004");
  EXPECT_EQ(again.solved[1]["level"], "main_0005");
}

// Next on the fifth main level offers casual level 1: the robot draws it, reports it with its mode,
// goes back to the classic levels with the popup's Classic and plays on there.
TEST(AutoplayTest, PlaysTheCasualLevelTheFlowOffers) {
  testing_support::TempFolder data("lumora-autoplay");
  const Autoplay run = RunAutoplay(data.Path(), "--autoplay 7");
  ASSERT_EQ(run.status, 0) << run.other;
  ASSERT_EQ(run.solved.size(), 7u);
  EXPECT_EQ(run.solved[4]["level"], "main_0005");
  const nlohmann::json& casual = run.solved[5];
  EXPECT_EQ(casual["mode"], "casual");
  EXPECT_EQ(casual["index"], 0);
  EXPECT_EQ(casual["level"], "casual_001");
  EXPECT_EQ(casual["pairs"], 2);
  EXPECT_EQ(run.solved[6]["level"], "main_0006");
  EXPECT_NE(LogOf(data.Path()).find("[ScreenController] Showing screen casual"), std::string::npos);
}

TEST(AutoplayTest, ARunThatEndsBeforeTheLastLevelExitsWithOne) {
  testing_support::TempFolder data("lumora-autoplay");
  const Autoplay run = RunAutoplay(data.Path(), "--autoplay 3 --frames 150");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.solved.size(), 1u);
  EXPECT_NE(run.other.find("lumora: autoplay solved 1 of 3 levels before the run ended"), std::string::npos)
      << run.other;
}

// The board the log says the game started with, as "... (main_0003) started with 4 moves and 0
// hints on its board".
std::string StartedLine(const std::string& log, const std::string& level) {
  const std::size_t at = log.rfind("(" + level + ") started with");
  if (at == std::string::npos) return {};
  return log.substr(at, log.find('\n', at) - at);
}

nlohmann::json SavedBoard(const nlohmann::json& save, const std::string& level) {
  for (const auto& board : save["game"]["level_save_datas"]) {
    if (board["id"] == level) return board;
  }
  return {};
}

// Stopped while level 3 is being drawn, eight frames before its solve (its frames ran out): the next start is level 3
// again, its board as saved, and with nothing played the file it writes at the end is the same, byte for byte.
TEST(AutoplayTest, AGameStoppedMidLevelStartsAgainOnThatBoard) {
  testing_support::TempFolder probe("lumora-autoplay");
  const Autoplay whole = RunAutoplay(probe.Path(), "--autoplay 3");
  ASSERT_EQ(whole.solved.size(), 3u) << whole.other;
  const std::uint64_t third = whole.solved[2]["frame"];

  testing_support::TempFolder data("lumora-autoplay");
  // A few frames before the third solve was reported: some of its lines are drawn, not all (the
  // report comes 0.1 s after the last line; before the drawing the popup of level 2 fades out).
  const Autoplay stopped = RunAutoplay(data.Path(), "--autoplay 3 --frames " + std::to_string(third - 9));
  ASSERT_EQ(stopped.solved.size(), 2u) << stopped.other;
  const std::string saved = ReadFileBytes(data.Path() / "save.json");
  const nlohmann::json board = SavedBoard(nlohmann::json::parse(saved), "main_0003");
  ASSERT_TRUE(board.is_object()) << saved;
  const int moves = board["num_moves"];
  EXPECT_GT(moves, 0);

  // The next start opens on the home screen; the robot plays on from there as a player taps PLAY
  // (on its second frame). Four frames end the run before it draws a line, hence status 1.
  const testing_support::CommandRun restarted = RunCommand(
      ShellQuote(LUMORA_BINARY) + " --headless --autoplay 1 --frames 4 --data-dir " + ShellQuote(data.Path().string()));
  ASSERT_EQ(restarted.status, 1) << restarted.output;
  EXPECT_EQ(StartedLine(LogOf(data.Path()), "main_0003"),
            "(main_0003) started with " + std::to_string(moves) + " moves and 0 hints on its board");
  EXPECT_EQ(ReadFileBytes(data.Path() / "save.json"), saved);
}

// SIGTERM (or a window closed) at any moment quits in order: the file the game writes then is
// whole, and the next start puts the player on the level it names, with the board it holds.
TEST(AutoplayTest, SigtermMidLevelSavesWhatThePlayerHad) {
  testing_support::TempFolder data("lumora-autoplay");
  for (const int milliseconds : {0, 90, 170}) {
    int lines[2];
    ASSERT_EQ(::pipe(lines), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string dataDir = data.Path().string();
      ::dup2(lines[1], 1);
      ::close(lines[0]);
      ::execl(LUMORA_BINARY, LUMORA_BINARY, "--headless", "--autoplay", "1000", "--data-dir", dataDir.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(lines[1]);
    // Once a level is solved (its line is out), somewhere in the next level.
    char first = 0;
    ASSERT_EQ(::read(lines[0], &first, 1), 1) << "the robot printed nothing";
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(lines[0]);
    EXPECT_TRUE(WIFEXITED(status)) << "the signal must end the game in order";

    const nlohmann::json save = nlohmann::json::parse(ReadFileBytes(data.Path() / "save.json"), nullptr, false);
    ASSERT_TRUE(save.is_object());
    ASSERT_FALSE(save["game"]["level_statuses"].empty());
    // On the home screen the robot taps PLAY, as the player would, and its run ends there.
    const testing_support::CommandRun restarted =
        RunCommand(ShellQuote(LUMORA_BINARY) + " --headless --autoplay 1 --frames 5 --data-dir " +
                   ShellQuote(data.Path().string()));
    ASSERT_EQ(restarted.status, 1) << restarted.output;
    const std::string log = LogOf(data.Path());
    const std::size_t at = log.rfind(") started with ");
    ASSERT_NE(at, std::string::npos) << log;
    const std::size_t open = log.rfind('(', at);
    const std::string level = log.substr(open + 1, at - open - 1);
    const nlohmann::json board = SavedBoard(save, level);
    const int moves = board.is_object() ? board["num_moves"].get<int>() : 0;  // no board: a fresh start
    EXPECT_EQ(StartedLine(log, level),
              "(" + level + ") started with " + std::to_string(moves) + " moves and 0 hints on its board");
  }
}

class AutoplayFullDiskTest : public ::testing::TestWithParam<FullDiskKind> {};

// The save at quit does not fit: one error line, the old file byte for byte, nothing left beside it.
TEST_P(AutoplayFullDiskTest, TheSaveAtQuitThatDoesNotFitKeepsTheOldFile) {
  // Earlier progress with many saved boards, so the new file cannot fit where the old one was.
  nlohmann::ordered_json boards = nlohmann::ordered_json::array();
  for (int i = 0; i < 2000; ++i) {
    boards.push_back({{"placed_line_segments", {{0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7}}},
                      {"num_moves", 2},
                      {"hints", nlohmann::ordered_json::array()},
                      {"id", "old_" + std::to_string(i)}});
  }
  const std::string old = nlohmann::ordered_json{{"game", {{"level_save_datas", boards}, {"hint_amount", 9}}}}.dump();
  LUMORA_EXPECT_ON_FULL_DISK(
      GetParam(), std::size_t{96} * 1024, [&](const fs::path& folder) { std::ofstream(folder / "save.json") << old; },
      [&](const fs::path& folder) {
        std::string problems;
        // (The lines of the solve go nowhere; what the game says on standard error is kept.)
        const testing_support::CommandRun run =
            RunCommand("( timeout -s KILL 60 " + ShellQuote(LUMORA_BINARY) + " --headless --autoplay 1 --data-dir " +
                       ShellQuote(folder.string()) + " > /dev/null )");
        if (run.status != 0) problems += "exit status " + std::to_string(run.status) + ": " + run.output + "\n";
        if (run.output.find("[SaveManager] cannot write") == std::string::npos) {
          problems += "no error line about the save file: " + run.output + "\n";
        }
        if (ReadFileBytes(folder / "save.json") != old) problems += "the old save file changed\n";
        for (const auto& entry : fs::directory_iterator(folder)) {
          if (entry.path().filename().string().rfind(".save.json.tmp", 0) == 0)
            problems += "left behind: a temp file\n";
        }
        return problems;
      });
}

INSTANTIATE_TEST_SUITE_P(Kinds, AutoplayFullDiskTest,
                         ::testing::Values(FullDiskKind::Tmpfs, FullDiskKind::FileSizeLimit), [](const auto& tested) {
                           return std::string(tested.param == FullDiskKind::Tmpfs ? "Tmpfs" : "FileSizeLimit");
                         });

}  // namespace
