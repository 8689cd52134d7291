// Screenshots: what was drawn comes back from the PNG; a path that cannot be written fails with a
// message and leaves nothing behind.

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/drawing_helpers.hpp"
#include "platform/render/png_file.hpp"
#include "support/full_disk.hpp"

namespace platform_test {
namespace {

// Copies the four bytes in R, G, B, A order so that pixels can be compared as values.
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
  // Drawn over the blue half, so the file also holds a blended colour: half green over blue gives
  // about (0, 128, 127).
  renderer_->DrawQuad(RectQuad(40, 8, 8, 8, Rgba{0, 1, 0, 0.5f}));

  std::string error;
  ASSERT_TRUE(renderer_->SaveScreenshot(path, error)) << error;
  platform::PixelImage image;
  ASSERT_TRUE(platform::LoadPng(path, image, error)) << error;
  ASSERT_EQ(image.width, kSize);
  ASSERT_EQ(image.height, kSize);
  EXPECT_EQ(PixelOf(image, 5, 5), kRed);
  // Pixels (31, 63) and (32, 0) sit on either side of the colour boundary, in the last and first
  // rows. A shifted or cropped picture would miss one of them.
  EXPECT_EQ(PixelOf(image, 31, 63), kRed);
  EXPECT_EQ(PixelOf(image, 32, 0), (Rgba8{0, 0, 255, 255}));
  EXPECT_TRUE(ColourNear(PixelOf(image, 44, 12), Rgba8{0, 128, 127, 255}));
  // Alpha gets its own check: the half-transparent quad must not leave a see-through hole in the
  // saved picture.
  EXPECT_EQ(PixelOf(image, 44, 12).a, 255);
  std::size_t entries = 0;
  // Counts what is in the folder; a leftover temporary file would make it 2.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++entries;
  EXPECT_EQ(entries, 1u) << "nothing beside the picture";
}

TEST_F(SoftwareRendererTest, ScreenshotToAnUnwritablePlaceFailsCleanly) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "a-file";
  std::ofstream(file) << "x";
  // Three ways to fail: the parent folder is missing, the parent is a regular file, and the target
  // itself is a folder. Each message must name the path.
  for (const std::filesystem::path& path :
       {folder.Path() / "missing-folder" / "shot.png", file / "shot.png", folder.Path() /* a folder, not a file */}) {
    SCOPED_TRACE(path.string());
    std::string error;
    EXPECT_FALSE(renderer_->SaveScreenshot(path.string(), error));
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  }
  // Nothing half-written was left in the folder.
  std::size_t entries = 0;
  // Only "a-file" may remain, so the failed saves must not have created the missing folder either.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++entries;
  EXPECT_EQ(entries, 1u);
}

TEST(PngFileTest, LoadingWhatIsNotAPngFailsWithAMessage) {
  const TempFolder folder;
  const std::string garbage = (folder.Path() / "garbage.png").string();
  std::ofstream(garbage) << "not a picture";
  for (const std::string& path : {garbage, (folder.Path() / "missing.png").string()}) {
    // Starts at 1 x 1 so that the width check below can tell whether a failed load touched the
    // caller's image.
    platform::PixelImage image(1, 1);
    std::string error;
    EXPECT_FALSE(platform::LoadPng(path, image, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(image.width, 1);
  }
}

// The parameter chooses how the disk is made to run out of room, so the same expectations run for
// each kind.
class PngFullDiskTest : public ::testing::TestWithParam<testing_support::FullDiskKind> {};

// A picture that does not fit: the old PNG stays whole (the encoder never writes to the target), and
// the one line says "disk full".
TEST_P(PngFullDiskTest, OldPictureSurvivesAndTheErrorSaysDiskFull) {
  platform::PixelImage noise(256, 256);  // does not compress: about 260 KB as a PNG
  // The fixed seed gives the same noise on every run, and so the same file size.
  std::mt19937 random(7);
  for (std::uint8_t& byte : noise.rgba) byte = static_cast<std::uint8_t>(random());
  std::string oldPng;
  std::string error;
  // Encoded in memory, and only 8 x 8, so the old picture fits within the 16 KB limit that the
  // noise, at 256 x 256 x 4 = 262144 raw bytes, far exceeds.
  ASSERT_TRUE(platform::EncodePng(platform::PixelImage(8, 8), oldPng, error)) << error;
  LUMORA_EXPECT_ON_FULL_DISK(
      GetParam(), std::size_t{16} * 1024,
      [&](const std::filesystem::path& folder) { std::ofstream(folder / "shot.png", std::ios::binary) << oldPng; },
      [&](const std::filesystem::path& folder) {
        // Gathers every mismatch as text, so one run shows all that went wrong; an empty string
        // means the save failed as it should.
        std::string problems;
        const std::string path = (folder / "shot.png").string();
        std::string saveError;
        if (platform::SavePng(noise, path, saveError)) problems += "reported written\n";
        if (saveError.find("disk full") == std::string::npos || saveError.find(path) == std::string::npos) {
          problems += "error: " + saveError + "\n";
        }
        // Compares bytes, not pixels: the old file must be untouched, not merely still readable.
        if (testing_support::ReadFileBytes(path) != oldPng) problems += "the old picture changed\n";
        // The listing must hold the old picture alone; a partly written temporary file would show
        // up here.
        if (testing_support::ListFolder(folder) != "shot.png\n")
          problems += "left: " + testing_support::ListFolder(folder);
        return problems;
      });
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngFullDiskTest,
                         ::testing::Values(testing_support::FullDiskKind::Tmpfs,
                                           testing_support::FullDiskKind::FileSizeLimit),
                         [](const auto& tested) {
                           return std::string(tested.param == testing_support::FullDiskKind::Tmpfs ? "Tmpfs"
                                                                                                   : "FileSizeLimit");
                         });

}  // namespace
}  // namespace platform_test
