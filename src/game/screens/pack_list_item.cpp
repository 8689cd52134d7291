/*
 * Fills one row from a PackInfo and switches it between its open look and its locked look. Setup
 * sets the visibility of both looks on each call, so calling it again for another pack leaves no
 * lock or bar from the one before. Parts whose handle is empty are skipped.
 */
#include "game/screens/pack_list_item.hpp"

#include <fmt/format.h>

#include "game/flow/game_manager.hpp"

namespace Korb::Pintara {
namespace {

void SetText(const engine::Handle<engine::ui::Label>& label, std::string text) {
  if (engine::ui::Label* target = label.Get()) target->SetText(std::move(text));
}

void SetShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void PackListItem::Setup(const PackInfo& packInfo) {
  SetText(nameText, packInfo.packName);
  SetText(descriptionText, packInfo.packDescription);
  const GameManager* game = GameManager::Instance();
  // Without a GameManager the pack counts as open, with 0 levels completed.
  const bool locked = game != nullptr && game->IsPackLocked(packInfo);
  SetShown(lockedContainer, locked);
  if (Korb::ProgressBar* bar = progressBarContainer.Get()) bar->Object().SetActive(!locked);
  if (engine::ui::Label* label = progressText.Get()) label->Object().SetActive(!locked);
  SetShown(starsLockedContainer, locked && packInfo.unlockType == PackUnlockType::Stars);
  if (!locked) {
    const auto levels = static_cast<int>(packInfo.levelFiles.size());
    const int completed = game != nullptr ? game->GetNumCompletedLevels(packInfo) : 0;
    if (Korb::ProgressBar* bar = progressBarContainer.Get()) {
      // A pack without levels shows an empty bar instead of dividing by zero. The casts keep the
      // fraction: 5 of 20 gives 0.25, where integer division would give 0.
      bar->SetProgress(levels > 0 ? static_cast<float>(completed) / static_cast<float>(levels) : 0.0f);
    }
    SetText(progressText, fmt::format("{} / {}", completed, levels));
  } else if (packInfo.unlockType == PackUnlockType::Stars) {
    SetText(starAmountText, "Collect " + std::to_string(packInfo.unlockStarsAmount) + " ");
  }
}

}  // namespace Korb::Pintara
