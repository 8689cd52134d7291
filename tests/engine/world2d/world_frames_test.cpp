// A still world costs nothing: the camera resends what it recorded while nothing it draws changed,
// records again after any change it shows, and nothing in the world keeps frames coming.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/ui/sprite.hpp"
#include "engine/world2d/circle_collider2d.hpp"
#include "engine/world2d/line_renderer.hpp"
#include "engine/world2d/polygon_collider2d.hpp"
#include "engine/world2d/sprite_renderer.hpp"
#include "world2d_fixture.hpp"

namespace {

using engine::world2d::LineRenderer;
using engine::world2d::LineStyle;
using engine::world2d::SpriteRenderer;
using engine::world2d::Transform2D;
using world2d_testing::SceneObject;

// Exact comparison, with no tolerance, in drawing order: the same quads in another order count as
// different. Textures are compared by identity, not by their pixels, so a new picture shows up
// here only when the quad names another texture.
bool SameQuads(const std::vector<platform::Quad>& a, const std::vector<platform::Quad>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (int c = 0; c < 4; ++c) {
      if (!(a[i].corners[c] == b[i].corners[c])) return false;
    }
    if (!(a[i].color == b[i].color) || a[i].texture != b[i].texture) return false;
  }
  return true;
}

// Every byte gets the value, alpha included. The size is fixed at 4 × 4, so swapping one square
// for another leaves the sprite's quad where it was.
platform::PixelImage Square(std::uint8_t gray) {
  platform::PixelImage image(4, 4);
  for (std::uint8_t& byte : image.rgba) byte = gray;
  return image;
}

class WorldFramesTest : public world2d_testing::WorldFixture {
 protected:
  WorldFramesTest() {
    // The test keeps its own share of the sprite the dot draws, so a picture can later be changed
    // through the sprite without touching the dot's renderer.
    sprite_ = engine::ui::Sprite::Make(Square(200));
    dot_ = world_->AddChild(engine::world2d::MakeSprite("Dot", {1, 1, 0}, {0.5f, 0.5f}, {0, 1, 1, 1}, sprite_, 2));
    dot_->AddComponent<engine::world2d::CircleCollider2D>();
    LineStyle style;
    style.startWidth = style.endWidth = 0.3f;
    SceneObject* lineObject = world_->AddChild(engine::world2d::MakeLine("Line", style));
    line_ = lineObject->GetComponent<LineRenderer>();
    lineObject->AddComponent<engine::world2d::PolygonCollider2D>();
    for (float x : {0.0f, 0.5f, 1.0f, 1.5f}) line_->AddPosition({x, x * x, 0});
    // Runs the first recordings here, so a test starts from a settled world and a later rise in
    // the count comes from its own change.
    RunFrames(2);
  }
  /// Runs a frame; true when the camera recorded its quads again.
  bool Recorded() {
    // The count is read before the frame because it only tells something as a difference: quads
    // sent again unchanged leave it where it was.
    const std::uint64_t before = camera_->Recordings();
    RunFrames(1);
    return camera_->Recordings() > before;
  }

  std::shared_ptr<engine::ui::Sprite> sprite_;
  SceneObject* dot_ = nullptr;
  LineRenderer* line_ = nullptr;
};

TEST_F(WorldFramesTest, AStillWorldResendsItsQuadsAndAsksForNoFrame) {
  const std::vector<platform::Quad> first = recorder_->quads;
  // Guards the comparisons below, which two empty lists would also pass.
  ASSERT_GT(first.size(), 10u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(Recorded());
    EXPECT_TRUE(SameQuads(recorder_->quads, first));
  }
  // Infinity means that no time is set for a next frame.
  EXPECT_EQ(engine_->IdleUntil(), std::numeric_limits<double>::infinity());
  // Asking the colliders and the camera changes nothing either.
  (void)camera_->ScreenToWorld({10, 10});
  (void)dot_->GetComponent<engine::world2d::CircleCollider2D>()->OverlapPoint({1, 1});
  EXPECT_FALSE(Recorded());
}

TEST_F(WorldFramesTest, RecordsAgainAfterEveryChangeItShows) {
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The changes run in this order on one world, each on top of those before it. The dot is hidden
  // only after the cases that alter it, since a hidden sprite would have nothing to show for them.
  const std::vector<Change> changes{
      {"a point added",
       [&] {
         line_->AddPosition({2, 3, 0});
       }},
      {"a point moved",
       [&] {
         // Point 1 was at (0.5, 0.25), on the curve y = x², so this lifts it by 0.75.
         line_->SetPosition(1, {0.5f, 1.0f, 0});
       }},
      {"the line's colours",
       [&] {
         line_->SetColors({1, 0, 0, 1}, {1, 0, 0, 1});
       }},
      {"a sprite moved",
       [&] {
         dot_->GetComponent<Transform2D>()->SetLocalPosition({2, 1, 0});
       }},
      {"a sprite scaled",
       [&] {
         dot_->SetLocalScale({1.25f, 1.25f, 1});
       }},
      {"a sprite's colour",
       [&] {
         dot_->GetComponent<SpriteRenderer>()->SetColor({1, 1, 0, 1});
       }},
      {"the picture of a shared sprite", [&] { sprite_->SetPicture(Square(90)); }},
      {"an order", [&] { dot_->GetComponent<SpriteRenderer>()->SetSortingOrder(-1); }},
      {"a sprite hidden", [&] { dot_->SetActive(false); }},
      {"the camera moved",
       [&] {
         camera_->Object().GetComponent<Transform2D>()->SetLocalPosition({0.5f, 0, 0});
       }},
      {"the camera zoomed", [&] { camera_->SetOrthographicSize(4.0f); }},
      {"the window resized",
       [&] {
         // Only the width grows, from 540. The height still gives 960 / 8 = 120 pixels a unit
         // after the zoom, so the quads differ by their place and not their size.
         recorder_->SetOutputSize({600, 960});
       }},
  };
  for (const Change& change : changes) {
    // A copy, because the frame run by Recorded() replaces the recorder's list.
    const std::vector<platform::Quad> before = recorder_->quads;
    change.make();
    EXPECT_TRUE(Recorded()) << change.what;
    EXPECT_FALSE(SameQuads(recorder_->quads, before)) << change.what;
    // This second frame also settles the world, so the next change is not credited with a
    // recording left over from this one.
    EXPECT_FALSE(Recorded()) << "once is enough after " << change.what;
  }
  // A collider's shape is not drawn.
  dot_->GetComponent<engine::world2d::CircleCollider2D>()->SetRadius(2.0f);
  EXPECT_FALSE(Recorded());
}

TEST_F(WorldFramesTest, DrawsLowerOrdersFirstAndEqualOrdersInTheOrderTheyWereEnabled) {
  // Neighbouring quads with the same red are folded into one entry, so the list gives the sequence
  // of sprites however many quads each takes. A sprite split by another would appear twice.
  const auto reds = [&] {
    RunFrames(1);
    std::vector<float> out;
    for (const platform::Quad& quad : recorder_->quads) {
      if (out.empty() || out.back() != quad.color.r) out.push_back(quad.color.r);
    }
    return out;
  };
  // The dot and the line would add reds of their own to the list.
  dot_->SetActive(false);
  line_->SetEnabled(false);
  auto add = [&](float red, int order) {
    world_->AddChild(engine::world2d::MakeSprite("S", {}, {1, 1}, {red, 0, 0, 1}, nullptr, order));
  };
  // Added as 0.3, 0.1, 0.4, 0.2 with orders 1, 0, 1, 0: order 0 comes first as 0.1, 0.2, then
  // order 1 as 0.3, 0.4. Neither plain adding order nor reversed ties would give rising reds.
  add(0.3f, 1);
  add(0.1f, 0);
  add(0.4f, 1);
  add(0.2f, 0);
  EXPECT_EQ(reds(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
}

}  // namespace
