#pragma once
// The casual world alone on a headless 1080 × 1920 window (no canvas: the whole window is the play
// area), with a preferences store of its own: a test hands it levels made in code, starts one and
// draws on it with pointer events in world units, hearing every step of the strokes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "casual/casual_prefs.hpp"
#include "casual/flow/game_manger_special.hpp"
#include "casual/flow/line_creator.hpp"
#include "casual/level/casual_level_data.hpp"
#include "casual/level/level_manager.hpp"
#include "casual/world/casual_world.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/world2d/camera2d.hpp"
#include "platform/headless/headless_backend.hpp"
#include "support/temp_preferences.hpp"

namespace casual_testing {

using Korb::Casual::CasualLevelData;
using Korb::Casual::StrokeEvent;
using Korb::Casual::Vec2;

/// A level made in code: an open 10 × 10 field with the pairs given (touch radius 0.5, drawn
/// 0.4), each solved by a straight stroke, and the walls given.
struct LevelSketch {
  struct Pair {
    std::string name;
    Vec2 a;
    Vec2 b;
  };
  std::vector<Pair> pairs;
  std::vector<Korb::Casual::CasualBox> walls;
  [[nodiscard]] CasualLevelData Build(const std::string& id = "test") const;
};

class CasualFixture : public ::testing::Test {
 protected:
  CasualFixture();
  ~CasualFixture() override;

  /// The levels as the list, the position stored, the world on and the level at that position started.
  void Play(const std::vector<CasualLevelData>& levels, int position = 0);
  [[nodiscard]] engine::Scene& ActiveScene() { return engine_->Runtime().ActiveScene(); }
  void Frames(int count = 1);
  void RunSeconds(double seconds);

  // A finger, in world units (or window pixels); a frame passes after each event.
  void Down(Vec2 world, int pointer = 0);
  void Move(Vec2 world, int pointer = 0);
  void Up(int pointer = 0);
  void DownAtPixel(platform::Vec2 pixel, int pointer = 0);
  void MoveToPixel(platform::Vec2 pixel, int pointer = 0);
  /// Down at the first point, moves every `step` units through the others, up at the last.
  void Stroke(const std::vector<Vec2>& points, float step = 0.25f, bool lift = true);

  [[nodiscard]] Vec2 Pixel(Vec2 world) const;
  [[nodiscard]] Korb::Casual::LineCreator& Drawing() const { return *world_.lineCreator; }
  [[nodiscard]] Korb::Casual::GameMangerSpecial& Flow() const { return *world_.flow; }
  /// The line objects present, by pair name ("Cyan"), in the order they were drawn.
  [[nodiscard]] std::vector<std::string> Lines() const;
  [[nodiscard]] const Korb::Casual::MLine* LineOf(const std::string& pair) const;
  /// The events heard since the last call, as "started Cyan", "blocked Cyan", ...
  std::vector<std::string> TakeEvents();

  testing_support::TempPreferences prefs_;
  std::unique_ptr<platform::HeadlessBackend> backend_;
  std::unique_ptr<engine::Engine> engine_;
  Korb::Casual::CasualWorld world_;
  std::shared_ptr<Korb::Casual::LevelManager> levels_;
  std::vector<std::string> events_;
  platform::Vec2 last_[8] = {};
};

}  // namespace casual_testing
