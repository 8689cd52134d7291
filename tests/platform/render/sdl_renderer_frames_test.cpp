// The frames SdlRenderer keeps: drawn in batches of one texture the pixels are those of one draw per
// quad, an opaque backdrop turned into the clear colour changes nothing, and a frame equal to the
// last one submitted is recognised (and one that differs in anything that shows is not).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/drawing_helpers.hpp"

namespace platform_test {
namespace {

using platform::PixelImage;
using platform::RectI;
using platform::TextureId;

class SdlRendererFramesTest : public SoftwareRendererTest {
 protected:
  void SetUp() override {
    SoftwareRendererTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    // Pictures with a soft edge, so a wrong order or a blit turned into triangles would show.
    for (int i = 0; i < 3; ++i) {
      PixelImage image(8, 8);
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          std::uint8_t* p = image.Pixel(x, y);
          p[0] = static_cast<std::uint8_t>(80 * i + 20 * x);
          p[1] = static_cast<std::uint8_t>(200 - 60 * i);
          p[2] = static_cast<std::uint8_t>(30 * y);
          p[3] = static_cast<std::uint8_t>(x == 0 || y == 7 ? 90 : 230);
        }
      }
      textures_.push_back(renderer_->CreateTexture(image));
    }
  }

  // A board-like frame: a backdrop, rows of touching cells drawing three pictures each (one piece
  // reaching into the next cell, which must stay on top of it), turned quads, solid quads between
  // textured ones, and a clipped panel.
  void DrawScene(int variant = 0) {
    renderer_->BeginFrame(Rgba{0.1f, 0.1f, 0.2f, 1});
    renderer_->DrawQuad(RectQuad(0, 0, 64.0f, 64.0f, Rgba{0.05f, 0.06f, 0.09f, 1}));
    for (int row = 0; row < 4; ++row) {
      for (int col = 0; col < 4; ++col) {
        const float x = 4.0f + 11.5f * static_cast<float>(col);
        const float y = 4.0f + 10.0f * static_cast<float>(row);
        const float piece = row == 1 && col == 1 ? 11.0f : 5.0f;
        renderer_->DrawQuad(RectQuad(x, y, 11.5f, 10, Rgba{1, 1, 1, 1}, textures_[0]));
        renderer_->DrawQuad(RectQuad(x + 6, y + 2, piece, 5, Rgba{1, 0.8f, 0.8f, 0.7f}, textures_[1]));
        if ((row + col) % 3 == 0) renderer_->DrawQuad(RectQuad(x + 2, y + 2, 6, 6, Rgba{0.2f, 0.9f, 0.3f, 0.6f}));
        renderer_->DrawQuad(
            RotatedQuad(x + 5, y + 5, 5, 5, 30.0f * static_cast<float>(col), Rgba{1, 1, 1, 0.8f}, textures_[2]));
      }
    }
    renderer_->PushClip(RectI{8, 40, 30, 12});
    renderer_->DrawQuad(RectQuad(0, 36, 64, 20, Rgba{0.9f, 0.4f, 0.1f, 0.5f}, textures_[1]));
    renderer_->DrawQuad(RectQuad(10, 38, 20, 20, Rgba{1, 1, 1, 1}, textures_[0]));
    renderer_->PopClip();
    renderer_->DrawQuad(
        RectQuad(20, 20, 30, 30, Rgba{0.3f, 0.3f, 1, 0.4f + 0.1f * static_cast<float>(variant)}, textures_[0]));
  }

  PixelImage Pixels() {
    PixelImage image;
    std::string error;
    renderer_->SubmitFrame(true);
    EXPECT_TRUE(renderer_->ReadPixels(image, error)) << error;
    return image;
  }

  std::vector<TextureId> textures_;
};

::testing::AssertionResult SamePixels(const PixelImage& a, const PixelImage& b) {
  if (a.width != b.width || a.height != b.height) return ::testing::AssertionFailure() << "sizes differ";
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const std::uint8_t* p = a.Pixel(x, y);
      const std::uint8_t* q = b.Pixel(x, y);
      if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]) {
        return ::testing::AssertionFailure() << "first difference at " << x << ", " << y;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(SdlRendererFramesTest, BatchedFramesHaveThePixelsOfOneDrawPerQuadInFewerSubmissions) {
  renderer_->SetBatching(false);
  DrawScene();
  const PixelImage oneByOne = Pixels();
  const std::size_t unbatched = renderer_->SubmissionsLastFrame();

  renderer_->SetBatching(true);
  DrawScene();
  EXPECT_TRUE(SamePixels(Pixels(), oneByOne));
  EXPECT_LT(renderer_->SubmissionsLastFrame() * 2, unbatched) << "batching hardly grouped anything";
  // The backdrop became the clear colour: the picture has it where nothing else draws.
  EXPECT_TRUE(ColourNear(renderer_->PixelAt(63, 63), Rgba8{13, 15, 23, 255}, 1));
}

TEST_F(SdlRendererFramesTest, OnlyAFrameEqualToTheLastSubmittedIsLeftUndrawn) {
  DrawScene();
  ASSERT_TRUE(renderer_->SubmitFrame(false));  // the first frame always draws
  DrawScene();
  EXPECT_FALSE(renderer_->SubmitFrame(false));
  EXPECT_TRUE(renderer_->SubmitFrame(true)) << "asked to draw anyway";

  struct Change {
    const char* what;
    std::function<void()> draw;
  };
  const TextureId replaced = UniformTexture(Rgba8{9, 9, 9, 255});
  const std::vector<Change> changes = {
      {"a colour", [&] { DrawScene(1); }},
      {"the clear colour",
       [&] {
         DrawScene();
         renderer_->BeginFrame(Rgba{0, 0, 0, 1});  // a frame of nothing, on another colour
       }},
      {"a texture",
       [&] {
         DrawScene();
         renderer_->DrawQuad(RectQuad(1, 1, 4, 4, Rgba{1, 1, 1, 1}, replaced));
       }},
      {"a clip",
       [&] {
         DrawScene();
         renderer_->PushClip(RectI{0, 0, 5, 5});
         renderer_->DrawQuad(RectQuad(1, 1, 4, 4, Rgba{1, 1, 1, 1}, replaced));
         renderer_->PopClip();
       }},
  };
  for (const Change& change : changes) {
    // Each change is compared with the plain scene submitted just before it.
    DrawScene();
    renderer_->SubmitFrame(true);
    change.draw();
    EXPECT_TRUE(renderer_->SubmitFrame(false)) << change.what << " changed, yet the frame was left undrawn";
  }
  // A clip pushed round nothing is no change.
  DrawScene();
  renderer_->SubmitFrame(true);
  DrawScene();
  renderer_->PushClip(RectI{0, 0, 5, 5});
  renderer_->PopClip();
  EXPECT_FALSE(renderer_->SubmitFrame(false));
}

TEST_F(SdlRendererFramesTest, AScreenshotOfAFrameNotYetSubmittedShowsThatFrame) {
  DrawScene();
  const PixelImage plain = Pixels();
  DrawScene(1);
  renderer_->SubmitFrame(true);  // the output holds the variant
  DrawScene();                   // kept, not submitted
  TempFolder folder;
  std::string error;
  ASSERT_TRUE(renderer_->SaveScreenshot((folder.Path() / "shot.png").string(), error)) << error;
  PixelImage written;
  ASSERT_TRUE(renderer_->ReadPixels(written, error)) << error;
  EXPECT_TRUE(SamePixels(written, plain));
  DrawScene(1);
  EXPECT_FALSE(SamePixels(Pixels(), plain)) << "the variant must show, or the test proves nothing";
}

}  // namespace
}  // namespace platform_test
