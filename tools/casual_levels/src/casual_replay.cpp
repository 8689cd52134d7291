/*
 * Plays a script of pointer commands on a level in the game's own world, run on a headless
 * backend, and describes the state after each command as JSON. ParseCasualScript turns the text
 * into commands; the CasualReplay constructor builds the world and starts the level; Run then
 * feeds in one command, steps the engine and has Describe read the result. The Session holds what
 * must last between commands: the engine, the world, the pointers' last positions and the events
 * gathered since the last report. The data folder and preferences are set through static calls, so
 * two replays should not be alive at once.
 */
#include "casual_replay.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <fmt/format.h>

#include "casual/casual_prefs.hpp"
#include "casual/flow/game_manger_special.hpp"
#include "casual/level/level_builder.hpp"
#include "casual/level/level_manager.hpp"
#include "casual/world/casual_world.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/world2d/camera2d.hpp"
#include "platform/headless/headless_backend.hpp"

namespace casual_tools {
namespace {

namespace w2 = engine::world2d;
using Korb::Casual::LineCreator;
using Korb::Casual::MLine;
using Korb::Casual::StrokeEvent;

// The camera turns world points into pixels of this window.
constexpr platform::SizeI kWindow{1080, 1920};
constexpr int kMaxFrames = 100000;

// Rounding is done in double, so the JSON shows 1.235 and not the long tail of a float.
double Rounded(float value) { return std::round(static_cast<double>(value) * 1000.0) / 1000.0; }

nlohmann::ordered_json Point(w2::Vec2 p) { return nlohmann::ordered_json::array({Rounded(p.x), Rounded(p.y)}); }

std::string PairOf(const engine::SceneObject& line) {
  const std::string& name = line.Name();
  // The 4 has to match the length of `kLinePrefix`. A name without the prefix is returned whole.
  return name.rfind(Korb::Casual::CasualNames::kLinePrefix, 0) == 0 ? name.substr(4) : name;
}

bool ReadNumber(std::istringstream& words, float& value) {
  std::string word;
  if (!(words >> word)) return false;
  char* end = nullptr;
  const double read = std::strtod(word.c_str(), &end);
  // The whole word must be a number, so "1.5x" fails, and so do "nan" and "inf", which `strtod`
  // accepts. `value` is left untouched on failure.
  if (end == word.c_str() || *end != '\0' || !std::isfinite(read) || std::fabs(read) > 1e6) return false;
  value = static_cast<float>(read);
  return true;
}

bool ReadPointer(std::istringstream& words, int& pointer) {
  std::string word;
  if (!(words >> word)) return true;  // the default pointer
  // One digit from 0 to 7, matching the eight entries of `lastScreen` that Run indexes without a
  // check.
  if (word.size() != 1 || word[0] < '0' || word[0] > '7') return false;
  pointer = word[0] - '0';
  return true;
}

}  // namespace

// Stops at the first bad line, with the commands before it already appended. Blank and comment
// lines are counted too, so the number in the error matches the file.
bool ParseCasualScript(std::istream& in, std::vector<CasualCommand>& commands, std::string& error) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // The comment goes first and the blanks before it after that, so "up  # end" is kept as "up".
    // A carriage return at the end of a line is dropped as well.
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.pop_back();
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    line.erase(0, start);
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    CasualCommand command;
    command.text = line;
    bool ok = true;
    if (verb == "down" || verb == "move") {
      command.kind = verb == "down" ? CasualCommand::Kind::Down : CasualCommand::Kind::Move;
      ok = ReadNumber(words, command.x) && ReadNumber(words, command.y) && ReadPointer(words, command.pointer);
    } else if (verb == "up") {
      command.kind = CasualCommand::Kind::Up;
      ok = ReadPointer(words, command.pointer);
    } else if (verb == "frames") {
      command.kind = CasualCommand::Kind::Frames;
      float frames = 0;
      ok = ReadNumber(words, frames) && frames >= 1 && frames <= kMaxFrames && std::floor(frames) == frames;
      // Also runs when `ok` is false. The number is then 0 or within the 1e6 limit of ReadNumber,
      // so it fits an int.
      command.frames = static_cast<int>(frames);
    } else {
      error = fmt::format("{}: unknown command \"{}\" (down X Y, move X Y, up, frames N)", number, verb);
      return false;
    }
    std::string extra;
    // Leftover words are an error: "up 1 2" reads pointer 1 and is then refused because of the 2.
    if (!ok || (words >> extra)) {
      error = fmt::format("{}: malformed \"{}\"", number, line);
      return false;
    }
    commands.push_back(std::move(command));
  }
  return true;
}

// The order of the members matters: the engine is made from `*backend`, so the backend has to be
// declared before it.
struct CasualReplay::Session {
  std::filesystem::path prefsFolder;
  std::unique_ptr<platform::HeadlessBackend> backend = platform::HeadlessBackend::WithNullRenderer(kWindow);
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(*backend);
  Korb::Casual::CasualWorld world;
  nlohmann::ordered_json events = nlohmann::ordered_json::array();
  // In screen pixels, per pointer. An "up" carries no position and is sent where its pointer was
  // last.
  platform::Vec2 lastScreen[8] = {};
  int listener = 0;
};

CasualReplay::CasualReplay(const Korb::Casual::CasualLevelData& level) : session_(std::make_unique<Session>()) {
  Session& s = *session_;
  // The level's own preferences: what a completion writes stays out of the player's data.
  char folderTemplate[] = "/tmp/lumora-casual-replay-XXXXXX";
  if (const char* made = mkdtemp(folderTemplate)) s.prefsFolder = made;
  // Has to come before the first use of the preferences, or they would be opened in another
  // folder.
  engine::DataFolder::SetPath(s.prefsFolder);
  engine::Preferences::SetInt(Korb::Casual::CasualPrefs::SpecialLevelCount, 0);

  auto list = std::make_shared<Korb::Casual::LevelManager>();
  list->levels.emplace_back(std::make_shared<const Korb::Casual::CasualLevelData>(level));
  s.world = Korb::Casual::BuildCasualWorld(s.engine->Runtime().ActiveScene(), list);
  s.world.root->SetActive(true);
  s.world.flow->StartLevel();
  // Capturing `s` by reference works because the Session lives on the heap and stays put for as
  // long as the replay owns it.
  s.listener = s.world.lineCreator->onStrokeEvent.AddListener(*s.world.lineCreator, [&s](const StrokeEvent& event) {
    nlohmann::ordered_json entry;
    entry["event"] = Korb::Casual::StrokeEventName(event.kind);
    if (!event.pair.empty()) entry["pair"] = event.pair;
    s.events.push_back(std::move(entry));
  });
  // An event raised in these frames is reported with the first command.
  s.engine->RunFrame();
  s.engine->RunFrame();  // the camera fits once the window is known
}

CasualReplay::~CasualReplay() {
  // The engine goes first, while the preferences are still open; then they are closed, and their
  // folder is removed last. The error code keeps a failed removal from throwing out of the
  // destructor.
  session_->engine.reset();
  engine::Preferences::Close();
  engine::DataFolder::SetPath({});
  std::error_code ignored;
  if (!session_->prefsFolder.empty()) std::filesystem::remove_all(session_->prefsFolder, ignored);
}

nlohmann::ordered_json CasualReplay::Run(const CasualCommand& command) {
  Session& s = *session_;
  using Type = platform::InputEvent::Type;
  platform::Vec2& last = s.lastScreen[command.pointer];
  const w2::Camera2D* camera = w2::Camera2D::Main();
  // A pointer command gets one frame, so its input has been handled by the time the state is
  // described.
  int frames = 1;
  switch (command.kind) {
    case CasualCommand::Kind::Down:
    case CasualCommand::Kind::Move:
      // Converted with the camera as it is now, so a script can stay in world units.
      if (camera != nullptr) last = camera->WorldToScreen({command.x, command.y});
      s.backend->InjectPointer(command.kind == CasualCommand::Kind::Down ? Type::PointerDown : Type::PointerMove,
                               last.x, last.y, command.pointer);
      break;
    case CasualCommand::Kind::Up:
      s.backend->InjectPointer(Type::PointerUp, last.x, last.y, command.pointer);
      break;
    case CasualCommand::Kind::Frames:
      frames = command.frames;
      break;
  }
  for (int i = 0; i < frames; ++i) s.engine->RunFrame();
  nlohmann::ordered_json line = Describe(command.text);
  // Cleared after Describe has copied them, so a line lists the events of its own command and not
  // those of earlier ones.
  s.events = nlohmann::ordered_json::array();
  return line;
}

nlohmann::ordered_json CasualReplay::Describe(const std::string& commandText) const {
  const Session& s = *session_;
  const LineCreator& creator = *s.world.lineCreator;
  nlohmann::ordered_json out;
  out["cmd"] = commandText;
  // "finished" takes precedence over "drawing".
  out["state"] = creator.LevelFinished() ? "finished" : (creator.is_drawing ? "drawing" : "idle");
  const MLine* active = creator.activeLine.Get();
  if (active != nullptr) {
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (const w2::Vec2 p : active->Points()) points.push_back(Point(p));
    out["active"] = {{"pair", PairOf(active->Object())}, {"points", points}};
  } else {
    // An explicit null keeps the key in the output when no line is being drawn.
    out["active"] = nullptr;
  }
  nlohmann::ordered_json lines = nlohmann::ordered_json::array();
  if (const engine::SceneObject* container = creator.linesContainer.Get()) {
    for (const auto& child : container->Children()) {
      // Lines waiting to be destroyed or switched off are still children of the container, but no
      // longer count as lines on the board.
      if (child->IsDestroyPending() || !child->ActiveSelf()) continue;
      const MLine* line = child->GetComponent<MLine>();
      // Without points, `front()` and `back()` below would have nothing to refer to.
      if (line == nullptr || !line->HasPoints()) continue;
      lines.push_back({{"pair", PairOf(*child)},
                       {"points", line->Points().size()},
                       {"first", Point(line->Points().front())},
                       {"last", Point(line->Points().back())}});
    }
  }
  out["lines"] = lines;
  out["connected"] = creator.numOfLine;
  out["pairs"] = creator.PairCount();
  out["complete"] = creator.LevelFinished();
  out["events"] = s.events;
  return out;
}

}  // namespace casual_tools
