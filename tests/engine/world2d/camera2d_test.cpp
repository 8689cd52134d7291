// The camera: world points to window pixels and back at several window sizes, the aspect following
// the window, where the world draws among the canvases, and which presses reach the world.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/world2d/sprite_renderer.hpp"
#include "world2d_fixture.hpp"

namespace {

using engine::world2d::Bounds2D;
using engine::world2d::Camera2D;
using platform::SizeI;
using world2d_testing::ExpectNear;
using world2d_testing::SceneObject;
using world2d_testing::Vec2;

class CameraTest : public world2d_testing::WorldFixture {};

struct ViewCase {
  const char* name;
  SizeI window;
  float orthographicSize;
  Vec2 cameraAt;
};

void PrintTo(const ViewCase& view, std::ostream* out) { *out << view.name; }

class CameraViewTest : public world2d_testing::WorldFixture, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CameraViewTest, MapsWorldToTheWindowAndBack) {
  const ViewCase& view = GetParam();
  recorder_->SetOutputSize(view.window);
  camera_->SetOrthographicSize(view.orthographicSize);
  camera_->Object().GetComponent<engine::world2d::Transform2D>()->SetPosition({view.cameraAt.x, view.cameraAt.y, -10});
  const float w = static_cast<float>(view.window.width);
  const float h = static_cast<float>(view.window.height);
  const float halfWidth = view.orthographicSize * w / h;

  // The camera's position is the window's centre; the visible box reaches the window's edges, its
  // height fixed by the orthographic size and its width by the window's aspect.
  ExpectNear(camera_->WorldToScreen(view.cameraAt), {w / 2, h / 2}, 1e-3f, "centre");
  const Bounds2D visible = camera_->VisibleBounds();
  ExpectNear(visible.Size(), {2 * halfWidth, 2 * view.orthographicSize}, 1e-4f, "visible size");
  ExpectNear(camera_->WorldToScreen({visible.min.x, visible.max.y}), {0, 0}, 1e-2f, "top-left");
  ExpectNear(camera_->WorldToScreen({visible.max.x, visible.min.y}), {w, h}, 1e-2f, "bottom-right");
  ExpectNear(camera_->ScreenToWorld({0, h}), visible.min, 1e-4f, "bottom-left pixel edge");

  for (float x : {-7.0f, -0.3f, 0.0f, 2.5f, 11.0f}) {
    for (float y : {-4.0f, 0.0f, 0.7f, 9.0f}) {
      const Vec2 world{x, y};
      const Vec2 screen = camera_->WorldToScreen(world);
      ExpectNear(camera_->ScreenToWorld(screen), world, 1e-4f, "round trip");
    }
  }
  // y grows up in the world and down in the window.
  EXPECT_LT(camera_->WorldToScreen({view.cameraAt.x, view.cameraAt.y + 1}).y, h / 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, CameraViewTest,
                         ::testing::Values(ViewCase{"Portrait", {540, 960}, 5.0f, {0, 0}},
                                           ViewCase{"LandscapeMoved", {1280, 720}, 3.5f, {2.0f, -1.5f}},
                                           ViewCase{"TallPhone", {1080, 2400}, 8.0f, {-4.0f, 6.0f}}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(CameraTest, ConversionsFollowTheWindowSize) {
  // A world point keeps its height in the window across a resize of the width; the view widens.
  const Vec2 point{1.0f, 2.0f};
  const Vec2 before = camera_->WorldToScreen(point);
  recorder_->SetOutputSize({1080, 960});
  const Vec2 after = camera_->WorldToScreen(point);
  EXPECT_FLOAT_EQ(after.y, before.y);
  EXPECT_FLOAT_EQ(after.x - 540.0f, before.x - 270.0f);
  EXPECT_FLOAT_EQ(camera_->VisibleBounds().Size().x, 2 * 5.0f * 1080 / 960);
}

TEST_F(CameraTest, RefusesAnOrthographicSizeThatIsNotPositive) {
  for (float bad : {0.0f, -2.0f, std::nanf("")}) camera_->SetOrthographicSize(bad);
  EXPECT_EQ(camera_->OrthographicSize(), 5.0f);
}

class WorldLayerTest : public world2d_testing::WorldFixture {
 protected:
  WorldLayerTest() {
    // A red world square at the centre and a blue interface image over the same spot.
    world_->AddChild(engine::world2d::MakeSprite("Square", {}, {1, 1}, {1, 0, 0, 1}));
    canvas_ = MakeCanvas(0);
    AddImage(canvas_, "Panel", {200, 200}, {}, {0, 0, 1, 1});
  }
  /// The red channel of each quad drawn, in drawing order.
  std::vector<float> DrawnReds() {
    RunFrames(1);
    std::vector<float> reds;
    for (const platform::Quad& quad : recorder_->quads) reds.push_back(quad.color.r);
    return reds;
  }
  SceneObject* canvas_ = nullptr;
};

TEST_F(WorldLayerTest, DrawsUnderOrOverTheCanvasByItsRenderOrder) {
  EXPECT_EQ(DrawnReds(), (std::vector<float>{1.0f, 0.0f})) << "the world under a canvas of order 0 by default";
  camera_->SetRenderOrder(5);
  EXPECT_EQ(DrawnReds(), (std::vector<float>{0.0f, 1.0f}));
  camera_->SetEnabled(false);
  EXPECT_EQ(DrawnReds(), (std::vector<float>{0.0f}));
}

// Polls the camera in its update, as the casual drawing controller does.
class PointerPoller : public engine::Component {
 public:
  std::vector<std::string> seen;
  Camera2D* camera = nullptr;

 protected:
  void Update() override {
    std::string frame;
    if (camera->GetPointerDown()) frame += "down ";
    if (camera->GetPointer()) frame += "held ";
    if (camera->GetPointerUp()) frame += "up ";
    if (!frame.empty()) {
      const Vec2 at = camera->PointerWorldPosition();
      frame += std::to_string(static_cast<int>(std::lround(at.x * 10))) + "," +
               std::to_string(static_cast<int>(std::lround(at.y * 10)));
    }
    seen.push_back(frame);
  }
};

TEST_F(WorldLayerTest, SeesThePressesNoInterfaceElementTook) {
  auto& poller = Place("Controller")->AddComponent<PointerPoller>();
  poller.camera = camera_;
  RunFrames(1);
  poller.seen.clear();

  // On the panel: the canvas keeps the press, its moves and its release.
  const Vec2 panel = Screen({0, 0});
  Down(panel);
  Move({panel.x + 300, panel.y});
  Up({panel.x + 300, panel.y});
  // Beside the panel: the world hears it all, in world units through the camera.
  const Vec2 open = Screen({1.5f, 2.0f});
  Down(open);
  Move(Screen({2.0f, 2.5f}));
  Move(panel);  // over the panel now: still the world's press
  Up(panel);
  RunFrames(1);
  EXPECT_EQ(poller.seen,
            (std::vector<std::string>{"", "", "", "down held 15,20", "held 20,25", "held 0,0", "up 0,0", ""}));
}

TEST_F(WorldLayerTest, ATapWithinOneFrameIsBothPressAndRelease) {
  auto& poller = Place("Controller")->AddComponent<PointerPoller>();
  poller.camera = camera_;
  RunFrames(1);
  poller.seen.clear();
  const Vec2 open = Screen({-2.0f, 0.0f});
  backend_->InjectPointer(platform::InputEvent::Type::PointerDown, open.x, open.y);
  backend_->InjectPointer(platform::InputEvent::Type::PointerUp, open.x, open.y);
  RunFrames(2);
  EXPECT_EQ(poller.seen, (std::vector<std::string>{"down up -20,0", ""}));
}

TEST_F(WorldLayerTest, ADisabledCameraForgetsItsPressAndTheFirstEnabledIsMain) {
  const Vec2 open = Screen({2.0f, 0.0f});
  Down(open);
  EXPECT_TRUE(camera_->GetPointer());
  camera_->SetEnabled(false);
  camera_->SetEnabled(true);
  EXPECT_FALSE(camera_->GetPointer());

  EXPECT_EQ(Camera2D::Main(), camera_);
  auto* second = &ui_testing::Comp<Camera2D>(world_->AddChild(engine::world2d::MakeCamera("Second")));
  EXPECT_EQ(Camera2D::Main(), camera_);
  camera_->Object().SetActive(false);
  EXPECT_EQ(Camera2D::Main(), second);
}

}  // namespace
