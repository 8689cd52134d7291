#pragma once
// The real game, headless, played as a player plays it. A session starts the program's scenes over
// a data folder (a fresh one unless given), and then acts only through the screen: it taps objects
// by their path in the scene, drags from cell to cell, presses the back key, sends the app to the
// background and lets game time pass. What it reads back is what a player or support would see: the
// texts and panels shown, the current screen, the save file and the preferences; and what they
// would hear: the sounds play through a headless output on the virtual clock, recorded (from the
// start of each run) once a test asks to hear them.
//
//   e2e::GameSession game;
//   game.Wait(1.1);                                   // a first start goes into level 1 after a second
//   game.SolveLevel();
//   EXPECT_TRUE(game.IsShown("Canvas/LevelCompletePopup"));
//   game.TapWhenReady("Canvas/LevelCompletePopup/Panel/Buttons/Next");
//   game.Restart();                                   // closes the game as a window close does
//
// Paths name objects from a root, as engine::FindObject takes them ("Canvas/GameScreen/Undo").
// Every action lets at least one frame pass so the game sees it. The hands are the robot player's
// (robot::Robot), as autoplay's and the demo's are; the session runs the frames for it. New
// scenarios add their own files beside the others; the session grows only by what a player can do
// or see.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/run_devices.hpp"
#include "board/cell_pos.hpp"
#include "engine/core/engine.hpp"
#include "platform/geometry.hpp"
#include "platform/headless/headless_audio.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/safe_area.hpp"
#include "robot/robot.hpp"
#include "simulated/service_host.hpp"
#include "support/temp_folder.hpp"

namespace Korb::Pintara {
class GameGrid;
}

namespace e2e {

using Korb::Pintara::CellPos;

class GameSession {
 public:
  /// The phone it runs on: its size in pixels, its notch and home bar, and whether its frames are
  /// drawn into pixels (for screenshots; otherwise nothing is drawn, which is faster).
  struct Window {
    platform::SizeI size{1080, 1920};
    platform::SafeAreaInsets safeArea{};
    bool drawn = false;
  };

  /// Starts the game over a fresh data folder, or over `dataFolder` (a restart, or prepared data),
  /// and lets the start-up scenes run until the game scene has loaded.
  explicit GameSession(std::filesystem::path dataFolder = {});
  GameSession(Window window, std::filesystem::path dataFolder = {});
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Time.
  void Frames(int count);
  /// Runs frames until `seconds` of game time have passed.
  void Wait(double seconds);

  // A player's hands.
  /// Presses and releases at the centre of the shown object at `path`; false when nothing is shown there.
  bool Tap(std::string_view path);
  /// Waits, as a player does, until the button at `path` is shown at its full size and answers
  /// taps (robot::Robot::IsReadyToTap), then taps it; false when it is not ready within
  /// `patienceSeconds` of game time.
  bool TapWhenReady(std::string_view path, double patienceSeconds = 5.0);
  /// One finger pressed on the first cell, moved through every cell, lifted on the last; a frame
  /// passes after each event.
  void Drag(const std::vector<CellPos>& cells);
  /// Draws the level on the board along its solution, line by line.
  void SolveLevel();
  /// Draws line `index` of the level on the board along its solution.
  void DrawSolutionLine(std::size_t index);
  /// One finger pressed at `from`, moved to `to` in `steps` frames, held still (so nothing flings)
  /// and lifted: a slow scroll of a list by the distance moved.
  void Swipe(platform::Vec2 from, platform::Vec2 to, int steps = 12);
  /// One finger pressed at the first point of the window (pixels), moved through the others a frame
  /// each, lifted at the last: a freehand stroke.
  void DragThrough(const std::vector<platform::Vec2>& points);
  /// Taps the centre of `object` as it is on the screen; false when it is not shown.
  bool TapAt(const engine::SceneObject& object);
  void PressBack();
  /// The app goes to the background and comes back (the game saves when it goes).
  void Pause();
  void Resume();

  // What the player sees.
  /// The text of the label at `path` (or of the label under it); "" when nothing is shown there.
  [[nodiscard]] std::string Text(std::string_view path) const;
  [[nodiscard]] bool IsShown(std::string_view path) const;
  /// The first shown label under the object at `under` that reads `text` (rows of a list that
  /// share their names are told apart by what they say); null when there is none.
  [[nodiscard]] engine::SceneObject* FindText(std::string_view under, std::string_view text) const;
  /// How opaque the object at `path` is drawn: its canvas groups' alphas multiplied (0 when it is
  /// not shown).
  [[nodiscard]] float Opacity(std::string_view path) const;
  /// The objects shown on each canvas, in drawing order ("GameScreen", "LevelCompletePopup", ...).
  [[nodiscard]] std::vector<std::string> Shown() const;
  /// The screen manager's current screen; none while there are no screens.
  [[nodiscard]] std::optional<std::string> Screen() const;
  /// The id of the level on the board; "" when there is none.
  [[nodiscard]] std::string LevelId() const;
  [[nodiscard]] Korb::Pintara::GameGrid& Board() const;
  /// From now on, and from the start of every later run, records what plays (96 KB a second of
  /// game time, so only tests that listen pay for it).
  void Listen();
  /// What this run played since it started (silent before Listen), 16-bit mono at
  /// HeadlessAudio::kSampleRate.
  [[nodiscard]] const std::vector<std::int16_t>& Heard() const { return devices_->HeadlessOutput()->Recording(); }
  /// The recording sample the current frame's sounds start at.
  [[nodiscard]] std::int64_t NowSample() const;
  /// Where the shown object at `path` is on the screen, in pixels (x, y of its top-left corner);
  /// empty when nothing is shown there.
  [[nodiscard]] std::optional<platform::RectF> ScreenRect(std::string_view path) const;
  [[nodiscard]] static std::optional<platform::RectF> ScreenRect(const engine::SceneObject& object);
  /// Draws the next frame into `file` (a PNG; only with a drawn window); false when it failed.
  bool Screenshot(const std::filesystem::path& file);

  // What the game kept.
  [[nodiscard]] std::filesystem::path SaveFilePath() const { return folder_ / "save.json"; }
  [[nodiscard]] std::string SaveFileText() const;
  /// The save file parsed; null when there is none.
  [[nodiscard]] nlohmann::json SaveFile() const;
  [[nodiscard]] int PrefInt(std::string_view key) const;
  [[nodiscard]] std::string PrefString(std::string_view key) const;

  // Stopping and starting again.
  /// Ends the game in order, as closing the window does: pause, quit and destroy hooks.
  void Quit();
  /// Quit(), then the game starts again over the same data folder.
  void Restart();
  [[nodiscard]] bool Running() const { return engine_ != nullptr; }

  [[nodiscard]] const std::filesystem::path& DataFolder() const { return folder_; }
  [[nodiscard]] engine::Engine& Engine() const { return *engine_; }
  /// The run's outside services, as the program makes them; a test may Replace one with its own.
  [[nodiscard]] simulated::ServiceHost& Services() const { return *services_; }
  [[nodiscard]] platform::HeadlessBackend& Backend() const { return *backend_; }

 private:
  void Start();
  /// Runs frames until the robot has done `action`; whether it could.
  bool Do(const robot::Action& action) { return robot_->Finish(action); }

  Window window_;
  std::unique_ptr<testing_support::TempFolder> ownFolder_;
  std::filesystem::path folder_;
  std::unique_ptr<platform::HeadlessBackend> backend_;
  bool listening_ = false;
  std::unique_ptr<app::RunDevices> devices_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<simulated::ServiceHost> services_;  // made after the engine, let go before it
  std::unique_ptr<robot::Robot> robot_;
};

}  // namespace e2e
