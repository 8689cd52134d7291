// The visual language as drawn headless: a panel keeps its round corners and its shadow at any size
// (sliced, not stretched), buttons show their colour and label, icons keep their tint, and a bar's
// fill follows its progress. Set LUMORA_SCREENSHOT_DIR to keep the sheet (theme_sheet.png).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/ui_builder.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/software_renderer.hpp"
#include "support/temp_folder.hpp"
#include "ui/theme/theme_builders.hpp"
#include "ui/widgets/progress_bar.hpp"

namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;

bool Near(platform::Rgba8 pixel, platform::Rgba color, int tolerance = 3) {
  auto channel = [](float c) { return static_cast<int>(std::lround(c * 255.0f)); };
  return std::abs(pixel.r - channel(color.r)) <= tolerance && std::abs(pixel.g - channel(color.g)) <= tolerance &&
         std::abs(pixel.b - channel(color.b)) <= tolerance;
}

TEST(ThemeDrawnTest, PanelsButtonsIconsAndBarsDrawAsDesignedAtOneToOne) {
  const platform::SizeI size{1080, 1920};  // the reference: one canvas unit is one pixel
  std::string error;
  auto software = platform::SoftwareRenderer::Create(size, error);
  ASSERT_NE(software, nullptr) << error;
  platform::SoftwareRenderer* pixels = software.get();
  platform::HeadlessBackend backend(std::move(software));
  engine::Engine engine(backend);
  engine::Scene& scene = engine.Runtime().ActiveScene();

  auto canvasObject = ui::MakeCanvas("Canvas");
  SceneObject* canvas = canvasObject.get();
  canvas->AddChild(Theme::MakeBackground("Background"));
  SceneObject* panel = canvas->AddChild(Theme::MakePanel("Panel"));
  ui::Centre(ui::RectOf(*panel), {900, 1500});  // centred: x 90..990, y 210..1710
  SceneObject* title = panel->AddChild(Theme::MakeTitle("Title", "Level 37"));
  ui::Pin(ui::RectOf(*title), {0.5f, 1.0f}, {800, 110}, {0, -56});
  SceneObject* primary = panel->AddChild(Theme::MakePrimaryButton("Primary", "Next"));
  ui::Pin(ui::RectOf(*primary), {0.5f, 0.0f}, {620, 150}, {0, 56});  // y 1504..1654
  SceneObject* secondary = panel->AddChild(Theme::MakeSecondaryButton("Secondary", "Replay"));
  ui::Pin(ui::RectOf(*secondary), {0.5f, 0.0f}, {620, 150}, {0, 240});
  for (std::size_t i = 0; i < Theme::kIconCount; ++i) {
    const auto icon = static_cast<Theme::Icon>(i);
    const std::size_t row = i / 5;  // five to a row
    const float x = -330.0f + static_cast<float>(i % 5) * 165.0f;
    const float y = 440.0f - static_cast<float>(row) * 165.0f;
    SceneObject* button = panel->AddChild(Theme::MakeIconButton("Icon" + std::to_string(i), icon));
    ui::Centre(ui::RectOf(*button), {128, 128}, {x, y});
  }
  SceneObject* star = panel->AddChild(Theme::MakeIcon("Gold", Theme::Icon::Star, Theme::Palette::kGold, 120));
  ui::Centre(ui::RectOf(*star), {120, 120}, {0, -60});  // centre at 540, 1020
  SceneObject* bar = panel->AddChild(Theme::MakeProgressBar("Bar"));
  ui::Centre(ui::RectOf(*bar), {600, 28}, {0, -200});  // x 240..840, y 1146..1174
  scene.AddRoot(std::move(canvasObject));

  testing_support::TempFolder temp;
  const char* keep = std::getenv("LUMORA_SCREENSHOT_DIR");
  const std::filesystem::path folder = keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : temp.Path();
  engine.AddFrameDrawnListener([&](platform::Renderer& renderer) {
    if (engine.GetTime().frameCount == 3) {
      std::string saveError;
      EXPECT_TRUE(renderer.SaveScreenshot((folder / "theme_sheet.png").string(), saveError)) << saveError;
      // The panel's corner is round: its very corner is background, a little inside it panel.
      EXPECT_FALSE(Near(pixels->PixelAt(91, 211), Theme::Palette::kSurface)) << "a square corner";
      EXPECT_TRUE(Near(pixels->PixelAt(91 + 60, 211 + 60), Theme::Palette::kSurface));
      EXPECT_TRUE(Near(pixels->PixelAt(91, 960), Theme::Palette::kSurface)) << "the body reaches its edge";
      // Below the panel, its shadow darkens the background; far beside it the background is bare.
      const platform::Rgba8 under = pixels->PixelAt(540, 1716);
      const platform::Rgba8 bare = pixels->PixelAt(20, 1900);
      EXPECT_TRUE(Near(bare, Theme::Palette::kBackground));
      EXPECT_LT(under.r + under.g + under.b, bare.r + bare.g + bare.b) << "no shadow";
      // The primary button is accent-coloured away from its label.
      EXPECT_TRUE(Near(pixels->PixelAt(260, 1540), Theme::Palette::kAccent));
      // The gold star is gold at its heart.
      EXPECT_TRUE(Near(pixels->PixelAt(540, 1030), Theme::Palette::kGold, 6));
      // The bar, set to a quarter: filled on its left, track on its right.
      EXPECT_TRUE(Near(pixels->PixelAt(300, 1160), Theme::Palette::kAccent, 6));
      EXPECT_TRUE(Near(pixels->PixelAt(700, 1160), Theme::Palette::kSurfaceSunken, 6));
    }
  });
  engine.RunFrame();
  bar->GetComponent<Korb::ProgressBar>()->SetProgress(0.25f);
  for (int i = 0; i < 4; ++i) engine.RunFrame();
  EXPECT_GE(engine.GetTime().frameCount, 3U);
}

}  // namespace
