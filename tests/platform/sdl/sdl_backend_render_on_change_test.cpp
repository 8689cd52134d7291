// Render on change in the window (SDL's dummy video driver, drawn by SDL's software renderer into
// the window's surface): a frame equal to the one on the screen is not presented, a change or a
// window event is, the frame of a press shows in the same frame, what the window shows after every
// frame is pixel for pixel that frame, and an opening colour is on the screen before the first one.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/objects.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_builder.hpp"
#include "platform/render/sdl_renderer.hpp"
#include "platform/sdl/sdl_backend.hpp"

namespace platform_test {
namespace {

namespace ui = engine::ui;

// Turns its image red in the frame that hears a press.
class RedOnPress : public engine::Component {
 protected:
  void Update() override {
    if (engine::Engine::Current()->Input().GetPointerDown()) GetComponent<ui::Image>()->SetColor({1, 0, 0, 1});
  }
  [[nodiscard]] bool KeepsFramesComing() const override { return false; }
};

class RenderOnChangeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

  void SetUp() override {
    std::string error;
    backend_ = platform::SdlBackend::Create({.windowSize = {120, 200}}, error);
    ASSERT_NE(backend_, nullptr) << error;
    backend_->LeaveAudioClosed();
    renderer_ = dynamic_cast<platform::SdlRenderer*>(&backend_->GetRenderer());
    ASSERT_NE(renderer_, nullptr);
    engine_ = std::make_unique<engine::Engine>(*backend_);
    auto canvas = ui::MakeCanvas("Canvas");
    auto panel = ui::MakeImage("Panel", {0.2f, 0.3f, 0.8f, 1});
    ui::Centre(ui::RectOf(*panel), {600, 600});
    panel->AddComponent<RedOnPress>();
    image_ = &panel->GetComponent<ui::Image>()->Object();
    canvas->AddChild(panel);
    engine_->Runtime().ActiveScene().AddRoot(canvas);
  }

  void TearDown() override {
    engine_.reset();
    backend_.reset();
  }

  ui::Image& Image() { return *image_->GetComponent<ui::Image>(); }

  // What the window shows now, and what the frame just run draws (drawn again to be sure).
  void ExpectWindowShowsTheFrame(const char* when) {
    platform::PixelImage shown;
    platform::PixelImage drawn;
    std::string error;
    ASSERT_TRUE(renderer_->ReadPixels(shown, error)) << error;
    renderer_->SubmitFrame(true);
    ASSERT_TRUE(renderer_->ReadPixels(drawn, error)) << error;
    EXPECT_EQ(shown.rgba, drawn.rgba) << when;
  }

  std::unique_ptr<platform::SdlBackend> backend_;
  platform::SdlRenderer* renderer_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
  engine::SceneObject* image_ = nullptr;
};

TEST_F(RenderOnChangeTest, OnlyAChangedFrameOrAWindowEventIsPresented) {
  engine_->MutableTime().targetFrameRate = 0;  // no waiting between frames
  engine_->RunFrame();
  engine_->RunFrame();
  const std::uint64_t first = backend_->FramesPresented();
  for (int i = 0; i < 5; ++i) engine_->RunFrame();
  EXPECT_EQ(backend_->FramesPresented(), first) << "frames equal to the one on the screen were presented";

  Image().SetColor({0.9f, 0.9f, 0.1f, 1});
  engine_->RunFrame();
  EXPECT_EQ(backend_->FramesPresented(), first + 1);

  SDL_Event exposed{};
  exposed.window.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  ASSERT_EQ(SDL_PushEvent(&exposed), 1) << SDL_GetError();
  engine_->RunFrame();
  EXPECT_EQ(backend_->FramesPresented(), first + 2) << "the window asked for its picture again";

  // A press shows in the frame that hears it.
  SDL_Event press{};
  press.button.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 60;
  press.button.y = 100;
  ASSERT_EQ(SDL_PushEvent(&press), 1) << SDL_GetError();
  engine_->RunFrame();
  EXPECT_EQ(backend_->FramesPresented(), first + 3);
  EXPECT_EQ(Image().Color(), (platform::Rgba{1, 0, 0, 1}));
}

TEST_F(RenderOnChangeTest, TheWindowShowsEveryFramePixelForPixelWhetherPresentedOrNot) {
  engine_->MutableTime().targetFrameRate = 0;
  // A fade and a move, then stillness: frames drawn, then frames left as they are.
  int skipped = 0;
  for (int frame = 0; frame < 40; ++frame) {
    const std::uint64_t before = backend_->FramesPresented();
    Image().SetAlpha(frame < 15 ? 1.0f - 0.05f * static_cast<float>(frame) : 0.3f);
    ui::RectOf(*image_).SetAnchoredPosition({frame < 15 ? 10.0f * static_cast<float>(frame) : 150.0f, 0});
    engine_->RunFrame();
    if (backend_->FramesPresented() == before) ++skipped;
    ExpectWindowShowsTheFrame(("frame " + std::to_string(frame)).c_str());
  }
  EXPECT_GT(skipped, 20) << "the still frames were presented: nothing was left undrawn";
}

TEST_F(RenderOnChangeTest, TheOpeningColourIsShownAtOnceAndTheFirstFrameStillPresentsWhole) {
  engine_.reset();
  backend_.reset();
  std::string error;
  backend_ = platform::SdlBackend::Create(
      {.windowSize = {120, 200}, .openingColor = platform::Rgba{0.05f, 0.6f, 0.2f, 1}}, error);
  ASSERT_NE(backend_, nullptr) << error;
  backend_->LeaveAudioClosed();
  renderer_ = dynamic_cast<platform::SdlRenderer*>(&backend_->GetRenderer());
  ASSERT_NE(renderer_, nullptr);
  EXPECT_EQ(backend_->FramesPresented(), 1u) << "the opening colour is a frame of its own";
  platform::PixelImage shown;
  ASSERT_TRUE(renderer_->ReadPixels(shown, error)) << error;
  ASSERT_EQ(shown.rgba.size(), 120u * 200u * 4u);
  for (std::size_t pixel = 0; pixel < shown.rgba.size(); pixel += 4) {
    ASSERT_EQ(shown.rgba[pixel], 13) << "pixel " << pixel / 4;
    ASSERT_EQ(shown.rgba[pixel + 1], 153) << "pixel " << pixel / 4;
    ASSERT_EQ(shown.rgba[pixel + 2], 51) << "pixel " << pixel / 4;
  }

  // The engine's first frame is drawn and presented in full over it, though nothing it holds changed.
  engine_ = std::make_unique<engine::Engine>(*backend_);
  auto canvas = ui::MakeCanvas("Canvas");
  auto panel = ui::MakeImage("Panel", {0.2f, 0.3f, 0.8f, 1});
  ui::Centre(ui::RectOf(*panel), {600, 600});
  canvas->AddChild(panel);
  engine_->Runtime().ActiveScene().AddRoot(canvas);
  engine_->MutableTime().targetFrameRate = 0;
  engine_->RunFrame();
  EXPECT_EQ(backend_->FramesPresented(), 2u);
  ExpectWindowShowsTheFrame("the first frame after the opening colour");
}

}  // namespace
}  // namespace platform_test
