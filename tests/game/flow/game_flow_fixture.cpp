/*
 * Sets up a playable scene around the game manager and records what the game asks of its services.
 * Build makes the board and the managers first and adds the game manager last, once the test has
 * configured it; Complete then drives it through the event bus. Rebuild destroys that scene before
 * making the next, so state passes between the two through what was stored, not through live
 * objects. The raw game and grid pointers belong to the current scene and change with each
 * rebuild.
 */
#include "game/flow/game_flow_fixture.hpp"

#include <fmt/format.h>

#include "board/board_builder.hpp"
#include "core/save/save_manager.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/flow/game_event_manager.hpp"
#include "game/flow/total_level_manager.hpp"
#include "support/full_disk.hpp"

namespace game_testing {

RecordingServices::RecordingServices() {
  // The daily and weekly registrations are left out here, so a test starts without those puzzles
  // until it calls ProvideDay or ProvideWeek.
  popups_.Provide(*this);
  screens_.Provide(*this);
  ads_.Provide(*this);
  analytics_.Provide(*this);
  streaks_.Provide(*this);
  timeTrial_.Provide(*this);
  casual_.Provide(*this);
}

void RecordingServices::ShowPopup(std::string_view popupId, const Korb::EventPayload& inData,
                                  Korb::PopupClosed onClosed) {
  // The closing callback is stored, not called: the popup counts as open until the test invokes
  // onClosed itself.
  popups.push_back({std::string(popupId), inData, std::move(onClosed)});
}

void RecordingServices::LevelStatus_New(Korb::Pintara::LevelState state, int levelNumber, std::string_view modeName) {
  // Every state other than LEVEL_STARTED is recorded as "end".
  analytics.push_back(fmt::format("{} {} {}", state == Korb::Pintara::LevelState::LEVEL_STARTED ? "start" : "end",
                                  levelNumber, modeName));
}

void RecordingServices::ProvideDay(int day) {
  // The day is set before the service is provided, so currentIndex() already answers with it when
  // the game first asks.
  dayNumber = day;
  daily_.Provide(*this);
}

void RecordingServices::ProvideWeek(int week) {
  weekIndex = week;
  weekly_.Provide(*this);
}

std::vector<std::string> RecordingServices::PopupIds() const {
  std::vector<std::string> ids;
  for (const ShownPopup& popup : popups) ids.push_back(popup.id);
  return ids;
}

GameFlowTest::GameFlowTest() { engine::DataFolder::SetPath(data_.Path()); }

GameFlowTest::~GameFlowTest() {
  // The scene goes first because the save manager writes as it ends, and that write needs the
  // test's data folder still in place.
  Teardown();
  engine::Preferences::Close();
  engine::DataFolder::SetPath({});
}

void GameFlowTest::Teardown() {
  game = nullptr;
  grid = nullptr;
  engine_.reset();
}

std::shared_ptr<PackInfo> GameFlowTest::MakePack(const std::string& packId, int levels) {
  auto pack = std::make_shared<PackInfo>();
  pack->packId = packId;
  pack->packName = packId;
  // Five rows of two cells, a line along each row.
  const std::string body = R"({"rows":5,"cols":2,"cells":[[0,0],[0,0],[0,0],[0,0],[0,0]],)"
                           R"("line_coords":[[0,0,0,1],[1,0,1,1],[2,0,2,1],[3,0,3,1],[4,0,4,1]]})";
  for (int i = 1; i <= levels; ++i) {
    // The first line of a level file is its id and the JSON follows. Ids count from 1 while the
    // list counts from 0, so levelFiles[0] of "main" holds "main_1".
    pack->levelFiles.push_back(std::make_shared<const std::string>(fmt::format("{}_{}\n{}", packId, i, body)));
  }
  return pack;
}

void GameFlowTest::Build(const std::function<void(GameManager&)>& configure) {
  // An engine is made only after a teardown; the first Build uses the one the base fixture already
  // has.
  if (!engine_) engine_ = std::make_unique<engine::Engine>(*backend_);
  engine::Scene& scene = ActiveScene();
  auto canvas = engine::ui::MakeCanvas("Canvas");
  engine::SceneObject* board = canvas->AddChild(Korb::Pintara::MakeBoard({}));
  grid = Korb::Pintara::BoardGrid(*board);
  engine::SceneObject* managers = scene.CreateObject("Managers");
  scene.AddRoot(std::move(canvas));
  managers->AddComponent<Korb::Pintara::GameEventManager>();
  managers->AddComponent<Korb::SaveManager>();
  managers->AddComponent<Korb::Pintara::TotalLevelManager>();
  // The game manager is made unborn so that its configuration is in place when it is created.
  auto holder = engine::SceneObject::Make("Game");
  game = &holder->AddComponent<GameManager>();
  game->packInfosMain = MakePack("main", 30);
  game->gameGrid = grid;
  // The defaults are set first, so configure can replace the pack or the grid as well as add to
  // them.
  if (configure) configure(*game);
  scene.AddRoot(std::move(holder));
  RunFrames(1);
}

void GameFlowTest::Rebuild(const std::function<void(GameManager&)>& configure) {
  Teardown();
  // The configuration of the earlier Build is not remembered: a test that needs it again must pass
  // it again.
  Build(configure);
}

void GameFlowTest::Complete(int moves) {
  // The payload has to stay an int, since the bus refuses a long for this event.
  Korb::Pintara::GameEventManager::Instance()->SendEvent(Korb::Pintara::GameEventManager::EventId_ActiveLevelCompleted,
                                                         {moves});
}

std::string GameFlowTest::SaveFileText() const { return testing_support::ReadFileBytes(data_.Path() / "save.json"); }

}  // namespace game_testing
