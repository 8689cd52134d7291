// Any window, any phone: the game-like screen of the frame scene drawn headless at a phone's
// 9:16 and 20:9, a tablet's 3:4 and a landscape desktop window, and under a simulated notch and
// home bar. Its title, counters, board and buttons never overlap, never leave the screen (or the
// safe area), and the board keeps a useful size; a wide window fills its sides with the
// background. Set LUMORA_SCREENSHOT_DIR to keep the pictures.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/ui_builder.hpp"
#include "frame_test_scene.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/software_renderer.hpp"
#include "platform/safe_area.hpp"
#include "support/temp_folder.hpp"

namespace {

using engine::SceneObject;

struct Window {
  const char* name;
  platform::SizeI size;
  platform::SafeAreaInsets insets;
};

struct Box {
  std::string name;
  platform::RectF rect;  // pixels
};

Box BoxOf(SceneObject* object) {
  const auto corners = engine::ui::RectOf(*object).GetScreenCorners();  // bottom-left, top-left, ...
  return {object->Name(), {corners[1].x, corners[1].y, corners[2].x - corners[1].x, corners[0].y - corners[1].y}};
}

bool Overlap(const platform::RectF& a, const platform::RectF& b) {
  constexpr float kEdge = 0.5f;  // touching is not overlapping
  return a.x + kEdge < b.x + b.w && b.x + kEdge < a.x + a.w && a.y + kEdge < b.y + b.h && b.y + kEdge < a.y + a.h;
}

bool Inside(const platform::RectF& inner, const platform::RectI& outer) {
  constexpr float kEdge = 0.5f;
  return inner.x >= static_cast<float>(outer.x) - kEdge && inner.y >= static_cast<float>(outer.y) - kEdge &&
         inner.x + inner.w <= static_cast<float>(outer.x + outer.w) + kEdge &&
         inner.y + inner.h <= static_cast<float>(outer.y + outer.h) + kEdge;
}

class LayoutScreenshotTest : public ::testing::TestWithParam<Window> {};

constexpr std::uint64_t kShotFrame = 40;  // after the back button's half-second fade

TEST_P(LayoutScreenshotTest, NothingOverlapsOrLeavesTheSafeScreen) {
  const Window& window = GetParam();
  std::string error;
  std::unique_ptr<platform::SoftwareRenderer> software = platform::SoftwareRenderer::Create(window.size, error);
  ASSERT_NE(software, nullptr) << error;
  platform::SoftwareRenderer* pixels = software.get();
  platform::HeadlessBackend backend(std::move(software));
  backend.SetSafeArea(window.insets);
  engine::Engine engine(backend);
  // Forward from the home screen, as a player comes to it: its back button fades in.
  frame_test::SceneOptions options;
  options.animate = false;
  const frame_test::FrameScene scene = frame_test::BuildFrameScene(engine.Runtime().ActiveScene(), options);

  testing_support::TempFolder temp;
  const char* keep = std::getenv("LUMORA_SCREENSHOT_DIR");
  const std::filesystem::path folder = keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : temp.Path();
  const std::string file = (folder / (std::string("frame_") + window.name + ".png")).string();
  bool saved = false;
  std::array<platform::Rgba8, 2> sides{};
  engine.AddFrameDrawnListener([&](platform::Renderer& renderer) {
    if (engine.GetTime().frameCount != kShotFrame) return;
    sides = {pixels->PixelAt(2, window.size.height / 2),
             pixels->PixelAt(window.size.width - 3, window.size.height / 2)};
    saved = renderer.SaveScreenshot(file, error);
  });
  engine.RunFrame();
  scene.screens->Show("game");
  for (std::uint64_t i = 1; i < kShotFrame; ++i) engine.RunFrame();
  ASSERT_TRUE(saved) << error;

  // Every part the player reads or touches, as drawn.
  std::vector<Box> parts = {BoxOf(scene.title), BoxOf(scene.board->Child(0))};
  for (SceneObject* counter : scene.counters) parts.push_back(BoxOf(counter));
  for (SceneObject* button : scene.footerButtons) parts.push_back(BoxOf(button));
  const platform::RectI safe = platform::SafeRect(window.size, window.insets);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(Inside(parts[i].rect, safe))
        << parts[i].name << " at " << parts[i].rect.x << "," << parts[i].rect.y << " " << parts[i].rect.w << "x"
        << parts[i].rect.h << " leaves the safe screen " << safe.x << "," << safe.y << " " << safe.w << "x" << safe.h;
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(Overlap(parts[i].rect, parts[j].rect)) << parts[i].name << " overlaps " << parts[j].name;
    }
  }
  // The board stays the screen's main part: at least half the column's width.
  const Box board = BoxOf(scene.board->Child(0));
  const Box column = BoxOf(&scene.game->Object());
  EXPECT_GE(board.rect.w, column.rect.w * 0.5f);
  EXPECT_NEAR(board.rect.w, board.rect.h, 1.0f) << "square";
  // The sides of a wide window show the background, not the bare clear colour.
  for (const platform::Rgba8& side : sides) EXPECT_EQ(side, (platform::Rgba8{13, 15, 23, 255}));
}

TEST_P(LayoutScreenshotTest, APopupSitsInsideTheSafeScreenOverADimmedWindow) {
  const Window& window = GetParam();
  auto backend = platform::HeadlessBackend::WithSoftwareRenderer(window.size);
  backend->SetSafeArea(window.insets);
  engine::Engine engine(*backend);
  frame_test::SceneOptions options;
  options.animate = false;
  const frame_test::FrameScene scene = frame_test::BuildFrameScene(engine.Runtime().ActiveScene(), options);
  testing_support::TempFolder temp;
  const char* keep = std::getenv("LUMORA_SCREENSHOT_DIR");
  const std::filesystem::path folder = keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : temp.Path();
  const std::string file = (folder / (std::string("popup_") + window.name + ".png")).string();
  std::string error;
  bool saved = false;
  engine.AddFrameDrawnListener([&](platform::Renderer& renderer) {
    if (engine.GetTime().frameCount == kShotFrame) saved = renderer.SaveScreenshot(file, error);
  });
  engine.RunFrame();
  scene.screens->Show("game");
  scene.popups->Show("level_complete");
  for (std::uint64_t i = 1; i < kShotFrame; ++i) engine.RunFrame();
  ASSERT_TRUE(saved) << error;
  ASSERT_EQ(scene.levelComplete->GetState(), Korb::Popup::State::Shown);
  const Box dim = BoxOf(&scene.levelComplete->Object());
  EXPECT_TRUE(Inside({0, 0, static_cast<float>(window.size.width), static_cast<float>(window.size.height)},
                     platform::RectI{static_cast<int>(dim.rect.x), static_cast<int>(dim.rect.y),
                                     static_cast<int>(dim.rect.w) + 1, static_cast<int>(dim.rect.h) + 1}))
      << "the dim covers the whole window";
  const platform::RectI safe = platform::SafeRect(window.size, window.insets);
  EXPECT_TRUE(Inside(BoxOf(&scene.levelComplete->animContainer->Object()).rect, safe)) << "the panel";
  EXPECT_TRUE(Inside(BoxOf(scene.next).rect, safe));
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutScreenshotTest,
                         ::testing::Values(Window{"phone_540x960", {540, 960}, {}},
                                           Window{"tall_phone_540x1200", {540, 1200}, {}},
                                           Window{"tablet_768x1024", {768, 1024}, {}},
                                           Window{"landscape_800x450", {800, 450}, {}},
                                           Window{"notch_540x960", {540, 960}, {0, 90, 0, 60}},
                                           Window{"notch_tall_540x1200", {540, 1200}, {0, 90, 0, 60}}),
                         [](const ::testing::TestParamInfo<Window>& param) { return std::string(param.param.name); });

}  // namespace
