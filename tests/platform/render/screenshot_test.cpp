// Screenshots: what was drawn comes back from the PNG; a path that cannot be written fails with a
// message and leaves nothing behind.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/drawing_helpers.hpp"
#include "platform/render/png_file.hpp"

namespace platform_test {
namespace {

Rgba8 PixelOf(const platform::PixelImage& image, int x, int y) {
  const std::uint8_t* p = image.Pixel(x, y);
  return Rgba8{p[0], p[1], p[2], p[3]};
}

TEST_F(SoftwareRendererTest, ScreenshotHoldsThePixelsDrawn) {
  const TempFolder folder;
  const std::string path = (folder.Path() / "shot.png").string();
  std::ofstream(path) << "an older screenshot";  // replaced, not appended to
  renderer_->BeginFrame(Rgba{0, 0, 1, 1});
  renderer_->DrawQuad(RectQuad(0, 0, 32, 64, Rgba{1, 0, 0, 1}));
  renderer_->DrawQuad(RectQuad(40, 8, 8, 8, Rgba{0, 1, 0, 0.5f}));

  std::string error;
  ASSERT_TRUE(renderer_->SaveScreenshot(path, error)) << error;
  platform::PixelImage image;
  ASSERT_TRUE(platform::LoadPng(path, image, error)) << error;
  ASSERT_EQ(image.width, kSize);
  ASSERT_EQ(image.height, kSize);
  EXPECT_EQ(PixelOf(image, 5, 5), kRed);
  EXPECT_EQ(PixelOf(image, 31, 63), kRed);
  EXPECT_EQ(PixelOf(image, 32, 0), (Rgba8{0, 0, 255, 255}));
  EXPECT_TRUE(ColourNear(PixelOf(image, 44, 12), Rgba8{0, 128, 127, 255}));
  EXPECT_EQ(PixelOf(image, 44, 12).a, 255);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(SoftwareRendererTest, ScreenshotToAnUnwritablePlaceFailsCleanly) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "a-file";
  std::ofstream(file) << "x";
  for (const std::filesystem::path& path :
       {folder.Path() / "missing-folder" / "shot.png", file / "shot.png", folder.Path() /* a folder, not a file */}) {
    SCOPED_TRACE(path.string());
    std::string error;
    EXPECT_FALSE(renderer_->SaveScreenshot(path.string(), error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  }
  // Nothing half-written was left in the folder.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++entries;
  EXPECT_EQ(entries, 1u);
}

TEST(PngFileTest, LoadingWhatIsNotAPngFailsWithAMessage) {
  const TempFolder folder;
  const std::string garbage = (folder.Path() / "garbage.png").string();
  std::ofstream(garbage) << "not a picture";
  for (const std::string& path : {garbage, (folder.Path() / "missing.png").string()}) {
    platform::PixelImage image(1, 1);
    std::string error;
    EXPECT_FALSE(platform::LoadPng(path, image, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(image.width, 1);
  }
}

}  // namespace
}  // namespace platform_test
