// What the world looks like on screen, drawn by the software renderer: lines with sharp corners
// (round, no gap, nothing square sticking out), round ends, sprites at their size in their order.
// Set LUMORA_WORLD_SHOTS to a folder to keep the pictures for a look.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world2d/camera2d.hpp"
#include "engine/world2d/line_renderer.hpp"
#include "engine/world2d/sprite_renderer.hpp"
#include "engine/world2d/world_builder.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/software_renderer.hpp"

namespace {

using engine::SceneObject;
using engine::world2d::Camera2D;
using engine::world2d::LineRenderer;
using engine::world2d::LineStyle;
using engine::world2d::Vec2;
using platform::Rgba8;
using engine::world2d::operator+;  // NOLINT(misc-unused-using-decls): the check misses operator calls
using engine::world2d::operator-;  // NOLINT(misc-unused-using-decls): the check misses operator calls
using engine::world2d::operator*;  // NOLINT(misc-unused-using-decls): the check misses operator calls

constexpr Rgba8 kBackground{0, 0, 0, 255};
constexpr Rgba8 kOrange{255, 128, 0, 255};

::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected) {
  const auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << fmt::format("({}, {}, {}) instead of ({}, {}, {})", actual.r, actual.g,
                                                      actual.b, expected.r, expected.g, expected.b);
}

Vec2 Unit(Vec2 v) { return v * (1.0f / engine::world2d::Length(v)); }

// A 400 × 400 window showing 10 × 10 units (40 pixels a unit) round the origin.
class WorldPicture : public ::testing::Test {
 protected:
  WorldPicture()
      : backend_(platform::HeadlessBackend::WithSoftwareRenderer({400, 400})),
        engine_(std::make_unique<engine::Engine>(*backend_)) {
    engine_->SetClearColor({0, 0, 0, 1});
    world_ = engine_->Runtime().ActiveScene().AddRoot(engine::world2d::MakeWorldObject("World"));
    camera_ = world_->AddChild(engine::world2d::MakeCamera("Camera", 5.0f))->GetComponent<Camera2D>();
  }

  /// The colour drawn at a world point.
  Rgba8 At(Vec2 world) {
    const Vec2 screen = camera_->WorldToScreen(world);
    auto& renderer = static_cast<platform::SoftwareRenderer&>(backend_->GetRenderer());
    return renderer.PixelAt(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
  }
  /// Every pixel whose centre lies within half the width of the polyline shows the line, and every
  /// pixel further out shows the background, give or take two pixels: SDL's software triangles
  /// fall short of their edges by up to a pixel and a half on some sides, while a crack between
  /// pieces lies well inside.
  void ExpectDrawnExactlyAround(const std::vector<Vec2>& polyline, float half, Rgba8 color) {
    const platform::SizeI size = backend_->GetRenderer().OutputSize();
    const float pixel = 2.0f * 2.0f * camera_->OrthographicSize() / static_cast<float>(size.height);
    auto& renderer = static_cast<platform::SoftwareRenderer&>(backend_->GetRenderer());
    int gaps = 0;
    int spills = 0;
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        const Vec2 world = camera_->ScreenToWorld({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        float distance = engine::world2d::Length(world - polyline[0]);
        for (std::size_t i = 1; i < polyline.size(); ++i) {
          distance = std::min(distance,
                              std::sqrt(engine::world2d::SegmentDistanceSquared(world, polyline[i - 1], polyline[i])));
        }
        const Rgba8 shown = renderer.PixelAt(x, y);
        if (distance < half - pixel && !Near(shown, color)) {
          if (++gaps <= 5) ADD_FAILURE() << "a gap at pixel " << x << ", " << y;
        } else if (distance > half + pixel && !Near(shown, kBackground)) {
          if (++spills <= 5) ADD_FAILURE() << "drawn at pixel " << x << ", " << y;
        }
      }
    }
    EXPECT_EQ(gaps, 0);
    EXPECT_EQ(spills, 0);
  }

  void Draw(const std::string& name) {
    engine_->RunFrame();
    if (const char* folder = std::getenv("LUMORA_WORLD_SHOTS")) {
      std::string error;
      const std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
      EXPECT_TRUE(backend_->GetRenderer().SaveScreenshot(path, error)) << error;
    }
  }

  std::unique_ptr<platform::HeadlessBackend> backend_;
  std::unique_ptr<engine::Engine> engine_;
  SceneObject* world_ = nullptr;
  Camera2D* camera_ = nullptr;
};

struct CornerCase {
  const char* name;
  std::vector<Vec2> polyline;  // the corner is the second point
};

void PrintTo(const CornerCase& c, std::ostream* out) { *out << c.name; }

class LineCornerPicture : public WorldPicture, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(LineCornerPicture, ASharpCornerIsRoundWithoutAGap) {
  const CornerCase& c = GetParam();
  constexpr float kHalf = 0.5f;  // 20 pixels
  LineStyle style;
  style.startWidth = style.endWidth = 2 * kHalf;
  style.startColor = style.endColor = {1.0f, 128.0f / 255.0f, 0.0f, 1.0f};
  auto& line = *world_->AddChild(engine::world2d::MakeLine("Line", style))->GetComponent<LineRenderer>();
  for (Vec2 p : c.polyline) line.AddPosition({p.x, p.y, 0});
  Draw(fmt::format("corner_{}", c.name));

  const Vec2 corner = c.polyline[1];
  const Vec2 in = Unit(corner - c.polyline[0]);
  const Vec2 out = Unit(c.polyline[2] - corner);
  const Vec2 outward = Unit(in - out);  // away from the turn
  // Filled out to the full half width beyond the corner, where a cut-off (bevelled) corner would
  // leave a notch, and square to neither segment: a mitred or square corner would reach further.
  EXPECT_TRUE(Near(At(corner + outward * (kHalf * 0.85f)), kOrange)) << "a notch at the corner";
  EXPECT_TRUE(Near(At(corner + outward * (kHalf * 1.25f)), kBackground)) << "a point sticks out of the corner";
  // Round: every direction between the two segments' outer edges reaches the same distance.
  const float outerSide = engine::world2d::Cross(in, out) > 0 ? -1.0f : 1.0f;
  const Vec2 edgeIn = engine::world2d::LeftNormal(in) * outerSide;
  const Vec2 edgeOut = engine::world2d::LeftNormal(out) * outerSide;
  for (float t : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
    const Vec2 direction = Unit(engine::world2d::Lerp(edgeIn, edgeOut, t));
    EXPECT_TRUE(Near(At(corner + direction * (kHalf * 0.85f)), kOrange)) << "a gap towards " << t;
    EXPECT_TRUE(Near(At(corner + direction * (kHalf * 1.25f)), kBackground)) << "drawn too far towards " << t;
  }
  // The inner side is filled up to the corner, on both segments.
  EXPECT_TRUE(Near(At(corner - in * 0.3f - outward * 0.2f), kOrange));
  EXPECT_TRUE(Near(At(corner + out * 0.3f - outward * 0.2f), kOrange));
  ExpectDrawnExactlyAround(c.polyline, kHalf, kOrange);
  // Round ends: filled beyond the end point, clear at the corner of a square end.
  const Vec2 start = c.polyline[0];
  const Vec2 across = engine::world2d::LeftNormal(in) * -1.0f;  // away from where the line turns
  EXPECT_TRUE(Near(At(start - in * (kHalf * 0.85f)), kOrange)) << "the end is cut flat";
  EXPECT_TRUE(Near(At(start - in * (kHalf * 0.8f) + across * (kHalf * 0.8f)), kBackground)) << "the end is square";
}

INSTANTIATE_TEST_SUITE_P(Turns, LineCornerPicture,
                         ::testing::Values(CornerCase{"AcuteLeft", {{-3, -2}, {2, -2}, {-2, 1}}},
                                           CornerCase{"RightAngleRight", {{-3, 2}, {1, 2}, {1, -3}}},
                                           CornerCase{"AlmostBackOnItself", {{-3, 0}, {3, 0}, {-3, 0.6f}}}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(WorldPicture, SpritesShowAtTheirSizeTintedAndInSortingOrder) {
  // A 20-pixel picture at 20 pixels a unit is one unit (40 window pixels): white left, clear right.
  platform::PixelImage picture(20, 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 10; ++x) {
      std::uint8_t* texel = picture.Pixel(x, y);
      texel[0] = texel[1] = texel[2] = texel[3] = 255;
    }
  }
  auto sprite = engine::ui::Sprite::Make(std::move(picture), {}, 20.0f);
  SceneObject* dot = world_->AddChild(engine::world2d::MakeWorldObject("Dot", {1, 1, 0}));
  auto& renderer = dot->AddComponent<engine::world2d::SpriteRenderer>();
  renderer.SetSprite(sprite);
  renderer.SetColor({0, 1, 0, 1});
  renderer.SetSortingOrder(2);
  // A red wall under it, drawn later but at a lower order, and a blue one over it.
  world_->AddChild(engine::world2d::MakeSprite("Wall", {1, 0, 0}, {3, 3}, {1, 0, 0, 1}, nullptr, 1));
  world_->AddChild(engine::world2d::MakeSprite("Over", {2.5f, 2.5f, 0}, {1, 1}, {0, 0, 1, 1}, nullptr, 3));
  Draw("sprites");

  EXPECT_TRUE(Near(At({0.6f, 1.2f}), Rgba8{0, 255, 0, 255})) << "the picture's white half, tinted";
  EXPECT_TRUE(Near(At({1.4f, 0.7f}), Rgba8{255, 0, 0, 255})) << "the clear half shows the wall";
  EXPECT_TRUE(Near(At({0.4f, 1.2f}), Rgba8{255, 0, 0, 255})) << "outside the unit square";
  EXPECT_TRUE(Near(At({2.2f, 2.2f}), Rgba8{0, 0, 255, 255}));
  EXPECT_TRUE(Near(At({-0.6f, 0.0f}), kBackground));
  // Scaled with its object, about its position.
  dot->SetLocalScale({2, 2, 1});
  Draw("sprites_scaled");
  EXPECT_TRUE(Near(At({0.1f, 1.0f}), Rgba8{0, 255, 0, 255}));
}

TEST_F(WorldPicture, AScribbleOfCloseSharpTurnsHasNoCracks) {
  // Points 0.1 apart turning hard one way and the other, as a finger draws: every corner is too
  // sharp for the inner edges to meet, so each is fanned over the segments' square ends.
  std::vector<Vec2> scribble;
  for (int i = 0; i < 60; ++i) {
    const float t = static_cast<float>(i);
    scribble.push_back({-3.0f + 0.1f * t, (i % 2 == 0 ? 0.0f : 0.09f) + 0.5f * std::sin(t * 0.15f)});
  }
  LineStyle style;
  style.startWidth = style.endWidth = 0.4f;
  style.startColor = style.endColor = {1.0f, 128.0f / 255.0f, 0.0f, 1.0f};
  auto& line = *world_->AddChild(engine::world2d::MakeLine("Line", style))->GetComponent<LineRenderer>();
  for (Vec2 p : scribble) line.AddPosition({p.x, p.y, 0});
  Draw("scribble");
  ExpectDrawnExactlyAround(scribble, 0.2f, kOrange);
}

}  // namespace
