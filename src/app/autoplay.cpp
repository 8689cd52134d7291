#include "app/autoplay.hpp"

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "board/game_grid.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout_rect.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "platform/headless/headless_backend.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/ui_ids.hpp"

namespace app {
namespace {

using Korb::Pintara::CellPos;
using Korb::Pintara::GameEventManager;
using Korb::Pintara::GameGrid;
using Korb::Pintara::GameManager;
using Type = platform::InputEvent::Type;

// What a player taps after a solve to go on: the level-complete popup's Next, once its staged
// entrance has made it answer taps; and before it, the rank-up popup's Continue when a milestone
// opened that over it.
constexpr const char* kResultPopup = "Canvas/LevelCompletePopup";
constexpr const char* kNextButton = "Canvas/LevelCompletePopup/Panel/Buttons/Next";
constexpr const char* kRankUpPopup = "Canvas/RankUpPopup";
constexpr const char* kRankUpContinue = "Canvas/RankUpPopup/Panel/Continue";

// The object at `path` when it is on screen (active, with everything above it).
engine::SceneObject* Shown(const char* path) {
  engine::SceneObject* object = engine::FindObject(path);
  return object != nullptr && object->ActiveInHierarchy() ? object : nullptr;
}

// The button at `path` when a tap on it would be taken: on screen, grown to full size, interactable.
engine::SceneObject* Pressable(const char* path) {
  engine::SceneObject* object = Shown(path);
  const auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
  if (button == nullptr || !button->IsInteractable() || object->LocalScale().x < 0.999f) return nullptr;
  return object;
}
// What a player taps on the home screen to play on from where they are.
constexpr const char* kPlayButton = "Canvas/MainScreen/Column/LevelCard/Play";
constexpr const char* kLoadingCover = "Canvas/FakeLoading";
// Frames between two taps on PLAY (or presses of the back key) while the screen is still up (a
// transition in between).
constexpr int kPlayRetry = 30;
// Frames the robot waits for the game before it gives up (ten seconds of game time).
constexpr int kPatience = 600;
// Frames a button has to be ready before the robot presses it: a player reads a popup first (and
// a screenshot of a run can catch it at rest).
constexpr int kReadingFrames = 20;

class Robot : public std::enable_shared_from_this<Robot> {
 public:
  Robot(engine::Engine& engine, platform::HeadlessBackend& backend, int levels, std::FILE* out)
      : engine_(engine), backend_(backend), out_(out), result_(std::make_shared<AutoplayResult>()) {
    result_->wanted = levels;
  }

  [[nodiscard]] std::shared_ptr<const AutoplayResult> Result() const { return result_; }

  void Frame() {
    if (phase_ == Phase::Done) return;
    ListenToBus();
    if (++waited_ > kPatience) return Fail(fmt::format("nothing happened for {} frames while {}", kPatience, Doing()));
    GameGrid* grid = engine::FindObjectOfType<GameGrid>();
    switch (phase_) {
      case Phase::WaitForLevel:
        // The shapes on offer once (after the fourteenth level): the player backs out to play on.
        if (Korb::ScreenNavigations::Get().CurrentScreenId() == Korb::ScreenIds::kShapes) {
          if (backPressWait_ > 0) {
            --backPressWait_;
          } else {
            backend_.InjectKey(platform::KeyCode::Back);
            backPressWait_ = kPlayRetry;
          }
          return;
        }
        // On the home screen (a start that is not the first): play on, as the player would.
        if (Korb::ScreenNavigations::Get().CurrentScreenId() == Korb::ScreenIds::kMain &&
            engine::FindObject(kLoadingCover) == nullptr) {
          if (playTapWait_ > 0) {
            --playTapWait_;
          } else if (engine::SceneObject* play = engine::FindObject(kPlayButton)) {
            Tap(*play);
            playTapWait_ = kPlayRetry;
          }
          return;
        }
        // The popups must be gone first: while one fades out, it still takes the touches.
        if (grid != nullptr && grid->currentLevelData != nullptr && !grid->IsSolved() &&
            Shown(kResultPopup) == nullptr && Shown(kRankUpPopup) == nullptr) {
          level_ = grid->currentLevelData;
          line_ = 0;
          Enter(Phase::Drawing);
        }
        return;
      case Phase::Drawing:
        if (grid == nullptr || grid->currentLevelData != level_) return Fail("the level changed while it was drawn");
        // A board restored half drawn can be solved before its last line comes round again.
        if (solvedMoves_) return Report(*solvedMoves_);
        if (grid->IsSolved()) return Enter(Phase::WaitForSolve, solvedMoves_);
        DrawLine(*grid);
        return;
      case Phase::WaitForSolve:
        if (solvedMoves_) Report(*solvedMoves_);
        return;
      case Phase::WaitForNext:
        if (Shown(kRankUpPopup) != nullptr) {
          if (engine::SceneObject* onward = Pressable(kRankUpContinue); onward != nullptr && Read()) {
            Tap(*onward);
            waited_ = 0;
          }
        } else if (engine::SceneObject* next = Pressable(kNextButton); next != nullptr && Read()) {
          Tap(*next);
          Enter(Phase::WaitForLevel);
        } else if (next == nullptr) {
          reading_ = 0;
        }
        return;
      case Phase::Done:
        return;
    }
  }

 private:
  enum class Phase { WaitForLevel, Drawing, WaitForSolve, WaitForNext, Done };

  // True once the button in front of the robot has been ready for kReadingFrames frames.
  bool Read() {
    if (++reading_ < kReadingFrames) return false;
    reading_ = 0;
    return true;
  }

  void Enter(Phase phase, std::optional<int> solvedMoves = std::nullopt) {
    phase_ = phase;
    waited_ = 0;
    solvedMoves_ = solvedMoves;
  }

  [[nodiscard]] std::string Doing() const {
    const std::string level = level_ != nullptr ? level_->Id().value_or("?") : "?";
    switch (phase_) {
      case Phase::WaitForLevel:
        return "waiting for a level on the board";
      case Phase::Drawing:
        return "drawing level " + level;
      case Phase::WaitForSolve:
        return "waiting for level " + level + " to be reported solved";
      case Phase::WaitForNext:
        return "waiting for the way on after level " + level;
      case Phase::Done:
        break;
    }
    return "done";
  }

  // One solution path per frame: press its first cell, move through every cell, lift on the last.
  void DrawLine(GameGrid& grid) {
    const auto& solution = level_->LinePositions();
    if (line_ >= solution.size()) return Enter(Phase::WaitForSolve, solvedMoves_);
    const std::vector<CellPos>& path = solution[line_++];
    if (path.size() >= 2) {
      for (std::size_t k = 0; k < path.size(); ++k) {
        const platform::Vec2 at = grid.CellCenterScreen(path[k]);
        backend_.InjectPointer(k == 0 ? Type::PointerDown : Type::PointerMove, at.x, at.y);
      }
      const platform::Vec2 last = grid.CellCenterScreen(path.back());
      backend_.InjectPointer(Type::PointerUp, last.x, last.y);
    }
    waited_ = 0;
  }

  void Tap(engine::SceneObject& target) {
    engine::ui::LayoutRect* rect = target.GetComponent<engine::ui::LayoutRect>();
    if (rect == nullptr) return Fail("the way on has no place on the screen");
    const engine::ui::Vec2 at = rect->ScreenCenter();
    backend_.InjectPointer(Type::PointerDown, at.x, at.y);
    backend_.InjectPointer(Type::PointerUp, at.x, at.y);
  }

  void Report(int moves) {
    const GameManager* game = GameManager::Instance();
    nlohmann::ordered_json line;
    line["pack"] = game != nullptr && game->ActivePackInfo != nullptr ? game->ActivePackInfo->packId : "";
    line["index"] = level_->LevelIndex;
    line["level"] = level_->Id().value_or("");
    line["moves"] = moves;
    line["star"] = moves <= static_cast<int>(level_->LinePositions().size());
    line["hints"] = game != nullptr ? game->HintAmount : 0;
    line["frame"] = engine_.GetTime().frameCount;
    const long peak = PeakMemoryKb();
    line["peak_kb"] = peak >= 0 ? nlohmann::ordered_json(peak) : nlohmann::ordered_json();
    std::fprintf(out_, "%s\n", line.dump().c_str());
    std::fflush(out_);
    if (++result_->solved >= result_->wanted) {
      phase_ = Phase::Done;
      engine_.RequestQuit();
      return;
    }
    Enter(Phase::WaitForNext);
  }

  void Fail(const std::string& why) {
    result_->failure = why;
    std::fprintf(stderr, "lumora: autoplay stops after %d of %d levels: %s\n", result_->solved, result_->wanted,
                 why.c_str());
    phase_ = Phase::Done;
    engine_.RequestQuit();
  }

  // The completion report travels on the game's event bus; a scene load brings a new bus.
  void ListenToBus() {
    GameEventManager* bus = GameEventManager::Exists() ? GameEventManager::Instance() : nullptr;
    if (bus == nullptr || bus_.Get() == bus) return;
    bus_ = bus;
    std::weak_ptr<Robot> self = weak_from_this();
    bus->RegisterEventHandler(
        GameEventManager::EventId_ActiveLevelCompleted,
        Korb::EventHandler(bus->Object(), [self](const std::string&, const Korb::EventPayload& data) {
          const auto robot = self.lock();
          const int* moves = data.empty() ? nullptr : data[0].Get<int>();
          const bool playing =
              robot != nullptr && (robot->phase_ == Phase::Drawing || robot->phase_ == Phase::WaitForSolve);
          if (playing && moves != nullptr) robot->solvedMoves_ = *moves;
        }));
  }

  engine::Engine& engine_;
  platform::HeadlessBackend& backend_;
  std::FILE* out_;
  std::shared_ptr<AutoplayResult> result_;
  engine::Handle<GameEventManager> bus_;
  int reading_ = 0;
  Phase phase_ = Phase::WaitForLevel;
  int waited_ = 0;
  int playTapWait_ = 0;
  int backPressWait_ = 0;
  std::shared_ptr<Korb::Pintara::LevelData> level_;
  std::size_t line_ = 0;
  std::optional<int> solvedMoves_;
};

}  // namespace

long PeakMemoryKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) != 0) continue;
    std::istringstream fields(line.substr(6));
    long kb = -1;
    fields >> kb;
    return kb;
  }
  return -1;
}

std::shared_ptr<const AutoplayResult> InstallAutoplay(engine::Engine& engine, platform::HeadlessBackend& backend,
                                                      int levels, std::FILE* out) {
  auto robot = std::make_shared<Robot>(engine, backend, levels, out);
  engine.AddFrameDrawnListener([robot](platform::Renderer&) { robot->Frame(); });
  return robot->Result();
}

}  // namespace app
