#pragma once
// The browser backend (web build only): the SDL window backend on the page's canvas, plus what only
// a page has. SDL's emscripten drivers give the WebGL 2 renderer, the mouse, touches and keys (Escape
// is the back key), and a canvas whose pixels follow its CSS box times devicePixelRatio. On top:
// - the browser owns the loop: RunFrames hands the frames to its animation frames, gated to the
//   frame cap (AnimationFrameGate), and EndFrame never sleeps; an animation frame with nothing due
//   and no event waiting runs no frame (Engine::RunFrameIfDue), the browser's way to sleep;
// - when the page is hidden or closed one more frame runs at once, so the game's pause and quit
//   hooks save before the browser freezes the page, and the data folder is stored right after;
// - the safe area comes from the page's CSS env(safe-area-inset-*) values (index.html);
// - the game's sounds play through the window backend's SdlAudio, whose device opens with the
//   first frame (the voices started before are kept on the clock and move onto it); the browser
//   lets it play from the first tap or key on;
// - the data folder, /data, is kept in IndexedDB by browser.js, loaded before main and stored
//   after every change;
// - links open in a new tab (window.open, without a way back into the game's page);
// - window.lumoraStatus() reports the backend's facts and what SetStatusSource gives.

#include <functional>
#include <memory>
#include <string>

#include "platform/backend.hpp"
#include "platform/sdl/animation_frame_gate.hpp"
#include "platform/sdl/sdl_backend.hpp"

namespace platform {

class WebBackend final : public Backend {
 public:
  /// The folder browser.js keeps in IndexedDB.
  static constexpr const char* kDataFolder = "/data";

  /// Returns nullptr and says why in `error` when SDL, the canvas or WebGL 2 is not there.
  static std::unique_ptr<WebBackend> Create(std::string& error);
  /// Shows `text` on the page in place of the game (it could not start).
  static void ShowProblem(const std::string& text);
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  [[nodiscard]] bool IsHeadless() const override { return false; }
  /// "web/<renderer>", e.g. "web/opengles2".
  [[nodiscard]] std::string Name() const override;
  void PollEvents(std::vector<InputEvent>& out) override;
  [[nodiscard]] bool HasEventWaiting() override { return window_->HasEventWaiting(); }
  Renderer& GetRenderer() override { return window_->GetRenderer(); }
  [[nodiscard]] double RealSeconds() const override { return window_->RealSeconds(); }
  /// Shows the frame; the next one comes with a later animation frame.
  void EndFrame(int targetFrameRate) override;
  [[nodiscard]] SafeAreaInsets SafeArea() const override;
  bool OpenUrl(const std::string& url, std::string& error) override;

  /// The game's sounds (see SdlAudio); the engine plays through it.
  [[nodiscard]] SdlAudio& Audio() { return window_->Audio(); }

  /// From now on calls `frame(false)` on the animation frames the frame cap lets through, and
  /// `frame(true)` when the page is hidden or closed (a frame that must run), for as long as the page
  /// lives. Returns at once.
  void RunFrames(std::function<void(bool mustRun)> frame);
  /// Stops the frames (after the game has quit).
  void StopFrames();

  /// A JSON object of what the game shows, added to window.lumoraStatus() as "game".
  void SetStatusSource(std::function<std::string()> source) { statusSource_ = std::move(source); }

  /// The status as window.lumoraStatus() reads it (browser.js adds the page's own facts); valid
  /// until the next call.
  const std::string& StatusJson();
  /// Runs the frame callback now, whatever the frame cap says (the page is being hidden or closed),
  /// then stores the data folder.
  void RunFrameNow();
  /// One of the browser's animation frames.
  void OnAnimationFrame();

 private:
  explicit WebBackend(std::unique_ptr<SdlBackend> window);
  void OpenAudio();

  std::unique_ptr<SdlBackend> window_;
  AnimationFrameGate gate_;
  std::function<void(bool)> frame_;
  std::function<std::string()> statusSource_;
  std::string status_;
  int targetFrameRate_ = 60;
  unsigned long long framesShown_ = 0;
  bool running_ = false;
};

}  // namespace platform
