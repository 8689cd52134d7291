/*
 * Puts the classic game together in one pass: it loads the pack catalogue, adds the managers,
 * hands the packs to the game flow, then builds the screens, the popups and the cover. The order
 * of the calls matters, as later steps use what earlier ones made and later views can lie over
 * earlier ones. Content problems are logged and do not stop the start.
 */
#include "game/game_feature.hpp"

#include <string>
#include <vector>

#include "core/save/save_manager.hpp"
#include "core/sound/feedback_install.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/calendar/login_calendar_popup_view.hpp"
#include "game/calendar/login_calendar_service.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/total_level_manager.hpp"
#include "game/packs/pack_catalog.hpp"
#include "game/popups/fill_cell_popup_view.hpp"
#include "game/popups/level_complete_popup_view.hpp"
#include "game/popups/not_enough_hints_popup_view.hpp"
#include "game/rank/rank_popup_views.hpp"
#include "game/rank/rank_setup.hpp"
#include "game/screens/home_entries.hpp"
#include "game/screens/screen_builders.hpp"
#include "game/settings/settings_popup_view.hpp"
#include "game/shapes/shapes_screen.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/ui_ids.hpp"

namespace Korb::Pintara {
namespace {

// The catalogue is local to Install() and gone when that returns; copying the shared pointers
// keeps the packs alive in the game manager. The packsById index is not passed on.
void ConfigurePacks(GameManager& game, const PackCatalog& catalog) {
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

void Install(Korb::SceneParts& parts) {
  std::vector<std::string> problems;
  const PackCatalog catalog = PackCatalog::Load(parts.contentDir, problems);
  for (const std::string& problem : problems) engine::Log::Warning("[Content] {}", problem);

  // The managers, in the order they wake: the event bus and the save file first, since the game
  // flow (and later features) register with both when they are created.
  engine::SceneObject& managers = parts.managers;
  managers.AddComponent<GameEventManager>();
  managers.AddComponent<Korb::SaveManager>();
  managers.AddComponent<TotalLevelManager>();
  Korb::AddSoundAndHaptics(parts.scene, managers);
  managers.AddComponent<LoginCalendarService>();
  // The packs and the canvas are set only after AddComponent() returns, so code that runs while
  // the manager is being created cannot count on them.
  auto& game = managers.AddComponent<GameManager>();
  ConfigurePacks(game, catalog);
  game.classicCanvas = &parts.canvas;

  BuildMainScreen(parts);
  BuildBundlesScreen(parts);
  BuildLevelListScreen(parts);
  BuildGameScreen(parts);
  BuildShapesScreen(parts);
  BuildTopBar(parts);
  // The ranks must exist before the rank-up and rank-list popups below, which are both built with
  // this reference.
  RankManager& ranks = AddRanks(managers);
  BuildLevelCompletePopup(parts);
  BuildRankUpPopup(parts, ranks);
  BuildRankListPopup(parts, ranks);
  Korb::Mosskey::BuildSettingsPopup(parts);
  BuildFillCellPopup(parts);
  BuildNotEnoughHintsPopup(parts);
  BuildLoginCalendarPopup(parts);  // over the hints popup, which opens it
  // The entry holds no pointer to the popup: it asks PopupOpeners for it by id when it is used.
  AddHomeEntry(parts, {"DailyReward", Korb::Theme::Icon::Calendar, "Daily Reward", "Hints for every day you play",
                       [] { Korb::PopupOpeners::Get().ShowPopup(Korb::PopupIds::kLoginCalendar); }});
  // Built after all the other views, so that it can lie over them.
  BuildLoadingCover(parts);
}

}  // namespace Korb::Pintara
