/*
 * Keeps the header bar in step with the game by listening to screen switches and to three events
 * of the game's bus. A switch fades the back button and picks a title by screen id, a started
 * level replaces the title with its own, and a star event rewrites the balance. The title of the
 * last level is remembered, because the board screen has no title of its own to return to.
 */
#include "game/screens/top_bar.hpp"

#include "engine/prefs/preferences.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/packs/bundle_info.hpp"
#include "ui/animation/ui_animation.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {

void TopBar::Start() {
  if (engine::ui::CanvasGroup* group = backButton.Get()) {
    // Set directly rather than faded, so the button is hidden from the start; the first switch
    // away from the home screen fades it in.
    group->alpha = 0.0f;
    group->interactable = group->blocksRaycasts = false;
  }
  if (Korb::ScreenManager* screens = Korb::ScreenManager::Instance()) {
    screens->OnSwitchingScreens.AddListener(
        *this, [this](const std::string& from, const std::string& to) { OnSwitchingScreens(from, to); });
  }
  if (GameEventManager* bus = GameEventManager::Instance()) {
    bus->RegisterEventHandler(GameEventManager::EventId_BundleSelected, {this, &TopBar::OnBundleSelected});
    bus->RegisterEventHandler(GameEventManager::EventId_LevelStarted, {this, &TopBar::OnLevelStarted});
    bus->RegisterEventHandler(GameEventManager::EventId_StarsIncreased, {this, &TopBar::OnStarsIncreased});
    // Remembers that the handlers were registered, so OnDestroy removes them only in that case.
    listening_ = true;
  }
  // The balance loaded from the save file shows from the start, not only after the next star.
  UpdateStarsText();
}

void TopBar::OnDestroy() {
  // Exists is asked first because the bus may already be gone at shutdown; it is also why Instance
  // is used below without a null check.
  if (listening_ && GameEventManager::Exists()) {
    GameEventManager* bus = GameEventManager::Instance();
    bus->UnRegisterEventHandler(GameEventManager::EventId_BundleSelected, {this, &TopBar::OnBundleSelected});
    bus->UnRegisterEventHandler(GameEventManager::EventId_LevelStarted, {this, &TopBar::OnLevelStarted});
    bus->UnRegisterEventHandler(GameEventManager::EventId_StarsIncreased, {this, &TopBar::OnStarsIncreased});
  }
}

void TopBar::FadeBackButton(bool shown) {
  engine::ui::CanvasGroup* group = backButton.Get();
  if (group == nullptr) return;
  // A back button that cannot be seen must not take taps either.
  group->interactable = group->blocksRaycasts = shown;
  // Only the alpha takes 0.35 seconds. Input has already changed above, so a button fading out
  // stops taking taps at once.
  UIAnimation* fade = UIAnimation::Alpha(*group, shown ? 1.0f : 0.0f, kBackFadeDuration);
  fade->style = UIAnimation::Style::EaseOut;
  fade->startOnFirstFrame = true;
  fade->Play();
}

void TopBar::OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId) {
  const Korb::ScreenManager* screens = Korb::ScreenManager::Instance();
  const std::string home = screens != nullptr ? screens->HomeScreenId() : std::string(Korb::ScreenIds::kMain);
  // Only switches that leave or reach the home screen touch the button; between two other screens
  // it stays as it is.
  if (fromScreenId == home) {
    FadeBackButton(true);
  } else if (toScreenId == home) {
    FadeBackButton(false);
  }
  // HeaderFor has no entry for the board, so without this case "CASUAL" would stay up after the
  // player returns to the level.
  if (fromScreenId == Korb::ScreenIds::kCasual && toScreenId == Korb::ScreenIds::kGame && !levelHeader_.empty()) {
    if (engine::ui::Label* header = headerText.Get()) UIAnimation::SwapText(*header, levelHeader_, kSwapDuration);
    return;
  }
  UpdateHeaderText(toScreenId);
}

// An empty string and a null pointer mean different things: "" clears the header, while null
// leaves it alone. The board gets null, which lets the title set by OnLevelStarted survive the
// switch to it.
const char* TopBar::HeaderFor(const std::string& screenId) {
  if (screenId == Korb::ScreenIds::kMain || screenId == Korb::ScreenIds::kPackLevels) return "";
  if (screenId == Korb::ScreenIds::kBundles) return "FREE PLAY";
  if (screenId == Korb::ScreenIds::kChallenges) return "DAILY RIDDLES";
  if (screenId == Korb::ScreenIds::kTimeTrial) return "BEAT The CLOCK";
  if (screenId == Korb::ScreenIds::kCasual) return "CASUAL";
  return nullptr;
}

void TopBar::UpdateHeaderText(const std::string& toScreenId) {
  engine::ui::Label* header = headerText.Get();
  const char* text = HeaderFor(toScreenId);
  if (header == nullptr || text == nullptr) return;
  UIAnimation::SwapText(*header, text, kSwapDuration);
}

void TopBar::OnLevelStarted(const std::string& /*eventId*/, const Korb::EventPayload& /*data*/) {
  const GameManager* game = GameManager::Instance();
  engine::ui::Label* header = headerText.Get();
  if (game == nullptr || header == nullptr || game->ActiveLevelData == nullptr) return;
  // The null test matters: with neither an active pack nor a jigsaw pack, two null pointers would
  // compare equal and the level would pass for a jigsaw.
  const bool jigsaw = game->ActivePackInfo != nullptr && game->ActivePackInfo == game->packInfosJigsawLvls;
  // LevelIndex counts from 0, so index 0 reads "LEVEL 1".
  std::string text = jigsaw ? SelectText() : "LEVEL " + std::to_string(game->ActiveLevelData->LevelIndex + 1);
  // A jigsaw picture without a title keeps the header the jigsaw had.
  if (text.empty()) return;
  // Copied before the text is moved into the label below; OnSwitchingScreens reads it later.
  levelHeader_ = text;
  // "LevelStarted" comes before the switch to the board: a level started from a menu swaps in.
  const Korb::ScreenManager* screens = Korb::ScreenManager::Instance();
  const bool onBoard = screens != nullptr && screens->CurrentScreenId() == Korb::ScreenIds::kGame;
  if (onBoard) {
    UIAnimation::DestroyAllAnimations(header->Object());  // a swap still running would overwrite it
    // The cancelled swap may have left the label partly faded, so full alpha is restored before
    // the text is set.
    header->SetAlpha(1.0f);
    header->SetText(std::move(text));
  } else {
    UIAnimation::SwapText(*header, std::move(text), kSwapDuration);
  }
}

std::string TopBar::SelectText() const {
  const int index = engine::Preferences::GetInt("JigsawLevelCount", 0);
  // With three titles, 0 to 2 pick one, while -1 or 3 give an empty string, which OnLevelStarted
  // takes as a reason to keep the header.
  if (index < 0 || static_cast<std::size_t>(index) >= jigsawText.size()) return {};
  return jigsawText[static_cast<std::size_t>(index)];
}

void TopBar::OnStarsIncreased(const std::string& /*eventId*/, const Korb::EventPayload& /*data*/) { UpdateStarsText(); }

void TopBar::UpdateStarsText() {
  const GameManager* game = GameManager::Instance();
  engine::ui::Label* stars = starAmountText.Get();
  // Shows the manager's total instead of adding up event payloads, so the label cannot drift from
  // the balance.
  if (game != nullptr && stars != nullptr) stars->SetText(std::to_string(game->StarAmount));
}

void TopBar::OnBundleSelected(const std::string& /*eventId*/, const Korb::EventPayload& data) {
  // An event without data keeps the earlier bundle. The pointer is not owned here, so the bundle
  // has to outlive its use.
  if (!data.empty()) selectedBundleInfo = data[0].Get<BundleInfo>();
}

}  // namespace Korb::Pintara
