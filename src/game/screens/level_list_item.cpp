/*
 * Fills a list row for one level: Setup clears what the row showed before, then asks the game
 * manager for the level's state and turns on the matching icon.
 */
#include "game/screens/level_list_item.hpp"

#include "game/flow/game_manager.hpp"

namespace Korb::Pintara {

void LevelListItem::Shown(const engine::Handle<engine::SceneObject>& icon, bool shown) {
  if (engine::SceneObject* object = icon.Get()) object->SetActive(shown);
}

void LevelListItem::Setup(const std::shared_ptr<LevelData>& dataObject) {
  if (dataObject == nullptr) return;
  // LevelIndex counts from 0 and the shown number from 1, so index 7 reads 8 and gets the gift.
  const int number = dataObject->LevelIndex + 1;
  engine::ui::Label* label = levelNumberText.Get();
  if (label != nullptr) label->SetText(std::to_string(number));
  // Must come before any icon is turned on; it also undoes the dimmed number a locked level left
  // on a reused row.
  HideAllIcons();
  if (number % kGiftEvery == 0) Shown(GiftImage, true);
  const GameManager* game = GameManager::Instance();
  // Without a game manager there is no progress to ask for, so the level shows as playable.
  if (game == nullptr) return SetPlayable();
  if (game->HasEarnedStar(*dataObject)) return SetEarnedStar();
  if (game->IsLevelCompleted(*dataObject)) return SetCompleted();
  if (game->IsLevelLocked(*dataObject)) return SetLocked();
  SetPlayable();
}

void LevelListItem::HideAllIcons() {
  for (const auto* icon : {&starIcon, &completeIcon, &lockedIcon, &playIcon, &GiftImage}) Shown(*icon, false);
  if (engine::ui::Label* label = levelNumberText.Get()) label->SetColor(numberColor);
}

void LevelListItem::SetEarnedStar() { Shown(starIcon, true); }
void LevelListItem::SetCompleted() { Shown(completeIcon, true); }
void LevelListItem::SetLocked() {
  Shown(lockedIcon, true);
  if (engine::ui::Label* label = levelNumberText.Get()) label->SetColor(lockedNumberColor);
}
void LevelListItem::SetPlayable() { Shown(playIcon, true); }

}  // namespace Korb::Pintara
