#include "platform/web/web_backend.hpp"

#include <SDL.h>
#include <emscripten.h>

#include <fmt/format.h>

#include "base/log/log.hpp"

// The page's side of these lives in browser.js (Module.lumoraPage). JavaScript, not C++: kept out
// of clang-format's reach.
// clang-format off
EM_JS(void, lumora_web_safe_area, (int* out), {
  var insets = Module['lumoraPage'].safeAreaPixels();
  for (var i = 0; i < 4; i++) HEAP32[(out >> 2) + i] = insets[i];
});
EM_JS(void, lumora_web_first_frame, (), { Module['lumoraPage'].firstFrame(); });
EM_JS(int, lumora_web_open_url, (const char* url), {
  try { window.open(UTF8ToString(url), '_blank', 'noopener'); return 1; } catch (e) { return 0; }
});
EM_JS(void, lumora_web_store_data_now, (), { Module['lumoraPage'].storeDataNow(); });
EM_JS(void, lumora_web_watch_page_lifecycle, (), { Module['lumoraPage'].watchLifecycle(); });
EM_JS(void, lumora_web_show_problem, (const char* text), { Module['lumoraPage'].showProblem(UTF8ToString(text)); });
// clang-format on

namespace platform {
namespace {

WebBackend* gInstance = nullptr;

// Backend names are ours ("web/opengles2"); anything else a JSON string cannot hold is dropped.
std::string JsonText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out;
}

}  // namespace

std::unique_ptr<WebBackend> WebBackend::Create(std::string& error) {
  if (gInstance != nullptr) {
    error = "the page already has a backend";
    return nullptr;
  }
  // The canvas's CSS box decides its size (SDL reads it when the window is resizable); the window
  // size here only matters if the page sets none.
  SdlBackendOptions options;
  auto window = SdlBackend::Create(options, error);
  if (!window) return nullptr;
  window->LeaveAudioClosed();  // OpenAudio below, on the browser's terms
  auto backend = std::unique_ptr<WebBackend>(new WebBackend(std::move(window)));
  // After SDL's own listeners, so that the frame run when the page is hidden or closed sees the
  // pause (or the quit) SDL has just queued.
  lumora_web_watch_page_lifecycle();
  return backend;
}

void WebBackend::ShowProblem(const std::string& text) { lumora_web_show_problem(text.c_str()); }

WebBackend::WebBackend(std::unique_ptr<SdlBackend> window) : window_(std::move(window)) { gInstance = this; }

WebBackend::~WebBackend() {
  StopFrames();
  if (gInstance == this) gInstance = nullptr;
}

std::string WebBackend::Name() const {
  const std::string inner = window_->Name();
  return "web/" + (inner.rfind("sdl/", 0) == 0 ? inner.substr(4) : inner);
}

// The browser starts a page's audio only at a tap or a key (browser.js), so the device must be open
// before the first one: it opens as soon as the first frame is on the screen, which it would
// otherwise hold back by some 70 ms. The page's audio context picks the rate; a larger mix than the
// desktop's rides out the page's busier main thread.
void WebBackend::OpenAudio() {
  SdlAudioOptions options;
  options.chunkFrames = 2048;
  options.allowFrequencyChange = true;
  std::string error;
  if (Audio().Open(options, error)) {
    base::Log::Info("[web] audio: {}", Audio().Name());
  } else {
    base::Log::Warning("[web] no audio: {}", error);
  }
}

void WebBackend::PollEvents(std::vector<InputEvent>& out) { window_->PollEvents(out); }

void WebBackend::EndFrame(int targetFrameRate) {
  window_->EndFrame(0);  // present only: the browser's animation frames set the pace
  targetFrameRate_ = targetFrameRate;
  if (++framesShown_ == 1) {
    lumora_web_first_frame();
    OpenAudio();
  }
}

SafeAreaInsets WebBackend::SafeArea() const {
  int insets[4] = {0, 0, 0, 0};
  lumora_web_safe_area(insets);
  return SafeAreaInsets{insets[0], insets[1], insets[2], insets[3]};
}

bool WebBackend::OpenUrl(const std::string& url, std::string& error) {
  // With noopener the page gets no handle on the new tab, so a popup blocker's quiet refusal cannot
  // be told from success; only a refusal that throws is reported.
  if (lumora_web_open_url(url.c_str()) != 0) return true;
  error = "the browser refused to open the link";
  return false;
}

void WebBackend::RunFrames(std::function<void(bool mustRun)> frame) {
  frame_ = std::move(frame);
  running_ = true;
  emscripten_set_main_loop_arg([](void* self) { static_cast<WebBackend*>(self)->OnAnimationFrame(); }, this, 0, 0);
}

void WebBackend::StopFrames() {
  if (!running_) return;
  running_ = false;
  emscripten_cancel_main_loop();
}

void WebBackend::OnAnimationFrame() {
  if (running_ && frame_ && gate_.ShouldRun(emscripten_get_now() / 1000.0, targetFrameRate_)) frame_(false);
}

void WebBackend::RunFrameNow() {
  if (running_ && frame_) frame_(true);
  lumora_web_store_data_now();
}

const std::string& WebBackend::StatusJson() {
  const SizeI output = window_->GetRenderer().OutputSize();
  const SafeAreaInsets safe = SafeArea();
  const std::string game = statusSource_ ? statusSource_() : std::string("null");
  status_ = fmt::format(R"({{"ready":true,"backend":"{}","framesShown":{},"output":{{"width":{},"height":{}}},)"
                        R"("safeArea":{{"left":{},"top":{},"right":{},"bottom":{}}},)"
                        R"("audioOpen":{},"audioVoices":{},"game":{}}})",
                        JsonText(Name()), framesShown_, output.width, output.height, safe.left, safe.top, safe.right,
                        safe.bottom, window_->Audio().IsOpen() ? "true" : "false", window_->Audio().SoundingChannels(),
                        game.empty() ? "null" : game);
  return status_;
}

}  // namespace platform

// What browser.js and the page's lifecycle listeners call.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* lumora_status() {
  static std::string none = R"({"ready":false})";
  if (platform::gInstance == nullptr) return none.c_str();
  return platform::gInstance->StatusJson().c_str();
}

EMSCRIPTEN_KEEPALIVE void lumora_run_frame_now() {
  if (platform::gInstance != nullptr) platform::gInstance->RunFrameNow();
}
}
