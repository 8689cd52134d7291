// The end-point shapes as the player sees them: a board drawn by the software renderer with each
// shape, at a small and a large cell size, checked where a path leaves an end point. Set
// LUMORA_BOARD_SHOTS to a folder to keep the pictures for a look.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "board/board_builder.hpp"
#include "board/board_fixture.hpp"
#include "board/end_point_shapes.hpp"
#include "board/game_grid.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/ui_builder.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/software_renderer.hpp"
#include "support/temp_preferences.hpp"

namespace {

using board_testing::LevelText;
using Korb::Pintara::CellPos;
using Korb::Pintara::EndPointShapes;

struct RenderCase {
  const char* name;
  int side;         // a side x side board
  int windowWidth;  // the window is 9:16
};

// Line 0 along row 0 (its ends joined right and left), line 1 down the last column (joined down
// and up), line 2 untouched (two lone dots).
std::string Level(int side) {
  std::vector<std::string> rows(static_cast<std::size_t>(side), std::string(static_cast<std::size_t>(side), '0'));
  const int last = side - 1;
  return LevelText("render", rows,
                   {"0,0 0,1 0,2 0,3", fmt::format("0,{0} 1,{0} 2,{0} 3,{0}", last), fmt::format("4,0 4,1 4,{}", 2)});
}

class EndPointRenderTest : public ::testing::TestWithParam<std::tuple<int, RenderCase>> {
 protected:
  void Render() {
    const auto& [shape, c] = GetParam();
    engine::Preferences::SetInt(EndPointShapes::kSelectedShapeKey, shape);
    const int width = c.windowWidth;
    backend_ = platform::HeadlessBackend::WithSoftwareRenderer({width, width * 16 / 9});
    engine_ = std::make_unique<engine::Engine>(*backend_);
    auto canvas = engine::ui::MakeCanvas("Canvas");
    engine::ui::Stretch(engine::ui::RectOf(*canvas->AddChild(engine::ui::MakeImage("Back", {0.05f, 0.06f, 0.09f, 1}))));
    engine::SceneObject* board = canvas->AddChild(Korb::Pintara::MakeBoard({}));
    engine_->Runtime().ActiveScene().AddRoot(std::move(canvas));
    grid_ = Korb::Pintara::BoardGrid(*board);
    grid_->Initialize();
    engine_->RunFrame();
    level_ = std::make_shared<Korb::Pintara::LevelData>(std::make_shared<const std::string>(Level(c.side)), "r", 0);
    save_ = std::make_shared<Korb::Pintara::LevelSaveData>();
    grid_->SetupLevel(level_, save_);
    // Lines 0 and 1 complete, as their solutions lie.
    ASSERT_TRUE(grid_->ShowLineForHint(0));
    ASSERT_TRUE(grid_->ShowLineForHint(1));
    grid_->DrawLines();
    engine_->RunFrame();
    if (const char* folder = std::getenv("LUMORA_BOARD_SHOTS")) {
      std::string error;
      const std::string path =
          (std::filesystem::path(folder) /
           fmt::format("{}_{}_{}.png", EndPointShapes::Names()[static_cast<std::size_t>(shape)], c.name, width))
              .string();
      EXPECT_TRUE(backend_->GetRenderer().SaveScreenshot(path, error)) << error;
    }
  }

  // The drawn centre of a cell in window pixels (cells are drawn 20 units above where touches map).
  [[nodiscard]] platform::Vec2 Drawn(int row, int col, float dx = 0.0f, float dy = 0.0f) const {
    const platform::Vec2 local = grid_->CellCenterLocal(CellPos(row, col));
    const float s = grid_->currentCellSize;
    return grid_->gridContainer->Frame().screen.Apply({local.x + dx * s, local.y + 20.0f + dy * s});
  }

  [[nodiscard]] platform::Rgba8 At(platform::Vec2 p) const {
    auto& renderer = static_cast<platform::SoftwareRenderer&>(backend_->GetRenderer());
    return renderer.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  [[nodiscard]] static bool Near(platform::Rgba8 pixel, platform::Rgba color, int tolerance) {
    auto channel = [](float c) { return static_cast<int>(std::lround(c * 255.0f)); };
    return std::abs(pixel.r - channel(color.r)) <= tolerance && std::abs(pixel.g - channel(color.g)) <= tolerance &&
           std::abs(pixel.b - channel(color.b)) <= tolerance;
  }

  // Every pixel on the way from one point to another (in cell units from the cell's drawn centre)
  // shows the line's colour: no gap and no dark seam where the pictures of two cells meet.
  void ExpectSolid(int line, platform::Vec2 from, platform::Vec2 to, const std::string& what) const {
    const platform::Rgba color = grid_->GetLineColor(line);
    const int steps = 200;
    int bad = 0;
    std::string first;
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / steps;
      const platform::Vec2 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
      const platform::Rgba8 pixel = At(p);
      if (!Near(pixel, color, 24)) {
        if (bad++ == 0) first = fmt::format("({:.1f}, {:.1f}) is ({}, {}, {})", p.x, p.y, pixel.r, pixel.g, pixel.b);
      }
    }
    EXPECT_EQ(bad, 0) << what << ": first off-colour pixel " << first;
  }

  testing_support::TempPreferences prefs_;
  std::shared_ptr<Korb::Pintara::LevelData> level_;
  std::shared_ptr<Korb::Pintara::LevelSaveData> save_;
  std::unique_ptr<platform::HeadlessBackend> backend_;
  std::unique_ptr<engine::Engine> engine_;
  Korb::Pintara::GameGrid* grid_ = nullptr;
};

TEST_P(EndPointRenderTest, PathsLeaveEveryEndPointWithoutAGapAndLoneDotsStayInTheirCell) {
  Render();
  const int last = std::get<1>(GetParam()).side - 1;
  // Along each path's middle from the end point's centre into the next cell, and across the path
  // (80 % of its width of 0.4 cells) right where the two cells meet.
  const float across = 0.16f;
  // A hollow shape has no colour at its centre: the walk starts on its body, 0.3 cells out.
  const float body = 0.3f;
  ExpectSolid(0, Drawn(0, 0, body, 0.0f), Drawn(0, 1), "joined right");
  ExpectSolid(0, Drawn(0, 0, 0.5f, -across), Drawn(0, 0, 0.5f, across), "across the right join");
  ExpectSolid(0, Drawn(0, 3, -body, 0.0f), Drawn(0, 2), "joined left");
  ExpectSolid(0, Drawn(0, 3, -0.5f, -across), Drawn(0, 3, -0.5f, across), "across the left join");
  ExpectSolid(1, Drawn(0, last, 0.0f, -body), Drawn(1, last), "joined down");
  ExpectSolid(1, Drawn(0, last, -across, -0.5f), Drawn(0, last, across, -0.5f), "across the lower join");
  ExpectSolid(1, Drawn(3, last, 0.0f, body), Drawn(2, last), "joined up");
  ExpectSolid(1, Drawn(3, last, -across, 0.5f), Drawn(3, last, across, 0.5f), "across the upper join");
  // A lone dot is a good part of its cell and touches none of the cell's sides.
  const platform::Rgba lone = grid_->GetLineColor(2);
  int covered = 0;
  int onTheRim = 0;
  constexpr int kSamples = 24;
  for (int y = 0; y < kSamples; ++y) {
    for (int x = 0; x < kSamples; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kSamples - 0.5f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSamples - 0.5f;
      if (!Near(At(Drawn(4, 0, dx, dy)), lone, 40)) continue;
      ++covered;
      if (x == 0 || y == 0 || x == kSamples - 1 || y == kSamples - 1) ++onTheRim;
    }
  }
  EXPECT_GE(covered, kSamples * kSamples / 6) << "the lone dot shows";
  EXPECT_EQ(onTheRim, 0) << "the lone dot stays off its cell's sides";
}

INSTANTIATE_TEST_SUITE_P(Shapes, EndPointRenderTest,
                         ::testing::Combine(::testing::Range(0, EndPointShapes::Count()),
                                            ::testing::Values(RenderCase{"FiveByFive", 5, 540},
                                                              RenderCase{"TenByTen", 10, 540},
                                                              RenderCase{"FiveByFiveLarge", 5, 1080},
                                                              RenderCase{"TenByTenLarge", 10, 1080})),
                         [](const ::testing::TestParamInfo<std::tuple<int, RenderCase>>& shapeAndBoard) {
                           return EndPointShapes::Names()[static_cast<std::size_t>(std::get<0>(shapeAndBoard.param))] +
                                  std::get<1>(shapeAndBoard.param).name;
                         });

}  // namespace
