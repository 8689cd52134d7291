/*
 * Ties the shapes list on screen to the preferences store, which holds both the unlocks and the
 * selection. Start brings the video buttons and the check mark in line with the store. From then
 * on a tap on a card moves the check mark and stores the index, while a tap on a video button goes
 * through the rewarded-ad callback to UnlockedShapesAfterAd, which writes the unlock key before
 * the buttons are refreshed from it.
 */
#include "game/shapes/shape_selection_manager.hpp"

#include <fmt/format.h>

#include "board/end_point_shapes.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"

namespace Korb::Pintara {
namespace {

engine::Handle<ShapeSelectionManager>& Registered() {
  static engine::Handle<ShapeSelectionManager> instance;
  return instance;
}

}  // namespace

ShapeSelectionManager* ShapeSelectionManager::Instance() { return Registered().Get(); }

std::vector<std::string> ShapeSelectionManager::DefaultPrefShapes() {
  std::vector<std::string> keys;
  for (const std::string& name : EndPointShapes::Names()) keys.push_back("ShapeUnlocked_" + name);
  return keys;
}

void ShapeSelectionManager::Start() {
  Screen::Start();
  // The first screen to start keeps the slot; a later one neither replaces it nor, in OnDestroy,
  // clears it.
  if (!Registered()) Registered() = this;
  if (isTesting) {
    // This writes the real keys, so the shapes stay unlocked in the store after isTesting is
    // switched off. It has to come before RemoveAdButton, which reads them.
    for (const std::string& key : prefShapes) engine::Preferences::SetInt(key, 1);
  }
  RemoveAdButton();
  if (const std::optional<int> selected = EndPointShapes::StoredSelection()) {
    CheckMarkColor(*selected);
  } else {
    (void)EndPointShapes::SelectedShape();  // says once that the stored number names no shape
  }
}

void ShapeSelectionManager::OnDestroy() {
  if (Registered().Get() == this) Registered().Reset();
}

bool ShapeSelectionManager::InRange(int index) const { return index >= 0 && index < EndPointShapes::Count(); }

bool ShapeSelectionManager::IsUnlocked(int index) const {
  if (index == 0) return true;
  // prefShapes is a public list and may be shorter than the shape list; a shape without a key
  // counts as locked.
  if (!InRange(index) || static_cast<std::size_t>(index) >= prefShapes.size()) return false;
  return engine::Preferences::GetInt(prefShapes[static_cast<std::size_t>(index)], 0) == 1;
}

void ShapeSelectionManager::ChangeShapeFromSelection(int index) {
  engine::Log::Info("ShapeSelection");
  if (!InRange(index)) {
    engine::Log::Warning("[ShapeSelection] There is no shape {} (the list has {})", index, EndPointShapes::Count());
    return;
  }
  // A stored number that names no shape has no check mark shown.
  if (const std::optional<int> stored = EndPointShapes::StoredSelection()) ShowCheckMark(*stored, false);
  // Comes after the old mark is hidden, so tapping the shape already selected leaves its mark on.
  CheckMarkColor(index);
  engine::Preferences::SetInt(EndPointShapes::kSelectedShapeKey, index);
}

void ShapeSelectionManager::WatchVideoForShape(int index) {
  if (!InRange(index) || IsUnlocked(index)) return;
  if (RewardedAds::Get().IsShowingRewardedAd()) return;  // one video at a time; the first one counts
  SetStatus("");
  // The result may arrive after the screen is gone, so the callback holds a handle and looks the
  // screen up again instead of keeping a bare pointer.
  engine::Handle<ShapeSelectionManager> self = this;
  RewardedAds::Get().ShowRewardedAd(fmt::format("shape_{}", index), [self, index](RewardedAdResult result) {
    ShapeSelectionManager* screen = self.Get();
    if (screen == nullptr) return;
    switch (result) {
      case RewardedAdResult::Rewarded:
        screen->UnlockedShapesAfterAd(index);
        break;
      case RewardedAdResult::Closed:
        screen->SetStatus(kClosedEarlyText);
        break;
      case RewardedAdResult::Failed:
        screen->SetStatus(kNoVideoText);
        break;
    }
  });
}

void ShapeSelectionManager::UnlockedShapesAfterAd(int idx) {
  // Shape 0 is refused too: it is free and its key is never read.
  if (idx <= 0 || !InRange(idx) || static_cast<std::size_t>(idx) >= prefShapes.size()) {
    engine::Log::Warning("[ShapeSelection] A reward for shape {}, which no video unlocks", idx);
    return;
  }
  engine::Preferences::SetInt(prefShapes[static_cast<std::size_t>(idx)], 1);
  RemoveAdButton();
}

void ShapeSelectionManager::RemoveAdButton() {
  // Only ever hidden: an unlock is for good.
  for (std::size_t i = 0; i < AdButtons.size(); ++i) {
    // Button i belongs to shape i + 1, so button 0 is hidden by the key of shape 1.
    if (!IsUnlocked(static_cast<int>(i) + 1)) continue;
    if (engine::SceneObject* button = AdButtons[i].Get()) button->SetActive(false);
  }
}

void ShapeSelectionManager::CheckMarkColor(int index) { ShowCheckMark(index, true); }

void ShapeSelectionManager::ShowCheckMark(int index, bool shown) {
  if (index < 0 || static_cast<std::size_t>(index) >= CheckMarks.size()) return;
  if (engine::SceneObject* mark = CheckMarks[static_cast<std::size_t>(index)].Get()) mark->SetActive(shown);
}

void ShapeSelectionManager::SetStatus(std::string_view text) {
  if (engine::ui::Label* label = statusText.Get()) label->SetText(std::string(text));
}

}  // namespace Korb::Pintara
