/*
 * Turns the plain numbers of a level into trees of scene objects. BuildLevelObject hangs dots,
 * ground, walls, blocks and fans under one root, while the hint and tutorial builders share one
 * template that ties a drawn line to a pointing hand. Walls, fan bars and the board boundary go
 * through MakeWallObject, so a bar looks and collides alike in each of these places. The builders
 * keep no state and return a new object to the caller; FitBoardBoundary instead changes a frame
 * that already exists.
 */
#include "casual/level/level_builder.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/board_art.hpp"
#include "casual/guides/hint_hand_casual.hpp"
#include "casual/guides/hint_line_casual.hpp"
#include "casual/guides/tutorial_hand.hpp"
#include "casual/guides/tutorial_line.hpp"
#include "casual/world/casual_art.hpp"
#include "casual/world/fan_spinner.hpp"
#include "engine/world2d/box_collider2d.hpp"
#include "engine/world2d/circle_collider2d.hpp"
#include "engine/world2d/line_renderer.hpp"
#include "engine/world2d/sprite_renderer.hpp"
#include "engine/world2d/world_builder.hpp"
#include "ui/theme/palette.hpp"

namespace Korb::Casual {
namespace {

namespace w2 = engine::world2d;
using engine::SceneObject;
using engine::Vec3;

// The hand is a little under a unit wide, whatever the level's scale.
constexpr float kHandWidth = 0.85f;

Vec3 At(Vec2 p) { return {p.x, p.y, 0.0f}; }

std::shared_ptr<SceneObject> MakeDot(const CasualPair& pair, Vec2 at, const char* tag) {
  const CasualArt& art = CasualArt::Get();
  const float diameter = 2.0f * pair.visualRadius;
  auto dot = w2::MakeSprite(pair.name, At(at), {diameter, diameter}, pair.color, art.disc, CasualSorting::kDot);
  dot->SetTag(tag);
  auto& collider = dot->AddComponent<w2::CircleCollider2D>();
  collider.SetRadius(pair.radius);
  collider.SetOrder(CasualColliderOrder::kDot);
  // A disc 0.8 wide gets a halo 1.52 wide. As a child the halo moves with its dot, and its lower
  // sorting order keeps it behind the discs.
  const float halo = diameter * 1.9f;
  dot->AddChild(w2::MakeSprite("Halo", {}, {halo, halo}, Korb::Theme::WithAlpha(pair.color, CasualColors::kHaloAlpha),
                               art.halo, CasualSorting::kHalo));
  return dot;
}

// The spinner sits on the parent and the bars are children at its centre, so one rotation turns
// them together. Each bar keeps the name, tag and collider that MakeWallObject gives by default,
// which makes it count as a wall.
std::shared_ptr<SceneObject> MakeFan(const CasualFan& fan) {
  auto object = w2::MakeWorldObject("Fan", At(fan.center));
  auto& spinner = object->AddComponent<FanSpinner>();
  spinner.rotationSpeed = fan.speed;
  for (int arm = 0; arm < fan.arms; ++arm) {
    // A bar reaches out on both sides of the centre, so the arms share half a turn: 2 arms lie at
    // 0 and 90 degrees, 3 arms at 0, 60 and 120. Spread over a full turn, 2 arms would lie on top
    // of each other.
    const CasualBox bar{
        {0.0f, 0.0f}, {fan.length, fan.width}, 180.0f * static_cast<float>(arm) / static_cast<float>(fan.arms)};
    object->AddChild(MakeWallObject(bar, CasualColors::kFan, CasualSorting::kFan));
  }
  // A bar 0.1 wide gets a hub 0.22 across, wide enough to round off the middle where the bars
  // cross.
  const float hub = fan.width * 2.2f;
  object->AddChild(
      w2::MakeSprite("Hub", {}, {hub, hub}, CasualColors::kFan, CasualArt::Get().disc, CasualSorting::kFan));
  return object;
}

// A stroke whose pair is not in the level is drawn in white. The width follows the level's own
// line width: 0.26 gives a guide 0.143 wide.
w2::LineStyle GuideStyle(const CasualLevelData& level, const CasualStroke& stroke) {
  w2::LineStyle style;
  const CasualPair* pair = level.FindPair(stroke.pair);
  const platform::Rgba color =
      Korb::Theme::WithAlpha(pair != nullptr ? pair->color : platform::Rgba{1, 1, 1, 1}, CasualColors::kGuideAlpha);
  // Thinner than a drawn line, and see-through: a way to draw, not a line drawn.
  style.startWidth = style.endWidth = level.lineWidth * 0.55f;
  style.startColor = style.endColor = color;
  return style;
}

// Line must offer `hintline` and `points`, and Hand `_hintLine`. The stroke needs at least one
// point, because the hand starts on the first. The line component is made before the hand, which
// is given its address.
template <typename Line, typename Hand>
std::shared_ptr<SceneObject> MakeGuide(const char* name, const CasualLevelData& level, const CasualStroke& stroke) {
  auto root = w2::MakeWorldObject(name);
  SceneObject* drawn = root->AddChild(w2::MakeLine("Guide", GuideStyle(level, stroke), CasualSorting::kGuide));
  auto& line = root->AddComponent<Line>();
  line.hintline = drawn->GetComponent<w2::LineRenderer>();
  line.points = stroke.points;
  const auto& board = Korb::Pintara::BoardArt::Get();
  SceneObject* handObject =
      root->AddChild(w2::MakeSprite("Hand", At(stroke.points.front()), {kHandWidth, kHandWidth * board.kHandAspect},
                                    {1, 1, 1, 1}, board.hand, CasualSorting::kHand));
  // With the pivot on the fingertip, the hand's position is the point it touches, so it starts
  // with the finger on the stroke's first point.
  handObject->GetComponent<w2::SpriteRenderer>()->SetPivot(Korb::Pintara::BoardArt::kHandFingertip);
  handObject->AddComponent<Hand>()._hintLine = &line;
  return root;
}

}  // namespace

// The collider is the full rectangle of the box, while the drawn ends are rounded inside it.
// Position and angle are set on the parent, so the drawn pieces are laid out along its own axes
// and turn with it.
std::shared_ptr<SceneObject> MakeWallObject(const CasualBox& box, platform::Rgba color, int sortingOrder,
                                            bool collider) {
  auto wall = w2::MakeWorldObject(CasualNames::kWallName, At(box.center));
  wall->SetTag(CasualNames::kWallTag);
  wall->SetLocalRotation({0.0f, 0.0f, box.angle});
  if (collider) {
    auto& shape = wall->AddComponent<w2::BoxCollider2D>();
    shape.SetSize(box.size);
    shape.SetOrder(CasualColliderOrder::kWall);
  }
  // Drawn as a bar with round ends: the middle, and a disc at each end of the long side.
  const bool wide = box.size.x >= box.size.y;
  const float length = wide ? box.size.x : box.size.y;
  const float thick = wide ? box.size.y : box.size.x;
  // The end discs take half a thickness at each end, so the bar keeps its full length: a 3 by 0.16
  // box has a middle of 2.84 and discs centred at 1.42 either side, reaching 1.5. A square box has
  // a middle of 0 and both discs at its centre.
  const float middle = std::max(0.0f, length - thick);
  const Vec2 middleSize = wide ? Vec2{middle, thick} : Vec2{thick, middle};
  wall->AddChild(w2::MakeSprite("Bar", {}, middleSize, color, nullptr, sortingOrder));
  const CasualArt& art = CasualArt::Get();
  for (const float side : {-0.5f, 0.5f}) {
    const Vec3 end = wide ? Vec3{side * middle, 0.0f, 0.0f} : Vec3{0.0f, side * middle, 0.0f};
    wall->AddChild(w2::MakeSprite("End", end, {thick, thick}, color, art.disc, sortingOrder));
  }
  return wall;
}

std::shared_ptr<SceneObject> BuildLevelObject(const CasualLevelData& level) {
  auto root = w2::MakeWorldObject("Level");
  // The dot holder comes first: the controller counts the level's pairs by its children.
  SceneObject* dots = root->AddChild(w2::MakeWorldObject("Dots"));
  // Two children per pair, `a` then `b`, so 3 pairs give 6 children. Anything else added under
  // this holder would upset that count.
  for (const CasualPair& pair : level.pairs) {
    dots->AddChild(MakeDot(pair, pair.a, CasualNames::kFirstDotTag));
    dots->AddChild(MakeDot(pair, pair.b, CasualNames::kSecondDotTag));
  }
  SceneObject* ground = root->AddChild(w2::MakeWorldObject("Ground"));
  for (const Bounds2D& rect : level.ground) {
    ground->AddChild(
        w2::MakeSprite("Cell", At(rect.Center()), rect.Size(), CasualColors::kGround, nullptr, CasualSorting::kGround));
  }
  SceneObject* walls = root->AddChild(w2::MakeWorldObject("Walls"));
  for (const CasualBox& wall : level.walls)
    walls->AddChild(MakeWallObject(wall, CasualColors::kWall, CasualSorting::kWall));
  SceneObject* blocks = root->AddChild(w2::MakeWorldObject("Blocks"));
  // A block is one sprite stretched to its size instead of a round-ended bar, so it skips
  // MakeWallObject. Its name, tag and collider order must match those of a wall for it to stop
  // lines in the same way.
  for (const CasualBox& block : level.blocks) {
    auto object = w2::MakeSprite(CasualNames::kWallName, At(block.center), block.size, CasualColors::kBlock,
                                 CasualArt::Get().block, CasualSorting::kWall);
    object->SetTag(CasualNames::kWallTag);
    object->SetLocalRotation({0.0f, 0.0f, block.angle});
    auto& shape = object->AddComponent<w2::BoxCollider2D>();
    shape.SetSize(block.size);
    shape.SetOrder(CasualColliderOrder::kWall);
    blocks->AddChild(std::move(object));
  }
  SceneObject* fans = root->AddChild(w2::MakeWorldObject("Fans"));
  for (const CasualFan& fan : level.fans) fans->AddChild(MakeFan(fan));
  return root;
}

std::shared_ptr<SceneObject> BuildHintObject(const CasualLevelData& level) {
  return MakeGuide<HintLine_Casual, HintHand_Casual>("Hint", level, level.hint);
}

std::shared_ptr<SceneObject> BuildTutorialObject(const CasualLevelData& level) {
  return MakeGuide<TutorialLine, TutorialHand>("Tutorial", level, level.tutorial ? *level.tutorial : level.hint);
}

// Clears every child of `frame`, not just walls, so the frame should hold nothing but the
// boundary.
void FitBoardBoundary(SceneObject& frame, const Bounds2D& bounds, float thickness) {
  // Switched off first: a destroyed wall keeps its collider until the end of the frame.
  for (const auto& child : frame.Children()) {
    child->SetActive(false);
    engine::Destroy(child.get());
  }
  // Added after the loop above has ended, so that loop meets only the old walls and does not
  // destroy the new ones.
  for (const CasualBox& wall : BoardBoundaryWalls(bounds, thickness)) {
    frame.AddChild(MakeWallObject(wall, CasualColors::kWall, CasualSorting::kWall));
  }
}

}  // namespace Korb::Casual
