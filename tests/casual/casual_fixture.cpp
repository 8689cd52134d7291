/*
 * Builds levels from sketches, starts one in a headless engine and draws on it with injected
 * pointer events. World points go through the main camera to window pixels, so Play has to come
 * first: it builds the world and runs the frames that fit the camera. Down, Move and Up each run a
 * frame after their event, so a test can look at the result at once. Stroke events gather as text
 * in events_ until TakeEvents empties it, while Lines and LineOf read the objects under the lines
 * container.
 */
#include "casual_fixture.hpp"

#include <cmath>

#include "engine/core/scene_object.hpp"

namespace casual_testing {

namespace w2 = engine::world2d;
using Type = platform::InputEvent::Type;

CasualLevelData LevelSketch::Build(const std::string& id) const {
  CasualLevelData level;
  level.id = id;
  level.name = id;
  level.bounds = {{-5, -5}, {5, 5}};
  level.ground = {level.bounds};
  level.lineWidth = 0.26f;
  level.wallThickness = 0.16f;
  for (const Pair& pair : pairs) {
    Korb::Casual::CasualPair made;
    made.name = pair.name;
    made.color = {0.2f, 0.8f, 0.9f, 1.0f};
    made.a = pair.a;
    made.b = pair.b;
    made.radius = 0.5f;
    made.visualRadius = 0.4f;
    level.pairs.push_back(made);
    level.solution.push_back({pair.name, {pair.a, pair.b}});
  }
  level.walls = walls;
  // front() needs an element, so a sketch without pairs leaves the hint as constructed.
  if (!level.solution.empty()) level.hint = level.solution.front();
  return level;
}

CasualFixture::CasualFixture()
    : backend_(platform::HeadlessBackend::WithNullRenderer({1080, 1920})),
      engine_(std::make_unique<engine::Engine>(*backend_)) {}

// The engine goes first, while world_, levels_ and events_ still exist. Left to member order it
// would outlive them, and the stroke listener writes to events_ through this.
CasualFixture::~CasualFixture() { engine_.reset(); }

void CasualFixture::Play(const std::vector<CasualLevelData>& levels, int position) {
  levels_ = std::make_shared<Korb::Casual::LevelManager>();
  for (const CasualLevelData& level : levels) {
    levels_->levels.emplace_back(std::make_shared<const CasualLevelData>(level));
  }
  // StartLevel picks the level by this stored position, so it is written before the flow starts.
  engine::Preferences::SetInt(Korb::Casual::CasualPrefs::SpecialLevelCount, position);
  world_ = Korb::Casual::BuildCasualWorld(engine_->Runtime().ActiveScene(), levels_);
  world_.lineCreator->onStrokeEvent.AddListener(*world_.lineCreator, [this](const StrokeEvent& event) {
    events_.push_back(std::string(Korb::Casual::StrokeEventName(event.kind)) + (event.pair.empty() ? "" : " ") +
                      event.pair);
  });
  world_.root->SetActive(true);
  world_.flow->StartLevel();
  Frames(2);  // started, and the camera fitted to the window
}

void CasualFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->RunFrame();
}

void CasualFixture::RunSeconds(double seconds) {
  const double until = engine_->GetTime().time + seconds;
  // Runs on engine time and can overshoot by part of a frame. The cap of 100000 frames ends the
  // loop if the clock stands still.
  for (int i = 0; i < 100000 && engine_->GetTime().time < until; ++i) engine_->RunFrame();
}

Vec2 CasualFixture::Pixel(Vec2 world) const { return w2::Camera2D::Main()->WorldToScreen(world); }

void CasualFixture::DownAtPixel(platform::Vec2 pixel, int pointer) {
  // Up takes no position and lifts here. The array has eight entries, so pointer must be 0 to 7.
  last_[pointer] = pixel;
  backend_->InjectPointer(Type::PointerDown, pixel.x, pixel.y, pointer);
  Frames();
}

void CasualFixture::MoveToPixel(platform::Vec2 pixel, int pointer) {
  last_[pointer] = pixel;
  backend_->InjectPointer(Type::PointerMove, pixel.x, pixel.y, pointer);
  Frames();
}

void CasualFixture::Down(Vec2 world, int pointer) { DownAtPixel(Pixel(world), pointer); }
void CasualFixture::Move(Vec2 world, int pointer) { MoveToPixel(Pixel(world), pointer); }

void CasualFixture::Up(int pointer) {
  backend_->InjectPointer(Type::PointerUp, last_[pointer].x, last_[pointer].y, pointer);
  Frames();
}

void CasualFixture::Stroke(const std::vector<Vec2>& points, float step, bool lift) {
  Down(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 a = points[i - 1];
    const Vec2 b = points[i];
    // A 6 unit segment at step 0.25 takes 24 moves. Two equal points still take one, which keeps
    // the division below away from zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / step)));
    for (int k = 1; k <= steps; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(steps);
      Move({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
  if (lift) Up();
}

std::vector<std::string> CasualFixture::Lines() const {
  std::vector<std::string> names;
  const engine::SceneObject* container = world_.lineCreator->linesContainer.Get();
  for (const auto& child : container->Children()) {
    if (child->IsDestroyPending() || !child->ActiveSelf()) continue;
    // Drops the "Line" prefix: "LineCyan" gives "Cyan". A child with a name under four characters
    // would make substr throw.
    names.push_back(child->Name().substr(4));
  }
  return names;
}

const Korb::Casual::MLine* CasualFixture::LineOf(const std::string& pair) const {
  const engine::SceneObject* container = world_.lineCreator->linesContainer.Get();
  for (const auto& child : container->Children()) {
    if (!child->IsDestroyPending() && child->ActiveSelf() && child->Name() == "Line" + pair) {
      return child->GetComponent<Korb::Casual::MLine>();
    }
  }
  return nullptr;
}

std::vector<std::string> CasualFixture::TakeEvents() {
  std::vector<std::string> taken;
  taken.swap(events_);
  return taken;
}

}  // namespace casual_testing
