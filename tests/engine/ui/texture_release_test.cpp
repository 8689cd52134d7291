// The memory guard gives back the textures no draw asked for lately; a sprite whose texture went
// is uploaded again, with its own pixels, the next time it is drawn.

#include <gtest/gtest.h>

#include <map>

#include "engine/time/time.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/texture_cache.hpp"
#include "support/engine_fixture.hpp"

namespace {

using engine::ui::Sprite;
using engine::ui::TextureCache;

class CountingRenderer final : public platform::Renderer {
 public:
  [[nodiscard]] platform::SizeI OutputSize() const override { return {64, 64}; }
  void BeginFrame(platform::Rgba) override {}
  platform::TextureId CreateTexture(const platform::PixelImage& image) override {
    textures[next_] = image.rgba.empty() ? 0 : image.rgba[0];
    return next_++;
  }
  void DestroyTexture(platform::TextureId texture) override { textures.erase(texture); }
  [[nodiscard]] platform::SizeI TextureSize(platform::TextureId) const override { return {1, 1}; }
  void DrawQuad(const platform::Quad&) override {}
  platform::TextMetrics MeasureText(std::string_view, int, bool) override { return {}; }
  platform::TextureId TextTexture(std::string_view, int, bool) override { return platform::kNoTexture; }
  void PushClip(platform::RectI) override {}
  void PopClip() override {}
  bool SaveScreenshot(const std::string&, std::string&) override { return false; }

  std::map<platform::TextureId, int> textures;  // each texture's first byte: whose picture it is

 private:
  platform::TextureId next_ = 1;
};

std::shared_ptr<Sprite> Solid(std::uint8_t red) {
  return Sprite::MakeDrawn({1, 1}, [red] {
    platform::PixelImage image(1, 1);
    image.Pixel(0, 0)[0] = red;
    return image;
  });
}

class TextureReleaseTest : public testing_support::EngineFixture {};

TEST_F(TextureReleaseTest, OnlyTexturesNotAskedForSinceTheFrameGoAndComeBackOnTheNextDraw) {
  CountingRenderer renderer;
  auto hidden = Solid(10);
  auto shown = Solid(20);
  {
    TextureCache cache;
    cache.Get(*hidden, renderer);
    RunFrames(3);
    const std::uint64_t since = engine::Time::FrameCount();
    cache.Get(*shown, renderer);
    ASSERT_EQ(renderer.textures.size(), 2u);

    EXPECT_EQ(TextureCache::ReleaseUnusedSince(since), 1u);
    ASSERT_EQ(renderer.textures.size(), 1u);
    EXPECT_EQ(renderer.textures.begin()->second, 20) << "the texture drawn lately stays";
    EXPECT_EQ(TextureCache::LiveTextureCount(), 1u);

    // Shown again: uploaded from its own drawing, and known to the cache again.
    const platform::TextureId again = cache.Get(*hidden, renderer);
    EXPECT_EQ(renderer.textures.at(again), 10);
    EXPECT_EQ(TextureCache::LiveTextureCount(), 2u);
    hidden.reset();  // a sprite that dies gives its texture back, as before
    EXPECT_EQ(renderer.textures.size(), 1u);
  }
  EXPECT_TRUE(renderer.textures.empty());
  EXPECT_EQ(TextureCache::ReleaseUnusedSince(1000), 0u) << "no live cache, nothing to do";
}

}  // namespace
