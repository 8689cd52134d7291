/*
 * Runs the casual levels one at a time, with the stored position as the authority and currentlvl
 * as its copy. StartLevel checks the position, reads the level's data, clears what the last level
 * left, then builds the new level and tells the line controller and the camera. NextLevel and
 * SkipLevel write the position first; NextLevel then starts the level, while SkipLevel goes back
 * to the classic game. The spawned level, hint and tutorial are held by handles and go together in
 * DestroyLevelObjects.
 */
#include "casual/flow/game_manger_special.hpp"

#include <algorithm>
#include <string>

#include "casual/casual_prefs.hpp"
#include "casual/flow/line_creator.hpp"
#include "casual/level/level_builder.hpp"
#include "casual/world/camera_script.hpp"
#include "engine/core/objects.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/world2d/transform2d.hpp"
#include "game/flow/game_manager.hpp"

namespace Korb::Casual {

namespace w2 = engine::world2d;

int GameMangerSpecial::StoredLevel() { return engine::Preferences::GetInt(CasualPrefs::SpecialLevelCount, 0); }

int GameMangerSpecial::LastIndex() const {
  // Made signed before the subtraction, so an empty list gives -1 just like a missing one;
  // StartLevel takes both as nothing to play.
  return levelManager != nullptr ? static_cast<int>(levelManager->Count()) - 1 : -1;
}

void GameMangerSpecial::Start() {
  currentlvl = StoredLevel();
  UpdateUI();
}

void GameMangerSpecial::UpdateUI() {
  if (engine::ui::Label* title = titleText.Get()) title->SetText("Level " + std::to_string(currentlvl + 1));
}

bool GameMangerSpecial::CheckBoundryLevel() const {
  // The list counts from 1: index 4 is level 5, which has the frame, and index 0 is level 1, which
  // has not.
  const int level = currentlvl + 1;
  return std::find(kBoundaryLevels.begin(), kBoundaryLevels.end(), level) != kBoundaryLevels.end();
}

engine::SceneObject* GameMangerSpecial::GuideParent() const {
  if (engine::SceneObject* parent = guideContainer.Get()) return parent;
  return &Object().Root();
}

void GameMangerSpecial::DestroyObject(engine::Handle<engine::SceneObject>& object) {
  if (engine::SceneObject* live = object.Get()) {
    // Switched off first: a destroyed object keeps its colliders until the end of the frame.
    live->SetActive(false);
    engine::Destroy(live);
  }
  object = nullptr;
}

void GameMangerSpecial::LeaveToClassic() {
  if (Korb::Pintara::GameManager* game = Korb::Pintara::GameManager::Instance()) game->BackToClassicMode();
}

void GameMangerSpecial::StartLevel() {
  int stored = StoredLevel();
  const int last = LastIndex();
  if (last < 0) {
    engine::Log::Error("[GameMangerSpecial] There are no casual levels to play");
    LeaveToClassic();
    return;
  }
  // The list's last entry, anything past it and a negative position all start the list again.
  if (stored < 0 || stored >= last) {
    // Reaching the last entry is the normal end of a round, so only a position outside the list is
    // logged: of 10 entries, 9 goes back to 0 quietly, while 10 or -1 warns first.
    if (stored < 0 || stored > last) {
      engine::Log::Warning("[GameMangerSpecial] The casual position {} is outside the list; back to the first level",
                           stored);
    }
    stored = 0;
    engine::Preferences::SetInt(CasualPrefs::SpecialLevelCount, 0);
  }
  currentlvl = stored;
  UpdateUI();

  const Levels* entry = levelManager->At(currentlvl);
  std::shared_ptr<const CasualLevelData> data = entry != nullptr ? entry->Data() : nullptr;
  if (data == nullptr) {
    engine::Log::Error("[GameMangerSpecial] Casual level {} cannot be played", currentlvl + 1);
    LeaveToClassic();
    return;
  }
  // A start over a level still on the board (a replay) clears it first.
  DestroyLevelObjects();
  isHintShow = false;
  // Set after DestroyLevelObjects, which empties it; the tutorial below is made after that call
  // for the same reason.
  currentData_ = data;

  if (currentlvl == 0) ShowTutorial();
  if (engine::SceneObject* frame = boardBoundry.Get()) {
    // The list says which levels show it; a level drawn for it asks for it too, wherever it is played.
    const bool shown = CheckBoundryLevel() || data->boardBoundary;
    if (shown) FitBoardBoundary(*frame, data->bounds, data->wallThickness);
    // Also switches off a frame that the previous level showed.
    frame->SetActive(shown);
  }
  if (w2::SpriteRenderer* box = playfield.Get()) {
    if (auto* transform = box->Object().GetComponent<w2::Transform2D>()) {
      const w2::Vec2 center = data->bounds.Center();
      transform->SetPosition({center.x, center.y, 0.0f});
    }
    box->SetSize(data->bounds.Size());
  }

  engine::SceneObject* level = engine::Instantiate(entry->LevelTemplate(), levelContainer.Get());
  if (level != nullptr) {
    if (auto* transform = level->GetComponent<w2::Transform2D>()) transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
    level->SetLocalRotation({});
  }
  currentLevel = level;
  if (LineCreator* creator = lineCreator.Get()) creator->OnLevelStarted(data->lineWidth);
  if (CameraScript* camera = cameraScript.Get()) camera->Fit();
}

void GameMangerSpecial::NextLevel() {
  // Counts from currentlvl, not from the stored position, which a win has already moved on: after
  // solving index 3 the store holds 4, and this writes 4 again instead of 5.
  currentlvl += 1;
  engine::Preferences::SetInt(CasualPrefs::SpecialLevelCount, currentlvl);
  StartLevel();
}

void GameMangerSpecial::SkipLevel() {
  const int n = StoredLevel();
  currentlvl = n;
  const int last = LastIndex();
  int next = 0;
  // Of 10 entries, index 8 is marked played and 9 stored, which the next StartLevel turns into 0;
  // index 9 itself, or a position outside the list, stores 0 and marks nothing.
  if (n >= 0 && n < last) {
    LineCreator::Set_isPlayed(n);
    next = n + 1;
  }
  engine::Preferences::SetInt(CasualPrefs::SpecialLevelCount, next);
  LeaveToClassic();
}

void GameMangerSpecial::ShowHint() {
  if (isHintShow) return;
  if (currentlvl == 0) HideTutorial();
  const Levels* entry = levelManager != nullptr ? levelManager->At(currentlvl) : nullptr;
  if (entry == nullptr) {
    engine::Log::Warning("[GameMangerSpecial] No hint: casual level {} is not in the list", currentlvl + 1);
    return;
  }
  DestroyObject(currentHint);
  currentHint = engine::Instantiate(entry->HintTemplate(), GuideParent());
  // Stays false when the template makes nothing, so the hint can be asked for again.
  isHintShow = currentHint.Get() != nullptr;
}

void GameMangerSpecial::ShowTutorial() {
  DestroyObject(tutorial);
  const Levels* entry = levelManager != nullptr ? levelManager->At(0) : nullptr;
  std::shared_ptr<const CasualLevelData> data = entry != nullptr ? entry->Data() : nullptr;
  if (data == nullptr) return;
  tutorial = engine::Instantiate({"Tutorial", [data] { return BuildTutorialObject(*data); }}, GuideParent());
}

void GameMangerSpecial::HideTutorial() {
  if (engine::SceneObject* shown = tutorial.Get()) shown->SetActive(false);
}

// isHintShow is left as it is; StartLevel and the line controller's win check reset it.
void GameMangerSpecial::DestroyLevelObjects() {
  DestroyObject(currentHint);
  DestroyObject(currentLevel);
  DestroyObject(tutorial);
  currentData_ = nullptr;
}

}  // namespace Korb::Casual
