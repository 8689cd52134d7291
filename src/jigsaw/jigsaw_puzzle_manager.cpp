/*
 * Moves the jigsaw from picture to picture and opens and closes its panels. A solved level enters
 * at OnJigsawLevelSolved; closing the dot-level panel counts it and tells the puzzle to drop a
 * piece, and after the last piece the puzzle calls back into FinishPicture and ShowLevelCompleted.
 * currlvl already points at the next picture while the finished one is still on view, so
 * puzzlePicture_ and finishedPicture_ remember which picture the puzzle and the pending panel
 * belong to. Progress is stored in the preferences; the puzzle object is rebuilt from them when
 * needed.
 */
#include "jigsaw/jigsaw_puzzle_manager.hpp"

#include <string>

#include "engine/clock/clock.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/core/scene.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/total_level_manager.hpp"
#include "jigsaw/jigsaw_cycle.hpp"
#include "jigsaw/jigsaw_ids.hpp"
#include "jigsaw/jigsaw_prefs.hpp"
#include "jigsaw/jigsaw_screen_operations.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/screens/screen_navigation.hpp"
#include "ui/theme/metrics.hpp"

namespace Korb::Pintara {

// The manager announces itself twice: as the singleton the puzzle looks up, and as the flow that
// receives solved jigsaw levels.
void JigsawPuzzleManager::Awake() {
  SetInstance();
  flow_.Provide(*this);
}

void JigsawPuzzleManager::StartLevel() {
  const int count = static_cast<int>(gameLevels.jigsawLevels.size());
  if (count == 0) {
    engine::Log::Error("[JigsawPuzzleManager] There are no jigsaw pictures to play");
    return;
  }
  const int stored = engine::Preferences::GetInt(JigsawPrefs::JigsawLevelCount, 0);
  currlvl = JigsawCycle::PictureIndex(stored, count);
  if (currlvl != stored) {
    // Past the last picture (or a count no picture has): the pictures start over.
    engine::Log::Info("[JigsawPuzzleManager] \"JigsawLevelCount\" {} of {} pictures: back to the first", stored, count);
    engine::Preferences::SetInt(JigsawPrefs::JigsawLevelCount, currlvl);
  }
  // The texts are refreshed before the early return below, so they are right even when the
  // existing puzzle stays.
  UpdateUI();
  // A puzzle of another picture is removed before the new one is built, so the container does not
  // hold two.
  if (puzzle_) {
    if (puzzlePicture_ == currlvl) return;  // the picture in progress stays
    DestroyPuzzle();
  }
  engine::SceneObject* container = levelContainer.Get();
  const JigsawLevels& level = gameLevels.jigsawLevels[static_cast<std::size_t>(currlvl)];
  std::shared_ptr<engine::SceneObject> built = level.puzzleTemplate.Build();
  if (container == nullptr || built == nullptr) {
    engine::Log::Error("[JigsawPuzzleManager] No puzzle for picture {}", currlvl);
    return;
  }
  engine::SceneObject* object = container->AddChild(std::move(built));
  // Handle and picture number are set together, and only after a successful build; StartLevel
  // compares the number to decide whether the puzzle may stay.
  puzzle_ = object->GetComponent<JigsawPuzzle>();
  puzzlePicture_ = currlvl;
}

void JigsawPuzzleManager::UpdateUI() {
  const int count = static_cast<int>(gameLevels.jigsawLevels.size());
  // After the last of 12 pictures, currlvl is 12 until StartLevel wraps it. That index has no
  // picture, so the old texts stay.
  if (currlvl < 0 || currlvl >= count) return;
  if (engine::ui::Label* title = titleImage.Get()) {
    title->SetText(gameLevels.jigsawLevels[static_cast<std::size_t>(currlvl)].LvlTitle);
  }
  if (engine::ui::Label* number = pictureNumberText.Get()) {
    number->SetText("PICTURE " + std::to_string(currlvl + 1) + " OF " + std::to_string(count));
  }
}

void JigsawPuzzleManager::FinishPicture() {
  // finishedPicture_ stays set until ShowLevelCompleted takes it, so a second call in between
  // gives no second hint and skips no picture.
  if (finishedPicture_ >= 0) return;  // once a picture
  finishedPicture_ = currlvl;
  // With picture index 2 current, finishedPicture_ becomes 2 and 3 is stored as the current one.
  currlvl += 1;
  engine::Preferences::SetInt(JigsawPrefs::JigsawLevelCount, currlvl);
  // The first picture starts no wait (a wait starts with each later picture): its 24 hours count
  // from now, not from whenever the jigsaw is next opened.
  const engine::DateTime now = engine::Clock::Now();
  // An end time that is already there is left alone; only a missing one is set.
  if (!JigsawCycle::EndTime(now)) JigsawCycle::SetEndTime(now + JigsawCycle::Wait());
  if (GameManager* game = GameManager::Instance()) game->GiveHints(1);
  // After the increment currlvl equals the finished picture's number counted from one: index 2
  // logs picture 3 as finished and 4 as next.
  engine::Log::Info("[JigsawPuzzleManager] Picture {} finished: one hint; picture {} is next", currlvl, currlvl + 1);
}

void JigsawPuzzleManager::ShowLevelCompleted() {
  // Normally this does nothing, as the last piece's removal has called it; otherwise it makes up
  // for it here.
  FinishPicture();
  const int finished = finishedPicture_;
  // The index is taken and cleared at once, so that the next picture can be finished in its turn.
  finishedPicture_ = -1;
  if (engine::ui::Image* picture = currJigsawImage.Get()) {
    // The puzzle's own picture when it shows this one: the same pixels, not a second copy.
    const engine::ui::Image* shown =
        puzzle_ && puzzlePicture_ == finished ? puzzle_->Object().GetComponent<engine::ui::Image>() : nullptr;
    picture->SetSprite(shown != nullptr && shown->GetSprite() ? shown->GetSprite()
                                                              : gameLevels.JigsawSprite(finished, pictureScale()));
  }
  if (engine::ui::Label* title = currJigsawTitle.Get()) {
    const int count = static_cast<int>(gameLevels.jigsawLevels.size());
    // A picture index outside the list gives an empty title instead of reading past the end.
    title->SetText(finished >= 0 && finished < count
                       ? gameLevels.jigsawLevels[static_cast<std::size_t>(finished)].LvlTitle
                       : std::string());
  }
  engine::Handle<JigsawPuzzleManager> self = this;
  Korb::PopupOpeners::Get().ShowPopup(JigsawIds::kPictureComplete, {}, [self](bool, const Korb::EventPayload*) {
    if (JigsawPuzzleManager* manager = self.Get()) manager->HideLevelCompleted();
  });
}

// One flag serves both panels. A panel that no longer exists still returns true, so the caller's
// remaining steps run.
bool JigsawPuzzleManager::ClosePanel(engine::Handle<Korb::Popup>& panel) {
  // The panel's closed callback comes back here while it closes: that call does nothing.
  if (closingPanel_) return false;
  // The flag must be up before Hide, because the closed callback can arrive inside that call and
  // would otherwise run the caller's steps a second time.
  closingPanel_ = true;
  if (Korb::Popup* popup = panel.Get()) popup->Hide(false);
  closingPanel_ = false;
  return true;
}

// The guard comes first, so going home and destroying the puzzle happen once per closing.
void JigsawPuzzleManager::HideLevelCompleted() {
  if (!ClosePanel(levelComplete)) return;
  Korb::ScreenNavigations::Get().Home();
  if (engine::SceneObject* container = jigsawContainer.Get()) container->SetActive(false);
  DestroyPuzzle();
  // The finished picture goes with the puzzle: no picture's pixels are kept for the menus.
  if (engine::ui::Image* picture = currJigsawImage.Get()) picture->SetSprite(nullptr);
}

void JigsawPuzzleManager::ShowDotLvlComplete() {
  const TotalLevelManager* totals = TotalLevelManager::Instance();
  const int played = totals != nullptr ? totals->Get_LevelCount() : engine::Preferences::GetInt("TotalLevels", 0);
  // This level is added to the total only when the panel closes, so the text shows one more: 41
  // stored reads 42.
  if (engine::ui::Label* total = totalLvlText.Get()) total->SetText("TOTAL LEVELS " + std::to_string(played + 1));
  GameManager* game = GameManager::Instance();
  if (engine::ui::Label* current = currLvlText.Get()) {
    // LevelIndex is counted from zero, hence the one added below; without a game or level data the
    // text shows 1.
    const int index = game != nullptr && game->ActiveLevelData != nullptr ? game->ActiveLevelData->LevelIndex : 0;
    current->SetText("COMPLETED LEVELS " + std::to_string(index + 1));
  }
  engine::Handle<JigsawPuzzleManager> self = this;
  Korb::PopupOpeners::Get().ShowPopup(JigsawIds::kDotLevelComplete, {}, [self](bool, const Korb::EventPayload*) {
    if (JigsawPuzzleManager* manager = self.Get()) manager->HideDotLvlComplete();
  });
  // The level's end for the game's records (no "ActiveLevelCompleted": the jigsaw is its reward).
  if (game != nullptr) game->onLevelComplete();
}

// Past the guard, the level is counted before the puzzle is told to drop its piece.
void JigsawPuzzleManager::HideDotLvlComplete() {
  if (!ClosePanel(dotLvlComplete)) return;
  if (TotalLevelManager* total = TotalLevelManager::Instance()) {
    total->Set_LevelCount();
  } else {
    // Without a TotalLevelManager the count is raised directly under the key that
    // ShowDotLvlComplete falls back to as well.
    engine::Preferences::SetInt("TotalLevels", engine::Preferences::GetInt("TotalLevels", 0) + 1);
  }
  if (JigsawPuzzle* puzzle = puzzle_.Get()) {
    puzzle->DelayInCalling();
  } else {
    engine::Log::Warning("[JigsawPuzzleManager] A jigsaw level was solved with no puzzle to take a piece off");
  }
}

// Only the pieces are reset: the current picture index is untouched, so the next StartLevel builds
// that picture with no piece off.
void JigsawPuzzleManager::ResetJigsawAfter24Hours() {
  Korb::ScreenNavigations::Get().Home();
  if (engine::SceneObject* container = jigsawContainer.Get()) container->SetActive(false);
  DestroyPuzzle();
  ResetPeicesCount();
  if (engine::ui::LayoutRect* pointer = hand.Get()) pointer->SetAnchoredPosition(kHandRest);
}

void JigsawPuzzleManager::ResetPeicesCount() { JigsawCycle::SetBrokenPieces(0); }

void JigsawPuzzleManager::ReloadActiveScene() {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return;
  engine->Scenes().LoadScene(engine->Runtime().ActiveScene().Name());
}

// Works without a puzzle too. Clearing both fields makes PuzzlePicture return -1 and lets
// StartLevel build afresh.
void JigsawPuzzleManager::DestroyPuzzle() {
  if (JigsawPuzzle* puzzle = puzzle_.Get()) engine::Destroy(&puzzle->Object());
  puzzle_ = nullptr;
  puzzlePicture_ = -1;
}

void JigsawPuzzleManager::HideJigsawWhenAway() {
  engine::Handle<JigsawPuzzleManager> self = this;
  // The delay is the screen animation's length plus 0.05 s, so the view does not vanish while it
  // is still sliding out.
  Invoke("HideJigsawWhenAway", Korb::Theme::Motion::kScreen + 0.05f, [self] {
    JigsawPuzzleManager* manager = self.Get();
    if (manager == nullptr) return;
    // Back already (the back key on the board): the jigsaw stays.
    if (Korb::ScreenNavigations::Get().CurrentScreenId() == std::string(JigsawIds::kScreen)) return;
    if (engine::SceneObject* container = manager->jigsawContainer.Get()) container->SetActive(false);
  });
}

// The jigsaw screen is asked for first, so the panel opens over the picture rather than over the
// solved board.
void JigsawPuzzleManager::OnJigsawLevelSolved() {
  if (JigsawScreenOperations* screens = JigsawScreenOperations::Instance()) screens->JigsawPuzzleScreen();
  ShowDotLvlComplete();
}

}  // namespace Korb::Pintara
