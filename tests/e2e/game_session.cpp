#include "e2e/game_session.hpp"

#include <stdexcept>

#include "app/scenes.hpp"
#include "board/game_grid.hpp"
#include "engine/core/objects.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"
#include "support/full_disk.hpp"
#include "ui/screens/screen_navigation.hpp"

namespace e2e {

using Type = platform::InputEvent::Type;

GameSession::GameSession(std::filesystem::path dataFolder) {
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
  backend_ = platform::HeadlessBackend::WithNullRenderer({1080, 1920});
  engine_ = std::make_unique<engine::Engine>(*backend_);
  app::RegisterScenes(engine_->Scenes());
  engine_->Scenes().LoadScene(0);
  Frames(1);  // the scene loads at the end of the first frame
}

void GameSession::Quit() {
  if (!engine_) return;
  engine_->Shutdown();
  engine_.reset();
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

std::vector<std::string> GameSession::Shown() const {
  std::vector<std::string> shown;
  for (const engine::ui::Canvas* canvas : engine::FindObjectsOfType<engine::ui::Canvas>()) {
    for (const auto& child : canvas->Object().Children()) {
      if (child->ActiveInHierarchy()) shown.push_back(child->Name());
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

std::string GameSession::LevelId() const {
  auto* board = engine::FindObjectOfType<Korb::Pintara::GameGrid>();
  if (board == nullptr || board->currentLevelData == nullptr) return {};
  return board->currentLevelData->Id().value_or("");
}

std::string GameSession::SaveFileText() const { return testing_support::ReadFileBytes(SaveFilePath()); }

nlohmann::json GameSession::SaveFile() const {
  const std::string text = SaveFileText();
  return text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
}

int GameSession::PrefInt(std::string_view key) const { return engine::Preferences::GetInt(key, 0); }

std::string GameSession::PrefString(std::string_view key) const { return engine::Preferences::GetString(key); }

}  // namespace e2e
