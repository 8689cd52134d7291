#pragma once
// The desktop backend: one resizable, high-DPI aware SDL window, an accelerated SDL renderer (or
// SDL's software renderer where there is none), SDL events turned into InputEvents, and a frame
// cap kept by FramePacer. Vsync stays off: the engine's cap decides the rate.
//
// Render on change: a frame equal to the one on the screen is neither drawn nor presented (the
// renderer keeps the frame and compares, see SdlRenderer), and the wait for the next frame is then
// a plain sleep. Where the window can be presented a rectangle at a time (RectPresenter), a frame
// that differs is drawn and presented only where it differs. Any window event (exposed, resized, shown, restored ...)
// and a lost render target make the next frame draw and present whatever it holds. Between frames, WaitForEventUntil
// sleeps in SDL's event wait, which Wake (any thread) ends with an event of the backend's own.
//
// SIGINT and SIGTERM are ours, not SDL's (see platform/headless/quit_signals.hpp): they arrive as one
// Quit event at the next PollEvents, and a program stuck elsewhere still ends within a second.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend.hpp"
#include "platform/sdl/frame_pacer.hpp"
#include "platform/sdl/sdl_audio.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

class RectPresenter;
class SdlEventTranslator;
class SdlRenderer;

struct SdlBackendOptions {
  SizeI windowSize{540, 960};  // window coordinates; on a high-DPI screen the output has more pixels
  std::string title = "Lumora";
  /// A simulated notch and home bar, in output pixels (a desktop window is safe all over).
  SafeAreaInsets safeArea{};
  /// When set, the window shows this colour the moment it opens (the picture of the game's first
  /// frame, its backdrop), rather than nothing until the engine's first frame after the loading.
  std::optional<Rgba> openingColor{};
};

class SdlBackend final : public Backend {
 public:
  /// Returns nullptr and says why in `error` when SDL, the window or every renderer fails.
  static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options, std::string& error);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  /// The game's sounds: kept on the clock until the device opens, right after the first frame is
  /// on the screen (see SdlAudio), unless whoever owns the window opens it on its own terms.
  [[nodiscard]] SdlAudio& Audio() { return *audio_; }
  void LeaveAudioClosed() { openAudio_ = false; }

  [[nodiscard]] bool IsHeadless() const override { return false; }
  /// "sdl/<renderer>", e.g. "sdl/opengl" or "sdl/software".
  [[nodiscard]] std::string Name() const override { return name_; }
  void PollEvents(std::vector<InputEvent>& out) override;
  Renderer& GetRenderer() override;
  [[nodiscard]] double RealSeconds() const override;
  void EndFrame(int targetFrameRate) override;
  void WaitForEventUntil(double realSeconds) override;
  void Wake() override;
  [[nodiscard]] bool HasEventWaiting() override;
  [[nodiscard]] SafeAreaInsets SafeArea() const override { return safeArea_; }
  /// Frames presented so far (frames equal to the one on the screen are not).
  [[nodiscard]] std::uint64_t FramesPresented() const { return framesPresented_; }
  /// The system's opener (SDL_OpenURL: xdg-open on Linux).
  bool OpenUrl(const std::string& url, std::string& error) override;

 private:
  SdlBackend(SDL_Window* window, SDL_Renderer* renderer, std::string name, SafeAreaInsets safeArea);

  SDL_Window* window_;
  SDL_Renderer* sdlRenderer_;
  std::string name_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<RectPresenter> rectPresenter_;  // null: presented whole
  std::unique_ptr<SdlEventTranslator> translator_;
  std::unique_ptr<SdlAudio> audio_ = std::make_unique<SdlAudio>([this] { return RealSeconds(); });
  bool openAudio_ = true;
  FramePacer pacer_;
  std::uint64_t startCounter_ = 0;
  bool quitSignalDelivered_ = false;
  bool redrawNeeded_ = true;  // the window's picture is not known to hold the last frame
  std::uint64_t framesPresented_ = 0;
  SafeAreaInsets safeArea_;
};

}  // namespace platform
