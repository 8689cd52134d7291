// A drawn sprite keeps no pixels: every texture cache, on every renderer, gets its picture by
// drawing it again, and must get the same pixels each time; a sprite made from pixels keeps them.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/painter.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/texture_cache.hpp"

namespace {

using engine::ui::Sprite;
using engine::ui::TextureCache;

// Keeps the pixels of every texture it is given, as a real renderer's textures would.
class PixelRenderer final : public platform::Renderer {
 public:
  [[nodiscard]] platform::SizeI OutputSize() const override { return {64, 64}; }
  void BeginFrame(platform::Rgba) override {}
  platform::TextureId CreateTexture(const platform::PixelImage& image) override {
    // Stores its own copy of the image, so a test can compare the pixels after the upload.
    // DestroyTexture erases the entry, which makes the size of the map the number of textures not
    // yet given back.
    textures[next_] = image;
    // Ids count up and are not used again, so the id of a destroyed texture finds nothing instead
    // of a newer picture.
    return next_++;
  }
  void DestroyTexture(platform::TextureId texture) override { textures.erase(texture); }
  [[nodiscard]] platform::SizeI TextureSize(platform::TextureId texture) const override {
    auto found = textures.find(texture);
    return found != textures.end() ? platform::SizeI{found->second.width, found->second.height} : platform::SizeI{};
  }
  void DrawQuad(const platform::Quad&) override {}
  platform::TextMetrics MeasureText(std::string_view, int, bool) override { return {}; }
  platform::TextureId TextTexture(std::string_view, int, bool) override { return platform::kNoTexture; }
  void PushClip(platform::RectI) override {}
  void PopClip() override {}
  bool SaveScreenshot(const std::string&, std::string&) override { return false; }

  std::map<platform::TextureId, platform::PixelImage> textures;

 private:
  platform::TextureId next_ = 1;
};

// A picture whose every pixel differs, so a wrong, shifted or blank upload shows.
platform::PixelImage Gradient(int width, int height) {
  platform::PixelImage image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = image.Pixel(x, y);
      // Red and green hold the column and the row. The largest picture here is 5 by 3, where x *
      // 40 stops at 160 and y * 60 at 120, so no byte wraps. Pixel (4, 2) is 160, 120, 8, 255.
      pixel[0] = static_cast<std::uint8_t>(x * 40);
      pixel[1] = static_cast<std::uint8_t>(y * 60);
      pixel[2] = static_cast<std::uint8_t>(x * y);
      pixel[3] = 255;
    }
  }
  return image;
}

const std::vector<std::uint8_t>& Uploaded(const PixelRenderer& renderer, platform::TextureId texture) {
  // Static, because the function returns a reference that must outlive the call. An unknown id
  // gives this empty list, which fails a comparison with a real picture instead of ending the test
  // run.
  static const std::vector<std::uint8_t> kNone;
  auto found = renderer.textures.find(texture);
  return found != renderer.textures.end() ? found->second.rgba : kNone;
}

TEST(SpriteTest, ADrawnSpriteKnowsItsSizeAndDrawsTheSamePixelsForEveryCache) {
  int drawings = 0;
  // The counter is captured by reference, so each run of the drawing shows in the test, whichever
  // cache or renderer asked for it.
  auto sprite = Sprite::MakeDrawn({5, 3}, {1, 0, 1, 0}, 100.0f, [&drawings] {
    ++drawings;
    return Gradient(5, 3);
  });
  EXPECT_EQ(sprite->Width(), 5);
  EXPECT_EQ(sprite->Height(), 3);
  EXPECT_FALSE(sprite->KeepsPixels());
  EXPECT_EQ(drawings, 0) << "nothing is drawn before a texture is needed";
  const std::vector<std::uint8_t> expected = Gradient(5, 3).rgba;

  PixelRenderer first;
  PixelRenderer second;  // the renderers outlive the caches, as the backend does
  {
    // The inner scope ends this cache while the first renderer still lives, so the check after it
    // sees what the cache's destructor gave back.
    TextureCache cache;
    const platform::TextureId texture = cache.Get(*sprite, first);
    EXPECT_EQ(Uploaded(first, texture), expected);
    EXPECT_EQ(cache.Get(*sprite, first), texture);
    EXPECT_EQ(drawings, 1) << "an uploaded texture is used again, not drawn again";
  }
  EXPECT_TRUE(first.textures.empty()) << "the cache gives its textures back";

  // A new cache (the canvases made again), then a new renderer under the same cache.
  TextureCache cache;
  const platform::TextureId again = cache.Get(*sprite, first);
  EXPECT_EQ(Uploaded(first, again), expected);
  // Both renderers number their textures from 1, so an id means something only with its own
  // renderer. The pixels are therefore looked up in the second one.
  const platform::TextureId reset = cache.Get(*sprite, second);
  EXPECT_EQ(Uploaded(second, reset), expected);
  // One drawing for the first cache, one for the new cache and one for the second renderer. The
  // count is checked before DrawPicture below, which asks for the picture outside any cache.
  EXPECT_EQ(drawings, 3);
  EXPECT_EQ(sprite->DrawPicture().rgba, expected);
}

TEST(SpriteTest, ReplacingThePictureUploadsTheNewOneEitherWay) {
  PixelRenderer renderer;
  PixelRenderer other;
  TextureCache cache;
  auto sprite = Sprite::Make(Gradient(2, 2));
  EXPECT_TRUE(sprite->KeepsPixels());
  EXPECT_EQ(Uploaded(renderer, cache.Get(*sprite, renderer)), Gradient(2, 2).rgba);

  // The 2 by 2 and the 4 by 1 picture both take 16 bytes, so only their contents tell a stale
  // upload from a new one.
  sprite->SetDrawing({4, 1}, [] { return Gradient(4, 1); });
  EXPECT_EQ(sprite->Width(), 4);
  EXPECT_EQ(sprite->Height(), 1);
  EXPECT_EQ(Uploaded(renderer, cache.Get(*sprite, renderer)), Gradient(4, 1).rgba);
  EXPECT_EQ(renderer.textures.size(), 1U) << "the old texture was given back";

  sprite->SetPicture(Gradient(3, 3));
  EXPECT_EQ(sprite->Width(), 3);
  EXPECT_EQ(Uploaded(renderer, cache.Get(*sprite, renderer)), Gradient(3, 3).rgba);
  EXPECT_EQ(Uploaded(other, cache.Get(*sprite, other)), Gradient(3, 3).rgba) << "kept pixels serve a new renderer";
}

TEST(SpriteTest, APaintedSpriteDrawsOnAClearPainterOfItsSize) {
  auto sprite = Sprite::MakePainted({6, 4}, {}, [](engine::Painter& painter) {
    // Fills columns 0 to 2 over the full height. Column 1 is probed inside the fill and column 4
    // outside it.
    painter.FillRect({0, 0, 3, 4}, {1, 0, 0, 1});
  });
  const platform::PixelImage picture = sprite->DrawPicture();
  // Asserted, not expected: a wrong size must stop the test before the pixel reads below.
  ASSERT_EQ(picture.width, 6);
  ASSERT_EQ(picture.height, 4);
  EXPECT_EQ(picture.Pixel(1, 2)[0], 255);
  EXPECT_EQ(picture.Pixel(1, 2)[3], 255);
  EXPECT_EQ(picture.Pixel(4, 2)[3], 0) << "the painter starts clear";
}

}  // namespace
