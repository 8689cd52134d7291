/*
 * Builds a fresh JSON snapshot of the running game each time it is asked, by looking up the live
 * scene objects rather than keeping copies of them. Only what a snapshot cannot show is gathered
 * over time: a per-frame listener counts back presses and keeps a handler on the current event
 * bus, and that handler records which level was completed and at how many moves. The snapshot then
 * compares this record with the board to decide whether the level still counts as solved.
 */
#include "app/web/game_status.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/game_grid.hpp"
#include "core/save/save_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/ui/canvas.hpp"
#include "game/flow/game_manager.hpp"
#include "ui/popups/popup.hpp"
#include "ui/screens/screen.hpp"

namespace app {
namespace {

using Korb::Pintara::GameEventManager;
using Korb::Pintara::GameGrid;

constexpr const char* kPlayButtonPath = "Canvas/MainScreen/Column/LevelCard/Play";
// Tried in this order, and the first one found with a layout rectangle becomes "adButton".
constexpr const char* kAdButtonPaths[] = {
    "SimulatedAds/Consent/Panel/Consent", "SimulatedAds/ConsentOptions/Panel/Confirm",
    "SimulatedAds/AppOpen/Panel/Close",   "SimulatedAds/Interstitial/Panel/Close",
    "SimulatedAds/Rewarded/Panel/Close",
};

// Rounds to one decimal, so 123.456 gives 1234.56, then 1235, then 123.5. Widening to double first
// keeps float digits out of the printed number.
double Tenth(float value) { return std::round(static_cast<double>(value) * 10.0) / 10.0; }

int MovesOf(const GameGrid& grid) {
  return grid.currentLevelSaveData != nullptr ? grid.currentLevelSaveData->numMoves : 0;
}

// What the player sees of a canvas child: a screen while it is visible, a popup from its show until its
// hide begins,
// the loading cover while it is up; the background and the header bar are always there.
bool Shows(engine::SceneObject& child) {
  // An inactive parent hides the child too, so this comes before any check of the child's own
  // state.
  if (!child.ActiveInHierarchy()) return false;
  if (Korb::Screen* screen = child.GetComponent<Korb::Screen>()) return screen->IsVisible();
  if (const Korb::Popup* popup = child.GetComponent<Korb::Popup>()) {
    return popup->GetState() == Korb::Popup::State::Shown || popup->GetState() == Korb::Popup::State::Showing;
  }
  // Neither a screen nor a popup: only the loading cover counts, so the background and header bar
  // stay out of the list.
  const Korb::Pintara::GameManager* game = Korb::Pintara::GameManager::Instance();
  return game != nullptr && game->fakeLoading.Get() == &child;
}

}  // namespace

GameStatus::GameStatus(engine::Engine& engine) : engine_(engine) {
  frameListener_ = engine_.AddFrameDrawnListener([this](platform::Renderer&) { OnFrame(); });
}

// Both callbacks hold this object's address, so they are removed here; the engine must therefore
// outlive this object. The bus may already be gone with its scene, in which case only the frame
// listener is left to remove.
GameStatus::~GameStatus() {
  engine_.RemoveFrameDrawnListener(frameListener_);
  if (GameEventManager* bus = bus_.Get()) {
    bus->UnRegisterEventHandler(GameEventManager::EventId_ActiveLevelCompleted,
                                Korb::EventHandler(bus->Object(), nullptr));
  }
}

void GameStatus::OnFrame() {
  if (engine_.Input().GetKeyDown(platform::KeyCode::Back)) ++backPresses_;
  ListenToBus();
}

// A scene load brings a new bus; the handler goes to whichever is current.
void GameStatus::ListenToBus() {
  GameEventManager* current = GameEventManager::Exists() ? GameEventManager::Instance() : nullptr;
  // Runs each frame, so without this comparison every frame would register another handler on the
  // same bus.
  if (current == nullptr || bus_.Get() == current) return;
  bus_ = current;
  current->RegisterEventHandler(
      GameEventManager::EventId_ActiveLevelCompleted,
      Korb::EventHandler(current->Object(), [this](const std::string&, const Korb::EventPayload& data) {
        const GameGrid* grid = engine::FindObjectOfType<GameGrid>();
        if (grid == nullptr) return;
        // The event's first value is taken as the move count; without an int there, the grid's own
        // count stands in.
        const int* moves = data.empty() ? nullptr : data[0].Get<int>();
        // Held weakly, so remembering a solved level does not keep it alive after the grid drops
        // it.
        solvedLevel_ = grid->currentLevelData;
        solvedMoves_ = moves != nullptr ? *moves : MovesOf(*grid);
      }));
}

std::string GameStatus::Json() const {
  nlohmann::json status;
  status["scene"] = engine_.Runtime().ActiveScene().Name();
  status["paused"] = engine_.IsPaused();
  status["backPresses"] = backPresses_;

  // Canvases draw in increasing order (equal orders as found), their children in list order.
  std::vector<engine::ui::Canvas*> canvases = engine::FindObjectsOfType<engine::ui::Canvas>();
  std::stable_sort(canvases.begin(), canvases.end(), [](const engine::ui::Canvas* a, const engine::ui::Canvas* b) {
    return a->RenderOrder() < b->RenderOrder();
  });
  nlohmann::json screens = nlohmann::json::array();
  for (const engine::ui::Canvas* canvas : canvases) {
    for (const auto& child : canvas->Object().Children()) {
      if (Shows(*child)) screens.push_back(child->Name());
    }
  }
  // Must be read before the next line moves the list away. With nothing showing it is null.
  status["screen"] = screens.empty() ? nlohmann::json() : screens.back();
  status["screens"] = std::move(screens);

  if (const Korb::SaveManager* saves = Korb::SaveManager::Exists() ? Korb::SaveManager::Instance() : nullptr) {
    const Korb::SaveManager::Record& record = saves->GetRecord();
    status["save"] = {{"loaded", record.fileRead},
                      {"writes", record.writes},
                      {"failedWrites", record.failedWrites},
                      {"error", record.lastError.empty() ? nlohmann::json() : nlohmann::json(record.lastError)}};
  } else {
    status["save"] = nullptr;
  }

  // What the simulated ad services show over the game, and the button a player taps to go on from
  // it (the consent form's Consent, a full-screen ad's Close once it is there), or null.
  nlohmann::json ads = nlohmann::json::array();
  if (engine::SceneObject* overlay = engine::FindObject("SimulatedAds")) {
    for (const auto& child : overlay->Children()) {
      if (child->ActiveInHierarchy()) ads.push_back(child->Name());
    }
  }
  status["ads"] = std::move(ads);
  status["adButton"] = nullptr;
  for (const char* path : kAdButtonPaths) {
    engine::SceneObject* button = engine::FindObject(path);
    auto* rect = button != nullptr ? button->GetComponent<engine::ui::LayoutRect>() : nullptr;
    if (rect == nullptr) continue;
    const engine::ui::Vec2 centre = rect->ScreenCenter();
    // Two numbers in braces become a JSON array, while the name and value pairs of "save" become
    // an object.
    status["adButton"] = {Tenth(centre.x), Tenth(centre.y)};
    break;
  }

  // The home screen's PLAY, which a returning player taps to play on.
  engine::SceneObject* play = status["screen"] == "MainScreen" ? engine::FindObject(kPlayButtonPath) : nullptr;
  auto* playRect = play != nullptr ? play->GetComponent<engine::ui::LayoutRect>() : nullptr;
  if (playRect != nullptr) {
    const engine::ui::Vec2 centre = playRect->ScreenCenter();
    status["play"] = {Tenth(centre.x), Tenth(centre.y)};
  } else {
    status["play"] = nullptr;
  }

  GameGrid* grid = engine::FindObjectOfType<GameGrid>();
  const std::shared_ptr<Korb::Pintara::LevelData> level = grid != nullptr ? grid->currentLevelData : nullptr;
  // With no level, the keys from "rows" to "cells" are left out, except "solved".
  if (level == nullptr) {
    status["level"] = nullptr;
    status["solved"] = false;
    return status.dump();
  }
  const std::optional<std::string>& id = level->Id();
  // A level without an id also gives null here, but its board keys still follow.
  status["level"] = id ? nlohmann::json(*id) : nlohmann::json();
  status["rows"] = level->GridRows();
  status["cols"] = level->GridCols();
  status["moves"] = MovesOf(*grid);
  status["lines"] = grid->LinesText();
  status["fill"] = grid->FillText();
  // An expired record locks to null, which never equals the level here. Solved at 7 moves, the
  // flag drops once the count reads 8.
  status["solved"] = solvedLevel_.lock() == level && solvedMoves_ == MovesOf(*grid);
  const Korb::Pintara::GameManager* game =
      Korb::Pintara::GameManager::Exists() ? Korb::Pintara::GameManager::Instance() : nullptr;
  status["completed"] = game != nullptr && game->IsLevelCompleted(*level);
  status["star"] = game != nullptr && game->HasEarnedStar(*level);
  nlohmann::json cells = nlohmann::json::array();
  // A cell's index is r * cols + c: with 5 columns, row 2 column 3 is entry 13.
  for (int r = 0; r < level->GridRows(); ++r) {
    for (int c = 0; c < level->GridCols(); ++c) {
      const platform::Vec2 centre = grid->CellCenterScreen(Korb::Pintara::CellPos(r, c));
      cells.push_back({Tenth(centre.x), Tenth(centre.y)});
    }
  }
  status["cells"] = std::move(cells);
  return status.dump();
}

}  // namespace app
