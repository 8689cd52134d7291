/*
 * Runs a whole game in-process for a scenario: builds it over a data folder, turns each player
 * action into frames, and reads back what the scene, the audio and the files hold. Actions become
 * robot actions, which Do() finishes by running frames; only pausing, resuming and screenshots
 * reach the backend or engine first and then ask for a frame. Readers look objects up afresh on
 * each call and run no frames. The data folder path and the preferences are process-wide, so
 * sessions have to follow one another, each quitting before the next starts. Actions need a
 * running game, between Start() and Quit().
 */
#include "e2e/game_session.hpp"

#include <cmath>
#include <stdexcept>

#include "app/run_devices.hpp"
#include "app/scenes.hpp"
#include "board/game_grid.hpp"
#include "engine/core/objects.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"
#include "support/full_disk.hpp"
#include "ui/screens/screen_navigation.hpp"

namespace e2e {

using Type = platform::InputEvent::Type;

GameSession::GameSession(std::filesystem::path dataFolder) : GameSession(Window{}, std::move(dataFolder)) {}

// An empty path means a temporary folder held by the session itself, so Restart() finds the same
// data again. A path passed in stays the caller's, which lets several sessions follow each other
// over one folder.
GameSession::GameSession(Window window, std::filesystem::path dataFolder) : window_(window) {
  if (dataFolder.empty()) {
    ownFolder_ = std::make_unique<testing_support::TempFolder>("lumora-e2e");
    dataFolder = ownFolder_->Path();
  }
  folder_ = std::move(dataFolder);
  Start();
}

// Quits while the folder path is still set, since the shutdown hooks may save into it, and only
// then clears the path. An owned temporary folder is a member, so it outlasts this body.
GameSession::~GameSession() {
  Quit();
  engine::DataFolder::SetPath({});
}

// Each step needs the ones before it: the folder path precedes whatever may read data, the devices
// and the engine take the backend, the services take the engine and devices, and the robot takes
// engine and backend. The wait is capped at 600 frames; if the game scene has not loaded by then,
// Start() returns all the same and the scenario goes on from whatever scene is active.
void GameSession::Start() {
  engine::DataFolder::SetPath(folder_);
  backend_ = window_.drawn ? platform::HeadlessBackend::WithSoftwareRenderer(window_.size)
                           : platform::HeadlessBackend::WithNullRenderer(window_.size);
  backend_->SetSafeArea(window_.safeArea);
  // Carries listening_ over, so a run begun after Listen() records from its first sound.
  devices_ = app::RunDevices::ForHeadless(*backend_, listening_);
  engine_ = std::make_unique<engine::Engine>(*backend_);
  services_ = simulated::ServiceHost::ForDataFolder(*engine_, LUMORA_CONTENT_DIR, devices_->TakeForServices());
  robot_ = std::make_unique<robot::Robot>(*engine_, *backend_);
  app::RegisterScenes(engine_->Scenes());
  engine_->Scenes().LoadScene(0);
  // The start-up scenes hand on to the game scene once the outside services have answered (the
  // remote configuration, about a second); the session begins as the game scene has loaded.
  // It loads at the end of the frame that asked for it.
  for (int frame = 0; frame < 600 && engine_->Runtime().ActiveScene().Name() != app::kGameScene; ++frame) Frames(1);
}

void GameSession::Quit() {
  // Makes a second call harmless: the destructor calls Quit() again after a scenario has already
  // done so.
  if (!engine_) return;
  engine_->Shutdown();
  // The services and the robot were built on the engine by reference, so they go first.
  services_.reset();
  robot_.reset();
  engine_.reset();  // the sources stop while their output is still installed
  devices_.reset();
  backend_.reset();
  // Closed last, when nothing of the run is left to write a preference; the next run then opens
  // them afresh.
  engine::Preferences::Close();
}

void GameSession::Restart() {
  Quit();
  Start();
}

void GameSession::Frames(int count) { Do(robot_->WaitFrames(count)); }

void GameSession::Wait(double seconds) { Do(robot_->WaitSeconds(seconds)); }

bool GameSession::Tap(std::string_view path) { return Do(robot_->Tap(path)); }

bool GameSession::TapWhenReady(std::string_view path, double patienceSeconds) {
  return Do(robot_->TapWhenReady(path, {.patienceSeconds = patienceSeconds}));
}

void GameSession::Drag(const std::vector<CellPos>& cells) {
  // An empty drag returns before the board check, so it neither throws nor lets a frame pass.
  if (cells.empty()) return;
  (void)Board();  // throws: a scenario that drags where there is no board hears so
  Do(robot_->Drag(cells));
}

void GameSession::DrawSolutionLine(std::size_t index) {
  (void)Board();
  Do(robot_->DrawSolutionLine(index));
}

void GameSession::SolveLevel() {
  (void)Board();
  Do(robot_->SolveLevel());
}

void GameSession::Swipe(platform::Vec2 from, platform::Vec2 to, int steps) { Do(robot_->Swipe(from, to, steps)); }

void GameSession::DragThrough(const std::vector<platform::Vec2>& points) { Do(robot_->DragThrough(points)); }

bool GameSession::TapAt(const engine::SceneObject& object) { return Do(robot_->Tap(object)); }

void GameSession::PressBack() { Do(robot_->PressBack()); }

void GameSession::Pause() {
  backend_->Inject(platform::InputEvent{.type = Type::Pause});
  Frames(1);
}

void GameSession::Resume() {
  backend_->Inject(platform::InputEvent{.type = Type::Resume});
  Frames(1);
}

// Searches below the object too, so a button's path gives its caption. A missing object, a missing
// label and an empty label all read as ""; IsShown() tells the first from the others.
std::string GameSession::Text(std::string_view path) const {
  engine::SceneObject* target = engine::FindObject(path);
  if (target == nullptr) return {};
  const auto* label = target->GetComponentInChildren<engine::ui::Label>();
  return label != nullptr ? label->Text() : std::string();
}

bool GameSession::IsShown(std::string_view path) const { return engine::FindObject(path) != nullptr; }

// The match is exact, and the result is the label's own object, not the row around it. A caller
// after a sibling goes through Parent(), as the calendar test does from "DAY 1" to "Check".
engine::SceneObject* GameSession::FindText(std::string_view under, std::string_view text) const {
  engine::SceneObject* root = engine::FindObject(under);
  if (root == nullptr) return nullptr;
  std::vector<engine::ui::Label*> labels;
  root->GetComponentsInChildren<engine::ui::Label>(labels);
  for (engine::ui::Label* label : labels) {
    if (label->Text() == text) return &label->Object();
  }
  return nullptr;
}

// Walks from the object up to its root; a node without a group counts as 1. Groups at 0.5 on a
// panel and 0.5 on its screen give 0.25.
float GameSession::Opacity(std::string_view path) const {
  engine::SceneObject* target = engine::FindObject(path);
  if (target == nullptr) return 0.0f;
  float alpha = 1.0f;
  for (const engine::SceneObject* node = target; node != nullptr; node = node->Parent()) {
    if (const auto* group = node->GetComponent<engine::ui::CanvasGroup>()) alpha *= group->alpha;
  }
  return alpha;
}

std::vector<std::string> GameSession::Shown() const {
  std::vector<std::string> shown;
  // Looks only at direct children of a canvas and at their own group, so a fade deeper down
  // doesn't hide a name.
  for (const engine::ui::Canvas* canvas : engine::FindObjectsOfType<engine::ui::Canvas>()) {
    for (const auto& child : canvas->Object().Children()) {
      // A screen out of view stays active behind a transparent canvas group.
      const auto* group = child->GetComponent<engine::ui::CanvasGroup>();
      if (child->ActiveInHierarchy() && (group == nullptr || group->alpha > 0.0f)) shown.push_back(child->Name());
    }
  }
  return shown;
}

std::optional<std::string> GameSession::Screen() const { return Korb::ScreenNavigations::Get().CurrentScreenId(); }

// Looked up on each call because a restart builds a new board; a reference kept from before Quit()
// must not be used after it.
Korb::Pintara::GameGrid& GameSession::Board() const {
  auto* board = engine::FindObjectOfType<Korb::Pintara::GameGrid>();
  if (board == nullptr) throw std::logic_error("the game shows no board");
  return *board;
}

std::optional<platform::RectF> GameSession::ScreenRect(std::string_view path) const {
  engine::SceneObject* target = engine::FindObject(path);
  if (target == nullptr) return std::nullopt;
  return ScreenRect(*target);
}

std::optional<platform::RectF> GameSession::ScreenRect(const engine::SceneObject& object) {
  auto* rect = object.GetComponent<engine::ui::LayoutRect>();
  if (rect == nullptr) return std::nullopt;
  const auto corners = rect->GetScreenCorners();  // bottom-left, top-left, top-right, bottom-right
  // Screen y grows downwards, so the height is bottom minus top. Corners at top-left (100, 200),
  // top-right (300, 200) and bottom-left (100, 250) give x 100, y 200, width 200, height 50.
  return platform::RectF{corners[1].x, corners[1].y, corners[2].x - corners[1].x, corners[0].y - corners[1].y};
}

bool GameSession::Screenshot(const std::filesystem::path& file) {
  bool saved = false;
  // The listener holds references to this call's locals, so it has to be removed before returning.
  // If no frame is drawn, `saved` stays false.
  const int listener = engine_->AddFrameDrawnListener([&file, &saved](platform::Renderer& renderer) {
    std::string error;
    saved = renderer.SaveScreenshot(file.string(), error);
  });
  Frames(1);  // the listener lives for this one frame
  engine_->RemoveFrameDrawnListener(listener);
  return saved;
}

// Avoids Board(), which throws: no board, no level data and a level without an id all give "".
std::string GameSession::LevelId() const {
  auto* board = engine::FindObjectOfType<Korb::Pintara::GameGrid>();
  if (board == nullptr || board->currentLevelData == nullptr) return {};
  return board->currentLevelData->Id().value_or("");
}

// The flag serves later runs, while Record() starts the current one, whose devices already exist.
void GameSession::Listen() {
  listening_ = true;
  devices_->HeadlessOutput()->Record();
}

std::int64_t GameSession::NowSample() const {
  // Each run has a new backend, so its clock and its recording share a start. Rounding to the
  // nearest sample keeps a product that falls a hair under a whole number from landing one sample
  // early.
  return std::llround(backend_->RealSeconds() * platform::HeadlessAudio::kSampleRate);
}

std::string GameSession::SaveFileText() const { return testing_support::ReadFileBytes(SaveFilePath()); }

nlohmann::json GameSession::SaveFile() const {
  const std::string text = SaveFileText();
  // Parsing is told not to throw: malformed text comes back as a discarded value, which differs
  // from the null given for empty text.
  return text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
}

int GameSession::PrefInt(std::string_view key) const { return engine::Preferences::GetInt(key, 0); }

std::string GameSession::PrefString(std::string_view key) const { return engine::Preferences::GetString(key); }

}  // namespace e2e
