/*
 * Wires the jigsaw into the game scene. Install adds the manager components, gives the manager its
 * picture scale and its list of playable pictures, then builds the screen and popups, and last
 * fills the header bar's titles and the home entry. Pictures are registered as templates whose
 * puzzle is built only when the template runs. The stored callbacks hold handles, so they do
 * nothing once their target is gone.
 */
#include "jigsaw/jigsaw_feature.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/ui/canvas.hpp"
#include "game/flow/game_manager.hpp"
#include "game/screens/home_entries.hpp"
#include "game/screens/top_bar.hpp"
#include "jigsaw/art/picture_catalogue.hpp"
#include "jigsaw/jigsaw_cycle.hpp"
#include "jigsaw/jigsaw_header.hpp"
#include "jigsaw/jigsaw_puzzle_manager.hpp"
#include "jigsaw/jigsaw_screen_operations.hpp"
#include "jigsaw/jigsaw_views.hpp"
#include "jigsaw/puzzle_builder.hpp"
#include "ui/screens/scene_parts.hpp"

namespace Korb::Pintara::Jigsaw {
namespace {

// As many pictures as the jigsaw pack has levels for, nine a picture.
int PlayablePictures(const GameManager* game) {
  // No game manager or no jigsaw pack counts as zero levels, which leaves no picture playable.
  const auto levels = game != nullptr && game->packInfosJigsawLvls != nullptr
                          ? static_cast<int>(game->packInfosJigsawLvls->levelFiles.size())
                          : 0;
  // Integer division drops an incomplete set: 30 levels give 30 / 9 = 3 pictures, and the last
  // three levels go unused.
  const int pictures = std::min(static_cast<int>(jigsaw_art::PictureCount()), levels / JigsawCycle::kTotalPieces);
  if (pictures < static_cast<int>(jigsaw_art::PictureCount())) {
    engine::Log::Warning("[Jigsaw] The jigsaw pack has {} levels: {} of the {} pictures can be played", levels,
                         pictures, jigsaw_art::PictureCount());
  }
  return pictures;
}

void AddPictures(JigsawPuzzleManager& manager, int pictures) {
  engine::Handle<JigsawPuzzleManager> owner = &manager;
  // Picture i starts at level i * 9, so picture 2 starts at level 18. The number kept beside the
  // title counts from 1, while the index captured by the template counts from 0.
  for (int i = 0; i < pictures; ++i) {
    const std::string title(jigsaw_art::Picture(static_cast<std::size_t>(i)).title);
    manager.gameLevels.jigsawLevels.push_back(
        {i + 1, title, engine::Template("Puzzle " + title, [owner, i]() -> std::shared_ptr<engine::SceneObject> {
           // The scale is read here, when the puzzle is built, so it follows the canvas as it is
           // then. The same value goes to the puzzle and to its sprite, which keeps the two in
           // step.
           JigsawPuzzleManager* live = owner.Get();
           if (live == nullptr) return nullptr;
           const float scale = live->pictureScale();
           return BuildPuzzle({i, i * JigsawCycle::kTotalPieces, scale, live->gameLevels.JigsawSprite(i, scale)});
         })});
  }
}

}  // namespace

void Install(Korb::SceneParts& parts) {
  engine::SceneObject& managers = parts.managers;
  auto& manager = managers.AddComponent<JigsawPuzzleManager>();
  auto& screens = managers.AddComponent<JigsawScreenOperations>();
  auto& header = managers.AddComponent<JigsawHeader>();
  // Pictures are drawn for the screen they are shown on, never past one pixel per unit (the
  // 1080 x 1920 reference), so a smaller phone pays for smaller pictures.
  engine::Handle<engine::ui::Canvas> canvas = parts.canvas.GetComponent<engine::ui::Canvas>();
  // Set before any template can run, since building a puzzle calls it. A canvas scale of 1.5 gives
  // 1.0 and one of 0.1 gives 0.25; with no canvas it is 1.0.
  manager.pictureScale = [canvas] {
    const float scale = canvas ? canvas->Scale() : 1.0f;
    return std::clamp(scale, 0.25f, 1.0f);
  };
  AddPictures(manager, PlayablePictures(parts.managers.GetComponent<GameManager>()));

  BuildJigsawScreen(parts, manager, screens);
  BuildJigsawPopups(parts, manager, screens);

  // The header bar names a jigsaw level by its picture.
  if (TopBar* bar = parts.canvas.GetComponentInChildren<TopBar>(true)) {
    header.headerText = bar->headerText;
    // Cleared first, so that a title's position in the bar equals its picture's index in
    // jigsawLevels. This has to come after AddPictures, which fills that list.
    bar->jigsawText.clear();
    for (const JigsawLevels& level : manager.gameLevels.jigsawLevels) bar->jigsawText.push_back(level.LvlTitle);
  }

  engine::Handle<JigsawScreenOperations> opener = &screens;
  AddHomeEntry(parts, {"Jigsaw", Korb::Theme::Icon::Puzzle, "Jigsaw", "A picture under nine pieces", [opener] {
                         if (JigsawScreenOperations* live = opener.Get()) live->OnClickJigsawBtn();
                       }});
}

}  // namespace Korb::Pintara::Jigsaw
