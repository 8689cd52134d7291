#include "app/game_scene.hpp"

#include "app/content_dir.hpp"
#include "app/game_feedback.hpp"
#include "app/game_scene_views.hpp"
#include "app/level_complete_popup_builder.hpp"
#include "app/level_title.hpp"
#include "app/rank_popups_builder.hpp"
#include "app/rank_setup.hpp"
#include "app/stand_in_home.hpp"
#include "board/game_grid.hpp"
#include "core/save_manager.hpp"
#include "engine/core/scene.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/game_event_manager.hpp"
#include "game/game_manager.hpp"
#include "game/pack_catalog.hpp"
#include "game/total_level_manager.hpp"
#include "ui/popups/popup_manager.hpp"

namespace app {
namespace {

using Korb::Pintara::GameGrid;
using Korb::Pintara::GameManager;

void ConfigurePacks(GameManager& game, const Korb::Pintara::PackCatalog& catalog) {
  game.bundleInfos = catalog.bundleInfos;
  game.packInfosMain = catalog.packInfosMain;
  game.packInfosJigsawLvls = catalog.packInfosJigsawLvls;
  game.packInfosTesting = catalog.packInfosTesting;
  game.tutorialPackInfo = catalog.tutorialPackInfo;
  game.packInfosDailyPuzzles = catalog.packInfosDailyPuzzles;
  game.packInfosWeeklyPuzzles = catalog.packInfosWeeklyPuzzles;
  game.packInfosTimeTrial = catalog.packInfosTimeTrial;
}

// Each control calls its target through a handle, so a press after the target is gone does nothing.
template <typename T, typename Call>
void OnClick(engine::ui::Button* button, T* target, Call call) {
  engine::Handle<T> handle = target;
  button->onClick.AddListener([handle, call] {
    if (T* live = handle.Get()) call(*live);
  });
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
  const std::string content = ContentDir();
  std::vector<std::string> problems;
  const Korb::Pintara::PackCatalog catalog = Korb::Pintara::PackCatalog::Load(content, problems);
  for (const std::string& problem : problems) engine::Log::Warning("[Content] {}", problem);

  auto canvas = engine::ui::MakeCanvas("Canvas");
  const GameScreenView screen = BuildGameScreen(*canvas, content);
  engine::SceneObject* cover = BuildLoadingCover(*canvas);

  // The managers of the scene, on one object: the event bus, the save file, the count of levels
  // played and the game flow (which registers with the first two when it is created).
  engine::SceneObject* managers = scene.CreateObject("Managers");
  managers->AddComponent<Korb::Pintara::GameEventManager>();
  managers->AddComponent<Korb::SaveManager>();
  managers->AddComponent<Korb::Pintara::TotalLevelManager>();
  AddSoundAndHaptics(scene, *managers);
  auto& game = managers->AddComponent<GameManager>();
  ConfigurePacks(game, catalog);
  game.gameGrid = screen.grid;
  game.hintAmountText = screen.hints;
  game.lastLevelButton = screen.previous;
  game.fakeLoading = cover;
  game.classicCanvas = canvas.get();

  auto& title = managers->AddComponent<LevelTitle>();
  title.label = screen.title;
  auto& popups = managers->AddComponent<Korb::PopupManager>();
  Korb::Pintara::RankManager& ranks = AddRanks(*managers);
  BuildLevelCompletePopup(*canvas, popups);
  BuildRankUpPopup(*canvas, popups, ranks);
  BuildRankListPopup(*canvas, popups, ranks);
  managers->AddComponent<StandInHome>();

  OnClick(screen.previous, &game, [](GameManager& g) { g.LastLevel(); });
  OnClick(screen.undo, screen.grid, [](GameGrid& g) { g.UndoLastMove(); });
  OnClick(screen.reset, screen.grid, [](GameGrid& g) { g.ResetBoard(); });

  scene.AddRoot(std::move(canvas));
}

}  // namespace app
