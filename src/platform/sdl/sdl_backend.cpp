#include "platform/sdl/sdl_backend.hpp"

#include <SDL.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "base/log/log.hpp"
#include "platform/headless/quit_signals.hpp"
#include "platform/render/sdl_renderer.hpp"
#include "platform/sdl/rect_presenter.hpp"
#include "platform/sdl/sdl_event_translator.hpp"

namespace platform {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

double SecondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// To the microsecond, not SDL_Delay's whole milliseconds: the pacer's spin covers only what a sleep
// oversleeps, so a finer sleep spins less.
void SleepSeconds(double seconds) {
  if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

SDL_Renderer* CreateSdlRenderer(SDL_Window* window, std::string& error) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer != nullptr) return renderer;
  const std::string accelerated = SDL_GetError();
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer != nullptr) {
    base::Log::Info("no accelerated renderer ({}); drawing in software", accelerated);
    return renderer;
  }
  error = fmt::format("cannot create a renderer (accelerated: {}; software: {})", accelerated, SDL_GetError());
  return nullptr;
}

// The event Wake pushes: it only ends a wait, and PollEvents drops it. SDL hands out user event
// types for the whole process, so one does for every backend.
Uint32 WakeEventType() {
  static const Uint32 type = [] {
    const Uint32 registered = SDL_RegisterEvents(1);
    return registered != static_cast<Uint32>(-1) ? registered : static_cast<Uint32>(SDL_USEREVENT);
  }();
  return type;
}

// scripts/idle-cost.sh times the first frame on the screen against the bare window's: with
// LUMORA_FIRST_FRAME_REPORT set, the moment the first frame went up is written to stderr in
// nanoseconds of the system clock, the clock the script read just before it started the program.
void ReportFirstFrame() {
  if (std::getenv("LUMORA_FIRST_FRAME_REPORT") == nullptr) return;  // NOLINT(concurrency-mt-unsafe): main thread
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::fprintf(stderr, "first frame on screen %lld\n",
               static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

// The game's backdrop, on the screen as soon as there is a renderer: the engine's first frame only
// comes once the scenes are loaded, and the backend's own set-up (fonts, image support) waits too.
void PresentOpening(SDL_Renderer* renderer, Rgba color) {
  const auto byte = [](float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
  };
  SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  ReportFirstFrame();
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options, std::string& error) {
  if (options.windowSize.width <= 0 || options.windowSize.height <= 0) {
    error = fmt::format("the window cannot be {}x{}", options.windowSize.width, options.windowSize.height);
    return nullptr;
  }
  // The frame cap is ours; a renderer that waits for vsync would halve the rate on a slow frame.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // SDL's handlers would turn the signals into SDL_QUIT but know no deadline, and would take the
  // second signal too; the program's own handlers (InstallQuitSignalHandlers) stay in charge.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    error = fmt::format("cannot start SDL video: {}", SDL_GetError());
    return nullptr;
  }
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowSize.width,
                       options.windowSize.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    error = fmt::format("cannot open a window: {}", SDL_GetError());
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  SDL_Renderer* renderer = CreateSdlRenderer(window, error);
  if (renderer == nullptr) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  if (options.openingColor) PresentOpening(renderer, *options.openingColor);
  WakeEventType();  // registered here, on the main thread, not first by a waking one
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const std::string name = fmt::format("sdl/{}", info.name != nullptr ? info.name : "unknown");
  auto backend = std::unique_ptr<SdlBackend>(new SdlBackend(window, renderer, name, options.safeArea));
  // The engine's first frame still draws and presents all of itself (redrawNeeded_ stays set).
  if (options.openingColor) backend->framesPresented_ = 1;
  return backend;
}

SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer, std::string name, SafeAreaInsets safeArea)
    : window_(window),
      sdlRenderer_(renderer),
      name_(std::move(name)),
      renderer_(std::make_unique<SdlRenderer>(renderer)),
      translator_(std::make_unique<SdlEventTranslator>(window, renderer)),
      pacer_(FramePacer::Clock{SecondsNow, SleepSeconds}),
      startCounter_(SDL_GetPerformanceCounter()),
      safeArea_(safeArea) {
  // Presented a rectangle at a time, the back buffer keeps each frame, and only what changed is drawn.
  rectPresenter_ = RectPresenter::Create(window_, sdlRenderer_);
  renderer_->SetKeepsOutput(rectPresenter_ != nullptr);
  SizeI windowSize;
  SDL_GetWindowSize(window_, &windowSize.width, &windowSize.height);
  const SizeI output = renderer_->OutputSize();
  base::Log::Info("window {}x{} ({}x{} pixels) drawn by {}", windowSize.width, windowSize.height, output.width,
                  output.height, name_);
}

SdlBackend::~SdlBackend() {
  audio_.reset();     // the mixer's device closes before SDL stops
  renderer_.reset();  // its textures go before the SDL renderer that made them
  translator_.reset();
  SDL_DestroyRenderer(sdlRenderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(kSubsystems);
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
  if (!quitSignalDelivered_ && QuitSignalReceived()) {
    quitSignalDelivered_ = true;
    InputEvent quit;
    quit.type = InputEvent::Type::Quit;
    out.push_back(quit);
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    // After any of these the window may not show the last frame any more (or it shows nothing yet).
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
        event.type == SDL_RENDER_DEVICE_RESET) {
      redrawNeeded_ = true;
    }
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      renderer_->ForgetShownPixels();
    }
    if (event.type == WakeEventType()) continue;
    translator_->Translate(event, out);
  }
}

void SdlBackend::Wake() {
  SDL_Event event{};
  event.type = WakeEventType();
  // Thread-safe in SDL, and it ends SDL_WaitEventTimeout in the main thread. A full queue ends
  // the wait too, so a failed push loses nothing.
  SDL_PushEvent(&event);
}

bool SdlBackend::HasEventWaiting() {
  if (!quitSignalDelivered_ && QuitSignalReceived()) return true;
  SDL_PumpEvents();
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

Renderer& SdlBackend::GetRenderer() { return *renderer_; }

double SdlBackend::RealSeconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlBackend::OpenUrl(const std::string& url, std::string& error) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  error = fmt::format("the system could not open the link: {}", SDL_GetError());
  return false;
}

void SdlBackend::EndFrame(int targetFrameRate) {
  const bool shown = renderer_->SubmitFrame(redrawNeeded_);
  if (shown) {
    if (rectPresenter_ != nullptr) {
      // A window event may have spoilt any of the window's picture: then all of it is shown again.
      const SizeI output = renderer_->OutputSize();
      const std::vector<RectI> whole{RectI{0, 0, output.width, output.height}};
      rectPresenter_->Present(redrawNeeded_ ? whole : renderer_->ChangedLastFrame(), output);
    } else {
      SDL_RenderPresent(sdlRenderer_);
    }
    redrawNeeded_ = false;
    if (++framesPresented_ == 1) ReportFirstFrame();
  }
  if (openAudio_) {
    // Once, right after the first frame went up: the window shows before the device is asked.
    openAudio_ = false;
    std::string error;
    if (audio_->Open(SdlAudioOptions{}, error)) {
      base::Log::Info("audio: {}", audio_->Name());
    } else {
      base::Log::Warning("no sound this run: {}", error);
    }
  }
  pacer_.WaitForNextFrame(targetFrameRate, shown);
}

void SdlBackend::WaitForEventUntil(double realSeconds) {
  // In slices, so a quit signal (which SDL's wait does not see) still ends the run promptly.
  constexpr double kSliceSeconds = 0.1;
  while (!QuitSignalReceived()) {
    const double left = realSeconds - RealSeconds();
    if (left <= 0.0) return;
    const int milliseconds = static_cast<int>(std::ceil(std::min(left, kSliceSeconds) * 1000.0));
    if (SDL_WaitEventTimeout(nullptr, milliseconds) != 0) return;
  }
}

}  // namespace platform
