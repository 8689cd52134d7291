/*
 * Drives a real board inside a headless engine from replay commands and turns its state into JSON.
 * The constructor builds a scene with an event bus and the board, LoadLevel checks and installs a
 * level, and Run applies one command, lets game time pass and describes the result. Handlers on
 * the bus append game events to events_, which is emptied after a load and after each command, so
 * the result of Run holds just the events since the previous one. The level and save objects are
 * shared with the grid, and later reads of save_ show what play has changed.
 */
#include "board_replay/board_replay.hpp"

#include <optional>

#include <fmt/format.h>

#include "board/board_builder.hpp"
#include "board/game_grid.hpp"
#include "board/level_validator.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/flow/board_flow_events.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/packs/bundle_info.hpp"
#include "platform/headless/headless_backend.hpp"

namespace board_tool {
namespace {

// The reference resolution, so canvas units and window pixels are the same.
constexpr platform::SizeI kWindow{1080, 1920};
// Run spends this in whole frames, so a command takes this long or a little over on the engine's
// clock.
constexpr double kSecondsPerCommand = 0.2;

// Every item keeps its position: a type not handled here becomes null instead of being dropped.
// Packs and bundles are reduced to their identifying text.
nlohmann::ordered_json DescribePayload(const Korb::EventPayload& data) {
  auto items = nlohmann::ordered_json::array();
  for (const Korb::EventData& item : data) {
    if (const int* number = item.Get<int>()) {
      items.push_back(*number);
    } else if (const auto* pack = item.Get<Korb::Pintara::PackInfo>()) {
      items.push_back(pack->packId);
    } else if (const auto* bundle = item.Get<Korb::Pintara::BundleInfo>()) {
      items.push_back(bundle->bundleName);
    } else {
      items.push_back(nullptr);
    }
  }
  return items;
}

const char* StateName(Korb::Pintara::DrawState state) {
  switch (state) {
    case Korb::Pintara::DrawState::None:
      return "None";
    case Korb::Pintara::DrawState::Active:
      return "Active";
    case Korb::Pintara::DrawState::Disabled:
      return "Disabled";
  }
  // Reached only by a value outside the named states.
  return "None";
}

}  // namespace

// The engine is built on the backend, so backend_ has to stay declared before engine_ in the
// class; members are initialised in that order.
BoardReplay::BoardReplay(platform::Vec2 containerSize)
    : backend_(platform::HeadlessBackend::WithNullRenderer(kWindow)),
      engine_(std::make_unique<engine::Engine>(*backend_)) {
  using Korb::Pintara::GameEventManager;
  engine::SceneObject* busObject = engine_->Runtime().ActiveScene().CreateObject("GameEventManager");
  GameEventManager& bus = busObject->AddComponent<GameEventManager>();
  busObject->AddComponent<Korb::Pintara::BoardFlowEvents>();
  // Registered before the board exists, so events raised during its setup reach the handlers as
  // well.
  for (std::string_view id : {GameEventManager::EventId_BundleSelected, GameEventManager::EventId_PackSelected,
                              GameEventManager::EventId_ActiveLevelCompleted, GameEventManager::EventId_LevelStarted,
                              GameEventManager::EventId_StarsIncreased}) {
    // The handler keeps this, so the object must stay at one address. Deleting the copy operations
    // also rules out moves.
    bus.RegisterEventHandler(id, {busObject, [this](const std::string& eventId, const Korb::EventPayload& data) {
                                    events_.push_back({{"id", eventId}, {"data", DescribePayload(data)}});
                                  }});
  }
  auto canvas = engine::ui::MakeCanvas("Canvas");
  Korb::Pintara::BoardOptions options;
  options.containerSize = containerSize;
  engine::SceneObject* board = canvas->AddChild(Korb::Pintara::MakeBoard(options));
  // The scene owns the canvas from here on. The board pointer was taken before the move, and grid_
  // stays a plain pointer into that scene.
  engine_->Runtime().ActiveScene().AddRoot(std::move(canvas));
  grid_ = Korb::Pintara::BoardGrid(*board);
  grid_->Initialize();
  engine_->RunFrame();
}

// Defined here because unique_ptr needs the complete backend and engine types to delete them, and
// the header only declares them.
BoardReplay::~BoardReplay() = default;

bool BoardReplay::LoadLevel(const std::string& levelText, std::string& error) {
  return LoadLevel(levelText, Korb::Pintara::LevelSaveData{}, error);
}

bool BoardReplay::LoadLevel(const std::string& levelText, const Korb::Pintara::LevelSaveData& saved,
                            std::string& error) {
  // Runs before any member changes, so a refused text leaves the level, the save and the collected
  // events alone.
  const Korb::Pintara::LevelCheck check = Korb::Pintara::ValidateLevelText(levelText);
  if (!check.ok) {
    error = fmt::format("{}: {}", check.line, check.reason);
    return false;
  }
  level_ = std::make_shared<Korb::Pintara::LevelData>(std::make_shared<const std::string>(levelText), "replay", 0);
  // A copy of its own, so playing on does not alter the caller's object.
  save_ = std::make_shared<Korb::Pintara::LevelSaveData>(saved);
  grid_->SetupLevel(level_, save_);
  engine_->RunFrame();
  // Emptied after the frame, so events from the setup do not show up under the first command.
  events_ = nlohmann::ordered_json::array();
  return true;
}

nlohmann::ordered_json BoardReplay::Saved() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["saved"] = save_->Save();
  return out;
}

void BoardReplay::Pointer(const ReplayCommand& command) {
  using Type = platform::InputEvent::Type;
  using Kind = ReplayCommand::Kind;
  // A reference, so a new place is remembered for this pointer. A command without one reuses it: a
  // bare Up after a Move to a cell releases on that cell. The pointer number must be 0 to 7, the
  // range of lastScreen_.
  platform::Vec2& last = lastScreen_[command.pointer];
  if (command.atCell || command.atPoint) {
    const platform::Vec2 local =
        command.atCell ? grid_->CellCenterLocal({command.row, command.col}) : platform::Vec2{command.x, command.y};
    // Cell centres and points are both in the grid container's coordinates, while injected input
    // is in window pixels.
    last = grid_->gridContainer->Frame().screen.Apply(local);
  }
  const Type type = command.kind == Kind::Down ? Type::PointerDown
                                               : (command.kind == Kind::Move ? Type::PointerMove : Type::PointerUp);
  backend_->InjectPointer(type, last.x, last.y, command.pointer);
}

nlohmann::ordered_json BoardReplay::Run(const ReplayCommand& command) {
  using Kind = ReplayCommand::Kind;
  // Stays empty for other commands, so "hinted" appears only after a hint and holds what the grid
  // returned.
  std::optional<bool> hinted;
  switch (command.kind) {
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
      Pointer(command);
      break;
    case Kind::Undo:
      grid_->UndoLastMove();
      break;
    case Kind::Reset:
      grid_->ResetBoard();
      break;
    case Kind::Hint:
      hinted = grid_->ShowHintForLine(command.line);
      break;
  }
  const double until = engine_->GetTime().time + kSecondsPerCommand;
  do {
    engine_->RunFrame();
  } while (engine_->GetTime().time < until);
  // Has to come before events_ is emptied, or the events of this command would be lost from its
  // own result.
  nlohmann::ordered_json described = Describe(command.text);
  if (hinted) described["hinted"] = *hinted;
  events_ = nlohmann::ordered_json::array();
  return described;
}

nlohmann::ordered_json BoardReplay::Describe(const std::string& commandText) const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["cmd"] = commandText;
  out["state"] = StateName(grid_->drawState);
  out["active"] = grid_->activeLineIndex;
  auto lines = nlohmann::ordered_json::array();
  auto cuts = nlohmann::ordered_json::array();
  auto ends = nlohmann::ordered_json::array();
  // The three arrays run in parallel: entry i of lines, cut and ends describes the same placed
  // line.
  for (const auto& line : grid_->placedLines) {
    auto flat = nlohmann::ordered_json::array();
    auto cut = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < line.lineSegments.size(); ++i) {
      // Cells are flattened as row, column: (0,0), (0,1), (1,1) become 0,0,0,1,1,1. The entries of
      // cut are segment indices, not offsets into this flat list.
      const auto& cell = *line.lineSegments[i];
      flat.push_back(cell.cellPos.row());
      flat.push_back(cell.cellPos.col());
      // The two end segments are never listed here; of four segments only 1 and 2 can be.
      if (i > 0 && i + 1 < line.lineSegments.size() && cell.isCut) cut.push_back(i);
    }
    lines.push_back(std::move(flat));
    cuts.push_back(std::move(cut));
    ends.push_back({line.EndCell1().isEndConnected, line.EndCell2().isEndConnected});
  }
  out["lines"] = std::move(lines);
  out["cut"] = std::move(cuts);
  out["ends"] = std::move(ends);
  auto occupancy = nlohmann::ordered_json::array();
  for (const auto& row : grid_->grid) {
    auto cells = nlohmann::ordered_json::array();
    // A cell that no line covers is -1; otherwise it holds the index of its line.
    for (const auto& cell : row) cells.push_back(cell.lineCell ? cell.lineCell->lineIndex : -1);
    occupancy.push_back(std::move(cells));
  }
  out["occupancy"] = std::move(occupancy);
  out["moves"] = save_->numMoves;
  out["texts"] = {{"moves", grid_->MovesText()}, {"lines", grid_->LinesText()}, {"fill", grid_->FillText()}};
  out["undo"] = grid_->IsUndoInteractable();
  out["events"] = events_;
  return out;
}

}  // namespace board_tool
