// The save file with 10,000 saved boards of 14 x 14 levels: the game's write when the app is paused
// (the text, the temporary file, its sync and the rename) side by side with a raw write and sync of
// the same bytes, and the load at start-up (reading, checking and the game section into its
// records). Bars: write and load 30 ms each (median), and the write at most twice the raw write.
//
// The boards are the main pack's 14 x 14 levels (all 90 of them, round and round) with every line
// drawn (/full, the largest a saved board can be) or every other line drawn (/half, as a player
// leaves a level). Run: build/release/bench/bench_save_file

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/save/save_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/data/text_file.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/flow/game_manager.hpp"
#include "game/packs/pack_catalog.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

using Korb::Pintara::CellPos;
using Korb::Pintara::GameManager;
using Clock = std::chrono::steady_clock;

constexpr int kBoards = 10'000;

double Milliseconds(Clock::duration elapsed) { return std::chrono::duration<double, std::milli>(elapsed).count(); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// The 14 x 14 levels' solutions, each as a saved board: every line, or every other line, drawn.
std::vector<std::vector<std::vector<CellPos>>> Boards(bool full) {
  std::vector<std::string> problems;
  const auto catalog = Korb::Pintara::PackCatalog::Load(LUMORA_CONTENT_DIR, problems);
  std::vector<std::vector<std::vector<CellPos>>> boards;
  for (const auto& level : catalog.packInfosMain->LevelDatas()) {
    if (level->GridRows() != 14 || level->GridCols() != 14) continue;
    std::vector<std::vector<CellPos>> lines = level->LinePositions();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!full && i % 2 == 1) lines[i] = {lines[i].front(), lines[i].back()};
    }
    boards.push_back(std::move(lines));
  }
  return boards;
}

// An engine, a data folder of its own, and a scene object with the save manager and the game manager.
struct SaveScene {
  std::filesystem::path folder;
  std::unique_ptr<platform::HeadlessBackend> backend = platform::HeadlessBackend::WithNullRenderer({540, 960});
  std::unique_ptr<engine::Engine> engine;
  GameManager* game = nullptr;

  SaveScene() {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    std::string pattern = (std::filesystem::temp_directory_path() / "lumora-bench-save-XXXXXX").string();
    folder =
        ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::temp_directory_path();
    engine::DataFolder::SetPath(folder);
    engine = std::make_unique<engine::Engine>(*backend);
  }
  ~SaveScene() {
    engine.reset();
    engine::Preferences::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    engine::DataFolder::SetPath({});
  }

  engine::SceneObject* AddManagers() {
    engine::SceneObject* object = engine->Runtime().ActiveScene().CreateObject("Managers");
    object->AddComponent<Korb::SaveManager>();
    game = &object->AddComponent<GameManager>();
    return object;
  }

  void Pause() {
    backend->Inject(platform::InputEvent{.type = platform::InputEvent::Type::Pause});
    engine->RunFrame();
    backend->Inject(platform::InputEvent{.type = platform::InputEvent::Type::Resume});
    engine->RunFrame();
  }

  void FillBoards(bool full) {
    const auto boards = Boards(full);
    for (int i = 0; i < kBoards; ++i) {
      auto record = std::make_shared<Korb::Pintara::LevelSaveData>();
      record->placedLineSegments = boards[static_cast<std::size_t>(i) % boards.size()];
      record->numMoves = 12;
      game->levelSaveDatas.Add("bench_" + std::to_string(i), std::move(record));
    }
  }
};

void RawWriteAndSync(const std::filesystem::path& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  std::size_t done = 0;
  while (fd >= 0 && done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote <= 0) break;
    done += static_cast<std::size_t>(wrote);
  }
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

void BM_SaveFileWrite10kBoards(benchmark::State& state) {
  SaveScene scene;
  scene.AddManagers();
  scene.engine->RunFrame();
  scene.FillBoards(state.range(0) != 0);
  scene.Pause();
  std::string bytes;
  if (!engine::ReadTextFile(Korb::SaveManager::SaveFilePath(), bytes)) state.SkipWithError("no save file");
  const std::filesystem::path raw = scene.folder / "raw.json";
  std::vector<double> saves;
  std::vector<double> raws;
  for (auto _ : state) {
    ++scene.game->HintAmount;  // a write of the same bytes would be skipped
    const auto rawStart = Clock::now();
    RawWriteAndSync(raw, bytes);
    const auto saveStart = Clock::now();
    scene.Pause();
    const auto end = Clock::now();
    raws.push_back(Milliseconds(saveStart - rawStart));
    saves.push_back(Milliseconds(end - saveStart));
    state.SetIterationTime(std::chrono::duration<double>(end - saveStart).count());
  }
  const double save = Median(saves);
  const double rawWrite = Median(raws);
  state.counters["save_ms"] = save;
  state.counters["raw_ms"] = rawWrite;
  state.counters["ratio"] = rawWrite > 0.0 ? save / rawWrite : 0.0;
  state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_SaveFileWrite10kBoards)
    ->ArgName("full")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);

// The part of the write that is the game's own: the text of the whole file, without the disk.
void BM_SaveFileText10kBoards(benchmark::State& state) {
  SaveScene scene;
  scene.AddManagers();
  scene.FillBoards(state.range(0) != 0);
  std::string buffer;
  for (auto _ : state) {
    Korb::JsonTextWriter out(false, std::move(buffer));
    out.BeginObject();
    out.Key("game");
    scene.game->WriteSave(out);
    out.EndObject();
    buffer = out.Take();
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_SaveFileText10kBoards)->ArgName("full")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_SaveFileLoad10kBoards(benchmark::State& state) {
  SaveScene scene;
  {
    engine::SceneObject* first = scene.AddManagers();
    scene.engine->RunFrame();
    scene.FillBoards(state.range(0) != 0);
    scene.Pause();
    engine::Destroy(first);
    scene.engine->RunFrame();
  }
  std::vector<double> loads;
  for (auto _ : state) {
    const auto start = Clock::now();
    engine::SceneObject* object = scene.AddManagers();  // the game manager loads its section as it is created
    const auto end = Clock::now();
    if (scene.game->levelSaveDatas.Size() != static_cast<std::size_t>(kBoards)) state.SkipWithError("boards lost");
    loads.push_back(Milliseconds(end - start));
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    state.PauseTiming();
    engine::Destroy(object);
    scene.engine->RunFrame();
    state.ResumeTiming();
  }
  state.counters["load_ms"] = Median(loads);
}
BENCHMARK(BM_SaveFileLoad10kBoards)
    ->ArgName("full")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
