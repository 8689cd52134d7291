// Fuzzes the save file as the game reads it: the input becomes save.json in a data folder of its own,
// and a scene with the save manager and the game manager (configured with the shipped packs, so
// values meet the real packs' ranges) reads it through the pull reader and the "game" section's
// loading, then writes it when the scene ends. Any crash, sanitizer report or broken rule aborts:
//  - nothing escapes the load (an exception would be caught by the engine and logged as a failed hook);
//  - a file the game did not use whole is kept beside, byte for byte;
//  - a file it used whole held nothing the game dropped: its "game" section, read by an independent
//    strict parser and completed with the defaults, equals the section the game wrote;
//  - what the game wrote is used whole when read again, and written again byte for byte.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/content_dir.hpp"
#include "core/save/save_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/total_level_manager.hpp"
#include "game/packs/pack_catalog.hpp"
#include "platform/headless/headless_backend.hpp"

namespace {

namespace fs = std::filesystem;
using Korb::Pintara::GameManager;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "save file fuzz: %s\n", what);
  std::abort();
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Harness {
  std::unique_ptr<platform::HeadlessBackend> backend = platform::HeadlessBackend::WithNullRenderer({540, 960});
  std::unique_ptr<engine::Engine> engine;
  Korb::Pintara::PackCatalog catalog;
  fs::path folder;
  int failedHooks = 0;

  Harness() {
    engine::Log::SetStderrEnabled(false);
    engine::Log::Subscribe([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error && line.find("failed on '") != std::string::npos) ++failedHooks;
    });
    std::string pattern = (fs::temp_directory_path() / "lumora-fuzz-save-XXXXXX").string();
    Check(::mkdtemp(pattern.data()) != nullptr, "no temp folder");
    folder = pattern;
    engine::DataFolder::SetPath(folder);
    // Preferences that agree with any file, so that only the save file decides what is read.
    engine::Preferences::SetInt("TotalLevels", 1);
    std::vector<std::string> problems;
    catalog = Korb::Pintara::PackCatalog::Load(app::ContentDir(), problems);
    Check(catalog.packInfosMain != nullptr, "no content");
    engine = std::make_unique<engine::Engine>(*backend);
  }
  ~Harness() {
    engine.reset();
    engine::Preferences::Close();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // One run of the game over the file: read at creation, written when the scene ends. Returns
  // whether the file was read as usable.
  bool Run() {
    engine::Scene& scene = engine->Runtime().ActiveScene();
    engine::SceneObject* managers = scene.CreateObject("Managers");
    managers->AddComponent<Korb::Pintara::GameEventManager>();
    Korb::SaveManager& saves = managers->AddComponent<Korb::SaveManager>();
    managers->AddComponent<Korb::Pintara::TotalLevelManager>();
    auto holder = engine::SceneObject::Make("Game");
    GameManager& game = holder->AddComponent<GameManager>();
    game.bundleInfos = catalog.bundleInfos;
    game.packInfosMain = catalog.packInfosMain;
    game.tutorialPackInfo = catalog.tutorialPackInfo;
    game.packInfosTesting = catalog.packInfosTesting;
    game.packInfosJigsawLvls = catalog.packInfosJigsawLvls;
    game.packInfosDailyPuzzles = catalog.packInfosDailyPuzzles;
    game.packInfosWeeklyPuzzles = catalog.packInfosWeeklyPuzzles;
    game.packInfosTimeTrial = catalog.packInfosTimeTrial;
    scene.AddRoot(std::move(holder));
    engine->RunFrame();
    const bool read = saves.GetRecord().fileRead;
    engine::Destroy(managers);
    engine::Destroy(&game.Object());
    engine->RunFrame();
    return read;
  }

  void Clear() const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("save.json", 0) == 0 || name.rfind(".save.json", 0) == 0) fs::remove_all(entry.path(), ec);
    }
  }

  [[nodiscard]] std::vector<fs::path> KeptFiles() const {
    std::vector<fs::path> kept;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      if (entry.path().filename().string().rfind("save.json.", 0) == 0) kept.push_back(entry.path());
    }
    return kept;
  }
};

// "2_1_0_0" as the game reads it, written again as it writes it.
std::string NormalStatuses(const std::string& text) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t underscore = text.find('_', start);
    parts.push_back(text.substr(start, underscore == std::string::npos ? std::string::npos : underscore - start));
    if (underscore == std::string::npos) break;
    start = underscore + 1;
  }
  std::string normal;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    int values[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
      const std::string& part = parts[i + static_cast<std::size_t>(k)];
      std::from_chars(part.data(), part.data() + part.size(), values[k]);
    }
    normal += (normal.empty() ? "" : "_") + std::to_string(values[0]) + "_" + std::to_string(values[1]);
  }
  return normal;
}

// Every starred level counts in its pack's stars and in the balance: a file from before stars were
// counted is raised to its starred levels when it is read.
void RaiseStars(nlohmann::json& section) {
  long long starred = 0;
  for (const auto& pack : section["level_statuses"]) {
    const std::string statuses = pack["level_statuses"].get<std::string>();
    int inPack = 0;
    std::size_t start = 0;
    for (int part = 0; start <= statuses.size(); ++part) {
      const std::size_t end = std::min(statuses.find('_', start), statuses.size());
      if (part % 2 == 1 && statuses.compare(start, end - start, "1") == 0) ++inPack;
      start = end + 1;
    }
    starred += inPack;
    if (inPack == 0) continue;
    nlohmann::json& earned = section["num_stars_earned"];
    auto entry = std::find_if(earned.begin(), earned.end(),
                              [&pack](const nlohmann::json& e) { return e["pack_id"] == pack["pack_id"]; });
    if (entry == earned.end()) {
      earned.push_back({{"pack_id", pack["pack_id"]}, {"num_stars_earned", inPack}});
    } else if ((*entry)["num_stars_earned"].get<long long>() < inPack) {
      (*entry)["num_stars_earned"] = inPack;
    }
  }
  const long long balance = section["star_amount"].get<long long>();
  section["star_amount"] = std::max(balance, std::min<long long>(starred, std::numeric_limits<int>::max()));
}

// The "game" section as the game would write it back, from the file's own text: missing members and
// board parts take their defaults, statuses their written form.
nlohmann::json Expected(const nlohmann::json& section) {
  nlohmann::json expected = {{"num_stars_earned", nlohmann::json::array()},
                             {"last_completed", nlohmann::json::array()},
                             {"level_statuses", nlohmann::json::array()},
                             {"level_save_datas", nlohmann::json::array()},
                             {"star_amount", 0},
                             {"hint_amount", 0},
                             {"num_levels_till_ad", 0}};
  for (const auto& [key, value] : section.items()) expected[key] = value;
  for (auto& pack : expected["level_statuses"]) {
    pack["level_statuses"] = NormalStatuses(pack["level_statuses"].get<std::string>());
  }
  for (auto& board : expected["level_save_datas"]) {
    if (!board.contains("placed_line_segments")) board["placed_line_segments"] = nullptr;
    if (!board.contains("num_moves")) board["num_moves"] = 0;
    if (!board.contains("hints")) board["hints"] = nlohmann::json::array();
  }
  RaiseStars(expected);
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness harness;
  const std::string input(reinterpret_cast<const char*>(data), size);
  harness.Clear();
  const fs::path file = harness.folder / "save.json";
  std::ofstream(file, std::ios::binary) << input;
  harness.failedHooks = 0;

  const bool usable = harness.Run();
  Check(harness.failedHooks == 0, "an exception escaped the load");
  const std::vector<fs::path> kept = harness.KeptFiles();
  Check(kept.size() <= 1, "the file was kept more than once");
  const std::string written = ReadAll(file);
  if (!kept.empty()) {
    Check(ReadAll(kept[0]) == input, "the file kept beside is not the file that was read");
  } else {
    Check(usable, "an unusable file was not kept");
    // Used whole: an independent strict parser finds nothing in the file that the game did not write.
    const nlohmann::json before = nlohmann::json::parse(input, nullptr, false);
    const nlohmann::json after = nlohmann::json::parse(written, nullptr, false);
    Check(!before.is_discarded() && before.is_object(), "a file the game used is not a JSON object");
    Check(!after.is_discarded() && after.is_object(), "the game wrote a file that is not a JSON object");
    if (before.contains("game"))
      Check(after["game"] == Expected(before["game"]), "the game dropped or changed a value");
    for (const auto& [name, section] : before.items()) {
      if (name != "game") Check(after.contains(name) && after[name] == section, "a section was not written back");
    }
  }

  // What the game wrote is a file it uses whole, and writes again as it is.
  harness.Clear();
  std::ofstream(file, std::ios::binary) << written;
  Check(harness.Run(), "the game cannot read the file it wrote");
  Check(harness.KeptFiles().empty(), "the game does not use whole the file it wrote");
  Check(ReadAll(file) == written, "the file the game wrote changes when written again");
  return 0;
}
