// The web page's status of the game, on the real game scene run headless: a solve drawn through the
// cell centres the status itself reports, the back key, the pause, and a level change.

#include "app/web/game_status.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/scenes.hpp"
#include "core/settings/constant_s.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/prefs/preferences.hpp"
#include "game/popups/level_complete_popup.hpp"
#include "platform/headless/headless_backend.hpp"
#include "support/temp_folder.hpp"

namespace {

using Type = platform::InputEvent::Type;

class GameStatusTest : public ::testing::Test {
 protected:
  GameStatusTest() {
    engine::DataFolder::SetPath(data_.Path());
    Constant_s::SetNewGameFlow(true);  // as the remote configuration delivers it (no services run here)
    app::RegisterScenes(engine_->Scenes());
    engine_->Scenes().LoadScene(0);
    status_ = std::make_unique<app::GameStatus>(*engine_);
    Frames(90);  // a first start goes into level 1 a second after the start, the board swiping in
  }
  ~GameStatusTest() override {
    status_.reset();
    engine_.reset();
    engine::Preferences::Close();
    engine::DataFolder::SetPath({});
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->RunFrame();
  }
  [[nodiscard]] nlohmann::json Status() const { return nlohmann::json::parse(status_->Json()); }

  // A finger along cells given as r0, c0, r1, c1, ..., at the centres the status reports.
  void Draw(const nlohmann::json& status, const std::vector<int>& coords) {
    const int cols = status["cols"];
    for (std::size_t k = 0; k + 1 < coords.size(); k += 2) {
      const nlohmann::json& centre = status["cells"][coords[k] * cols + coords[k + 1]];
      backend_->InjectPointer(k == 0 ? Type::PointerDown : Type::PointerMove, centre[0], centre[1], 1);
      Frames(1);
    }
    const nlohmann::json& last = status["cells"][coords[coords.size() - 2] * cols + coords.back()];
    backend_->InjectPointer(Type::PointerUp, last[0], last[1], 1);
    Frames(1);
  }

  testing_support::TempFolder data_{"lumora-status"};
  std::unique_ptr<platform::HeadlessBackend> backend_ = platform::HeadlessBackend::WithNullRenderer({1080, 1920});
  std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(*backend_);
  std::unique_ptr<app::GameStatus> status_;
};

// Level 1 of the main pack and its solution, one line at a time (content/levels/main.levels).
const std::vector<std::vector<int>> kLevelOneSolution = {{0, 0, 0, 1, 0, 2, 1, 2, 2, 2, 3, 2, 3, 1},
                                                         {0, 4, 0, 3, 1, 3, 2, 3},
                                                         {1, 0, 1, 1, 2, 1},
                                                         {1, 4, 2, 4, 3, 4, 4, 4},
                                                         {2, 0, 3, 0, 4, 0, 4, 1, 4, 2, 4, 3, 3, 3}};

TEST_F(GameStatusTest, FollowsTheBoardFromTheFirstMoveToTheLevelCompletePopup) {
  const nlohmann::json start = Status();
  EXPECT_EQ(start["scene"], "game");
  EXPECT_EQ(start["level"], "main_0001");
  EXPECT_EQ(start["screen"], "GameScreen");
  EXPECT_EQ(start["moves"], 0);
  EXPECT_EQ(start["solved"], false);
  ASSERT_EQ(start["cells"].size(), 25u);
  // Row-major: the next cell along a row is to the right, the next row below.
  EXPECT_GT(start["cells"][1][0].get<double>(), start["cells"][0][0].get<double>());
  EXPECT_GT(start["cells"][5][1].get<double>(), start["cells"][0][1].get<double>());

  for (std::size_t line = 0; line + 1 < kLevelOneSolution.size(); ++line) Draw(start, kLevelOneSolution[line]);
  const nlohmann::json almost = Status();
  EXPECT_EQ(almost["moves"], 4);
  EXPECT_EQ(almost["lines"], "4/5");
  EXPECT_EQ(almost["solved"], false);

  Draw(start, kLevelOneSolution.back());
  Frames(30);  // the board reports a solve a moment after the last lift
  const nlohmann::json solved = Status();
  EXPECT_EQ(solved["solved"], true);
  EXPECT_EQ(solved["screen"], "LevelCompletePopup");
  EXPECT_EQ(solved["fill"], "100%");
  EXPECT_EQ(solved["moves"], 5);
  EXPECT_EQ(solved["completed"], true);
  EXPECT_EQ(solved["star"], true);

  // The next level is not solved, though the bus reported a solve a moment ago.
  engine::FindObjectOfType<Korb::Pintara::LevelCompletePopup>()->HideWithAction("next_level");
  Frames(30);  // the popup fades out
  const nlohmann::json next = Status();
  EXPECT_NE(next["level"], "main_0001");
  EXPECT_EQ(next["solved"], false);
  EXPECT_EQ(next["completed"], false);
  EXPECT_EQ(next["screen"], "GameScreen");
}

TEST_F(GameStatusTest, CountsTheBackKeyAndShowsThePause) {
  backend_->InjectKey(platform::KeyCode::Back);
  Frames(1);
  backend_->InjectKey(platform::KeyCode::Enter);
  Frames(1);
  EXPECT_EQ(Status()["backPresses"], 1);

  EXPECT_EQ(Status()["save"], nlohmann::json::parse(R"({"loaded":false,"writes":0,"failedWrites":0,"error":null})"));
  backend_->Inject(platform::InputEvent{.type = Type::Pause});
  Frames(1);
  EXPECT_EQ(Status()["paused"], true);
  EXPECT_EQ(Status()["save"]["writes"], 1);  // the pause saved
  backend_->Inject(platform::InputEvent{.type = Type::Resume});
  Frames(1);
  EXPECT_EQ(Status()["paused"], false);
}

}  // namespace
