#include "app/program.hpp"

#include <cstdio>
#include <memory>

#include "app/autoplay.hpp"
#include "app/command_line.hpp"
#include "app/content_dir.hpp"
#include "app/headless_demo.hpp"
#include "app/run_devices.hpp"
#include "app/scenes.hpp"
#include "app/virtual_wall_clock.hpp"
#include "device/device_feature.hpp"
#include "engine/clock/clock.hpp"
#include "engine/clock/date_time.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/data_folder.hpp"
#include "engine/data/data_folder_lock.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/quit_signals.hpp"
#include "platform/sdl/has_display.hpp"
#include "platform/sdl/sdl_backend.hpp"

namespace app {
namespace {

constexpr platform::Rgba kClearColor{0.05f, 0.06f, 0.09f, 1.0f};

void TakeScreenshotAt(engine::Engine& engine, std::uint64_t frame, const std::string& path, bool& written) {
  engine.AddFrameDrawnListener([&engine, frame, path, &written](platform::Renderer& renderer) {
    if (engine.GetTime().frameCount != frame) return;
    std::string error;
    written = renderer.SaveScreenshot(path, error);
    if (written) {
      engine::Log::Info("[lumora] Screenshot of frame {} written to {}", frame, path);
    } else {
      engine::Log::Error("[lumora] No screenshot: {}", error);
    }
  });
}

}  // namespace

int RunProgram(const std::vector<std::string>& args) {
  const ParseResult parsed = ParseCommandLine(args);
  if (!parsed.options) {
    std::fprintf(stderr, "lumora: %s\nTry 'lumora --help'.\n", parsed.error.c_str());
    return 2;
  }
  const CommandLine& options = *parsed.options;
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  std::optional<engine::DateTime> clockStart;
  if (options.clock) {
    clockStart = engine::DateTime::TryParse(*options.clock);
    if (!clockStart) {
      std::fprintf(stderr, "lumora: --clock needs a date and time such as 2027-01-04T09:30:00, not '%s'\n",
                   options.clock->c_str());
      return 2;
    }
  }

  // First, before anything that may block (a data file that is a named pipe, a window that does not
  // come up): from here on the first SIGINT or SIGTERM ends the program within a second.
  platform::InstallQuitSignalHandlers();

  if (options.dataDir) engine::DataFolder::SetPath(*options.dataDir);
  device::ShowFrameRate(options.showFps);
  if (options.screenshot) {
    if (const auto own = OwnDataFileAt(*options.screenshot, engine::DataFolder::Path())) {
      std::fprintf(stderr, "lumora: --screenshot %s is %s; choose another file\n", options.screenshot->c_str(),
                   own->c_str());
      return 2;
    }
  }
  if (options.audioOut) {
    if (const auto own = OwnDataFileAt(*options.audioOut, engine::DataFolder::Path())) {
      std::fprintf(stderr, "lumora: --audio-out %s is %s; choose another file\n", options.audioOut->c_str(),
                   own->c_str());
      return 2;
    }
  }

  // The terminal gets warnings and errors; the log file in the data folder gets every line.
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  std::string folderError;
  engine::DataFolderLock folderLock;  // held to the end of the run
  if (engine::DataFolder::Ensure(&folderError)) {
    // Before the log: a second copy must not even rotate the first one's log away.
    std::string lockError;
    const auto lock = folderLock.Take(engine::DataFolder::Path(), lockError);
    if (lock == engine::DataFolderLock::Result::HeldElsewhere) {
      std::fprintf(stderr,
                   "lumora: another copy of the game is using the data folder %s; close it, or give this one a "
                   "folder of its own with --data-dir\n",
                   engine::DataFolder::Path().c_str());
      return 2;
    }
    if (lock == engine::DataFolderLock::Result::Unavailable) {
      engine::Log::Warning("[lumora] {}; a second copy of the game on this folder would not be noticed", lockError);
    }
    engine::Log::OpenFile(engine::DataFolder::File(kLogFileName));
  } else {
    // The game still runs; what it would store lives only as long as this run.
    engine::Log::Warning("[lumora] {}", folderError);
  }
  if (clockStart) {
    engine::Clock::StartAt(*clockStart);
    engine::Log::Info("[lumora] The clock starts at {}", engine::Clock::Now().ToString());
  }

  std::unique_ptr<platform::Backend> backend;
  platform::HeadlessBackend* headless = nullptr;
  if (options.headless) {
    auto software = platform::HeadlessBackend::WithSoftwareRenderer({options.width, options.height});
    headless = software.get();
    backend = std::move(software);
    // --safe-area, and the links the game would open, kept beside its other files.
    if (options.safeArea) headless->SetSafeArea(*options.safeArea);
    headless->RecordLinksIn(engine::DataFolder::File(kOpenedLinksFileName));
  } else {
    if (!platform::HasDisplay()) {
      std::fputs("lumora: no display found (DISPLAY and WAYLAND_DISPLAY are unset); use --headless\n", stderr);
      return 1;
    }
    std::string error;
    platform::SdlBackendOptions windowOptions;
    windowOptions.windowSize = {options.width, options.height};
    if (options.safeArea) windowOptions.safeArea = *options.safeArea;  // --safe-area
    // The engine's first frame is the bare backdrop too; shown now, it is on the screen before the
    // preferences, the packs and the sounds are loaded.
    windowOptions.openingColor = kClearColor;
    backend = platform::SdlBackend::Create(windowOptions, error);
    if (!backend) {
      std::fprintf(stderr, "lumora: could not open the window: %s\n", error.c_str());
      return 1;
    }
  }

  // Sound, for as long as the engine runs: headless on the virtual clock (recorded for --audio-out),
  // in a window through the window backend's mixer; and the share sheet and vibration the service
  // host installs.
  std::unique_ptr<RunDevices> devices = headless != nullptr
                                            ? RunDevices::ForHeadless(*headless, options.audioOut.has_value())
                                            : RunDevices::ForWindow(static_cast<platform::SdlBackend&>(*backend));

  bool screenshotWritten = false;
  std::shared_ptr<const HeadlessDemoResult> demo;
  std::shared_ptr<const AutoplayResult> autoplay;
  {
    engine::Engine engine(*backend);
    engine.SetClearColor(kClearColor);
    const auto services = simulated::ServiceHost::ForDataFolder(engine, ContentDir(), devices->TakeForServices(),
                                                                options.serviceOverrides);
    // Headless frames come as fast as the machine goes: the game's clock keeps pace with them.
    if (headless != nullptr) VirtualWallClock::Install();
    RegisterScenes(engine.Scenes());
    engine.Scenes().LoadScene(0);
    if (options.screenshot) TakeScreenshotAt(engine, *options.frames, *options.screenshot, screenshotWritten);
    if (headless != nullptr && options.demo) demo = InstallHeadlessDemo(engine, *headless);
    if (headless != nullptr && options.autoplay)
      autoplay = InstallAutoplay(engine, *headless, *options.autoplay, stdout, options.autoplayMode);
    engine.Run(options.frames.value_or(0));
    if (headless != nullptr && !autoplay) {
      std::printf("lumora: ran %llu frames (%.1f s of game time) on the %s backend\n",
                  static_cast<unsigned long long>(engine.GetTime().frameCount), engine.GetTime().time,
                  backend->Name().c_str());
    }
  }
  // What the run sounded like, from its first frame to its last.
  bool audioWritten = true;
  if (options.audioOut) {
    std::string error;
    audioWritten = devices->WriteRecording(*options.audioOut, error);
    if (audioWritten) {
      std::printf("lumora: wrote the sound of the run to %s\n", options.audioOut->c_str());
    } else {
      engine::Log::Error("[lumora] No sound file: {}", error);
    }
  }
  devices.reset();
  engine::Preferences::Close();
  engine::Log::CloseFile();
  if (options.audioOut && !audioWritten) return 1;
  if (options.screenshot && !screenshotWritten) return 1;
  if (demo && demo->failed) return 1;
  if (autoplay && !autoplay->Succeeded()) {
    if (autoplay->failure.empty()) {
      std::fprintf(stderr, "lumora: autoplay solved %d of %d levels before the run ended\n", autoplay->solved,
                   autoplay->wanted);
    }
    return 1;
  }
  return 0;
}

}  // namespace app
