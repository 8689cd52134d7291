#include "app/game_scene.hpp"

#include "ads/simulated_video_panel.hpp"
#include "app/content_dir.hpp"
#include "app/game_feedback.hpp"
#include "app/game_scene_views.hpp"
#include "app/level_complete_popup_builder.hpp"
#include "app/rank_popups_builder.hpp"
#include "app/rank_setup.hpp"
#include "app/settings_popup_view.hpp"
#include "app/shapes_screen.hpp"
#include "core/save_manager.hpp"
#include "engine/core/scene.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/game_event_manager.hpp"
#include "game/game_manager.hpp"
#include "game/pack_catalog.hpp"
#include "game/screens/screen_builders.hpp"
#include "game/total_level_manager.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"

namespace app {
namespace {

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

}  // namespace

void BuildGameScene(engine::Scene& scene) {
  const std::string content = ContentDir();
  std::vector<std::string> problems;
  const Korb::Pintara::PackCatalog catalog = Korb::Pintara::PackCatalog::Load(content, problems);
  for (const std::string& problem : problems) engine::Log::Warning("[Content] {}", problem);

  // The managers of the scene, on one object: the event bus, the save file, the count of levels
  // played and the game flow (which registers with the first two when it is created).
  engine::SceneObject* managers = scene.CreateObject("Managers");
  managers->AddComponent<Korb::Pintara::GameEventManager>();
  managers->AddComponent<Korb::SaveManager>();
  managers->AddComponent<Korb::Pintara::TotalLevelManager>();
  AddSoundAndHaptics(scene, *managers);
  auto& game = managers->AddComponent<GameManager>();
  ConfigurePacks(game, catalog);

  // The screen and popup managers wake once every view has registered with them.
  auto navigation = engine::SceneObject::Make("Navigation");
  auto& screens = navigation->AddComponent<Korb::ScreenManager>();
  auto& popups = navigation->AddComponent<Korb::PopupManager>();
  auto canvas = engine::ui::MakeCanvas("Canvas");
  game.classicCanvas = canvas.get();
  Korb::SceneParts parts{*canvas, *managers, screens, popups, content};

  // In drawing order: the background, the screens, the header bar over them, the popups, the cover.
  canvas->AddChild(Korb::Theme::MakeBackground("Background"));
  Korb::Pintara::BuildMainScreen(parts);
  Korb::Pintara::BuildBundlesScreen(parts);
  Korb::Pintara::BuildLevelListScreen(parts);
  BuildGameScreen(parts);
  BuildShapesScreen(parts);
  Korb::Pintara::BuildTopBar(parts);
  Korb::Pintara::RankManager& ranks = AddRanks(*managers);
  BuildLevelCompletePopup(parts);
  BuildRankUpPopup(parts, ranks);
  BuildRankListPopup(parts, ranks);
  BuildSettingsPopup(parts);
  BuildLoadingCover(parts);
  Korb::Ads::AddSimulatedRewardedAds(*canvas);  // last: its video panel draws above everything

  scene.AddRoot(std::move(canvas));
  scene.AddRoot(std::move(navigation));
}

}  // namespace app
