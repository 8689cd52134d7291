#include "e2e/game_session.hpp"

#include <cmath>
#include <stdexcept>

#include "app/run_devices.hpp"
#include "app/scenes.hpp"
#include "board/game_grid.hpp"
#include "engine/core/objects.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"
#include "support/full_disk.hpp"
#include "ui/screens/screen_navigation.hpp"

namespace e2e {

using Type = platform::InputEvent::Type;

GameSession::GameSession(std::filesystem::path dataFolder) : GameSession(Window{}, std::move(dataFolder)) {}

GameSession::GameSession(Window window, std::filesystem::path dataFolder) : window_(window) {
  if (dataFolder.empty()) {
    ownFolder_ = std::make_unique<testing_support::TempFolder>("lumora-e2e");
    dataFolder = ownFolder_->Path();
  }
  folder_ = std::move(dataFolder);
  Start();
}

GameSession::~GameSession() {
  Quit();
  engine::DataFolder::SetPath({});
}

void GameSession::Start() {
  engine::DataFolder::SetPath(folder_);
  backend_ = window_.drawn ? platform::HeadlessBackend::WithSoftwareRenderer(window_.size)
                           : platform::HeadlessBackend::WithNullRenderer(window_.size);
  backend_->SetSafeArea(window_.safeArea);
  devices_ = app::RunDevices::ForHeadless(*backend_, listening_);
  engine_ = std::make_unique<engine::Engine>(*backend_);
  services_ = simulated::ServiceHost::ForDataFolder(*engine_, LUMORA_CONTENT_DIR, devices_->TakeForServices());
  app::RegisterScenes(engine_->Scenes());
  engine_->Scenes().LoadScene(0);
  Frames(1);  // the scene loads at the end of the first frame
}

void GameSession::Quit() {
  if (!engine_) return;
  engine_->Shutdown();
  services_.reset();
  engine_.reset();  // the sources stop while their output is still installed
  devices_.reset();
  backend_.reset();
  engine::Preferences::Close();
}

void GameSession::Restart() {
  Quit();
  Start();
}

void GameSession::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->RunFrame();
}

void GameSession::Wait(double seconds) {
  const double until = engine_->GetTime().time + seconds;
  for (int i = 0; i < 1'000'000 && engine_->GetTime().time < until; ++i) engine_->RunFrame();
}

void GameSession::Send(Type type, platform::Vec2 at) {
  backend_->InjectPointer(type, at.x, at.y);
  Frames(1);
}

bool GameSession::Tap(std::string_view path) {
  engine::SceneObject* target = engine::FindObject(path);
  engine::ui::LayoutRect* rect = target != nullptr ? target->GetComponent<engine::ui::LayoutRect>() : nullptr;
  if (rect == nullptr) return false;
  const engine::ui::Vec2 centre = rect->ScreenCenter();
  backend_->InjectPointer(Type::PointerDown, centre.x, centre.y);
  backend_->InjectPointer(Type::PointerUp, centre.x, centre.y);
  Frames(1);
  return true;
}

bool GameSession::TapWhenReady(std::string_view path, double patienceSeconds) {
  const double until = engine_->GetTime().time + patienceSeconds;
  while (engine_->GetTime().time < until) {
    engine::SceneObject* target = engine::FindObject(path);
    const auto* button = target != nullptr ? target->GetComponent<engine::ui::Button>() : nullptr;
    bool grown = true;
    for (const engine::SceneObject* node = target; node != nullptr; node = node->Parent()) {
      grown = grown && node->LocalScale().x > 0.999f && node->LocalScale().x < 1.001f;
    }
    if (button != nullptr && button->IsInteractable() && grown) return Tap(path);
    Frames(1);
  }
  return false;
}

void GameSession::Drag(const std::vector<CellPos>& cells) {
  if (cells.empty()) return;
  Korb::Pintara::GameGrid& board = Board();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Send(i == 0 ? Type::PointerDown : Type::PointerMove, board.CellCenterScreen(cells[i]));
  }
  Send(Type::PointerUp, board.CellCenterScreen(cells.back()));
}

void GameSession::DrawSolutionLine(std::size_t index) {
  const auto& solution = Board().currentLevelData->LinePositions();
  if (index < solution.size()) Drag(solution[index]);
}

void GameSession::SolveLevel() {
  const std::size_t lines = Board().currentLevelData->LinePositions().size();
  for (std::size_t i = 0; i < lines; ++i) DrawSolutionLine(i);
}

void GameSession::Swipe(platform::Vec2 from, platform::Vec2 to, int steps) {
  Send(Type::PointerDown, from);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    Send(Type::PointerMove, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  for (int i = 0; i < 4; ++i) Send(Type::PointerMove, to);
  Send(Type::PointerUp, to);
}

bool GameSession::TapAt(const engine::SceneObject& object) {
  const auto* rect = object.GetComponent<engine::ui::LayoutRect>();
  if (rect == nullptr || !object.ActiveInHierarchy()) return false;
  const engine::ui::Vec2 centre = const_cast<engine::ui::LayoutRect*>(rect)->ScreenCenter();
  backend_->InjectPointer(Type::PointerDown, centre.x, centre.y);
  backend_->InjectPointer(Type::PointerUp, centre.x, centre.y);
  Frames(1);
  return true;
}

void GameSession::PressBack() {
  backend_->InjectKey(platform::KeyCode::Back);
  Frames(1);
}

void GameSession::Pause() {
  backend_->Inject(platform::InputEvent{.type = Type::Pause});
  Frames(1);
}

void GameSession::Resume() {
  backend_->Inject(platform::InputEvent{.type = Type::Resume});
  Frames(1);
}

std::string GameSession::Text(std::string_view path) const {
  engine::SceneObject* target = engine::FindObject(path);
  if (target == nullptr) return {};
  const auto* label = target->GetComponentInChildren<engine::ui::Label>();
  return label != nullptr ? label->Text() : std::string();
}

bool GameSession::IsShown(std::string_view path) const { return engine::FindObject(path) != nullptr; }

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
  return platform::RectF{corners[1].x, corners[1].y, corners[2].x - corners[1].x, corners[0].y - corners[1].y};
}

bool GameSession::Screenshot(const std::filesystem::path& file) {
  bool saved = false;
  const int listener = engine_->AddFrameDrawnListener([&file, &saved](platform::Renderer& renderer) {
    std::string error;
    saved = renderer.SaveScreenshot(file.string(), error);
  });
  Frames(1);  // the listener lives for this one frame
  engine_->RemoveFrameDrawnListener(listener);
  return saved;
}

std::string GameSession::LevelId() const {
  auto* board = engine::FindObjectOfType<Korb::Pintara::GameGrid>();
  if (board == nullptr || board->currentLevelData == nullptr) return {};
  return board->currentLevelData->Id().value_or("");
}

void GameSession::Listen() {
  listening_ = true;
  devices_->HeadlessOutput()->Record();
}

std::int64_t GameSession::NowSample() const {
  return std::llround(backend_->RealSeconds() * platform::HeadlessAudio::kSampleRate);
}

std::string GameSession::SaveFileText() const { return testing_support::ReadFileBytes(SaveFilePath()); }

nlohmann::json GameSession::SaveFile() const {
  const std::string text = SaveFileText();
  return text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
}

int GameSession::PrefInt(std::string_view key) const { return engine::Preferences::GetInt(key, 0); }

std::string GameSession::PrefString(std::string_view key) const { return engine::Preferences::GetString(key); }

}  // namespace e2e
