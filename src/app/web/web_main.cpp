// The page's program (the web build only): the game on the browser backend. It sets up what
// RunProgram does for the desktop, except that the browser owns the loop: main hands the frames to
// the page's animation frames and returns, and the game lives as long as the page.

#include <cstdlib>
#include <memory>
#include <string>

#include "app/content_dir.hpp"
#include "app/scenes.hpp"
#include "app/web/game_status.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "platform/sdl/clipboard_share.hpp"
#include "platform/web/web_backend.hpp"
#include "simulated/service_host.hpp"

namespace {

constexpr platform::Rgba kClearColor{0.05f, 0.06f, 0.09f, 1.0f};

// Where the build preloads the shipped content (cmake/Web.cmake).
constexpr const char* kContentFolder = "/content";

// Made once and kept for the life of the page: the browser calls the frames after main returns.
struct WebGame {
  std::unique_ptr<platform::WebBackend> backend;
  engine::AudioDevice::Installation audio;  // the game's sounds play through the backend's mixer
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<simulated::ServiceHost> services;
  std::unique_ptr<app::GameStatus> status;

  void Frame(bool mustRun) {
    if (mustRun) {
      engine->RunFrame();
    } else if (!engine->RunFrameIfDue()) {
      return;  // nothing due: the page sleeps to its next animation frame
    }
    if (!engine->QuitRequested()) return;
    // The page is closing: the quit hooks save, then nothing runs again.
    engine->Shutdown();
    services.reset();
    engine::Preferences::Close();
    engine::Log::CloseFile();
    backend->StopFrames();
  }
};

}  // namespace

int main() {
  // app::ContentDir() reads it; the page has one thread and nothing else runs yet.
  ::setenv("LUMORA_CONTENT", kContentFolder, 0);  // NOLINT(concurrency-mt-unsafe)
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  engine::DataFolder::SetPath(platform::WebBackend::kDataFolder);
  std::string folderError;
  if (engine::DataFolder::Ensure(&folderError)) {
    engine::Log::OpenFile(engine::DataFolder::File("lumora.log"));
  } else {
    engine::Log::Warning("[lumora] {}", folderError);
  }

  static WebGame game;
  std::string error;
  game.backend = platform::WebBackend::Create(error);
  if (!game.backend) {
    engine::Log::Error("[lumora] The game cannot start in this browser: {}", error);
    platform::WebBackend::ShowProblem("The game cannot start in this browser: " + error);
    return 1;
  }
  game.audio = engine::AudioDevice::Attach(game.backend->Audio());
  game.engine = std::make_unique<engine::Engine>(*game.backend);
  game.engine->SetClearColor(kClearColor);
  // The page shares through the clipboard; it offers the game no vibration.
  simulated::PlatformDevices devices;
  devices.share = std::make_unique<platform::ClipboardShare>();
  game.services = simulated::ServiceHost::ForDataFolder(*game.engine, app::ContentDir(), std::move(devices));
  app::RegisterScenes(game.engine->Scenes());
  game.engine->Scenes().LoadScene(0);
  game.status = std::make_unique<app::GameStatus>(*game.engine);
  game.backend->SetStatusSource([] { return game.status->Json(); });
  game.backend->RunFrames([](bool mustRun) { game.Frame(mustRun); });
  return 0;
}
