// The end-point shape the player chose, as the board's layout applies it: the stored selection on
// every cell view, and a stored number that names no shape.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/board_fixture.hpp"
#include "board/end_point_shapes.hpp"
#include "board/grid_cell.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/image.hpp"
#include "support/log_capture.hpp"
#include "support/temp_preferences.hpp"

namespace {

using board_testing::BoardFixture;
using board_testing::LevelText;
using Korb::Pintara::EndPointShapes;
using Korb::Pintara::GridCell;

// Two rows with one line each, so both lines have end points at columns 0 and 2.
const std::string kLevel = LevelText("shapes", {"000", "000"}, {"0,0 0,1 0,2", "1,0 1,1 1,2"});

class EndPointShapesTest : public BoardFixture {
 protected:
  // The shapes the cell views' lone-dot pictures belong to, by index.
  std::set<int> ShapesOnTheViews() {
    // Shapes are recognised by sprite identity, not by pixels. The result is a set, so comparing
    // it with a single index also shows that no view carries another known shape.
    std::set<int> found;
    for (const auto& row : grid->grid) {
      for (const auto& cell : row) {
        const GridCell* view = cell.gridCell.Get();
        if (view == nullptr) continue;
        const auto& sprite = view->SpriteOf(GridCell::Piece::endUnConnected);
        for (int shape = 0; shape < EndPointShapes::Count(); ++shape) {
          // The size the layout picked isn't known here, so each size class is tried.
          for (const int pixels : EndPointShapes::kSizeClasses) {
            const auto& info = EndPointShapes::Info(shape, static_cast<float>(pixels));
            if (info.endUnConnected == sprite) {
              found.insert(shape);
              // Once the lone dot matches, the joined pictures must come from the same shape and
              // size; a view with mixed pictures fails here.
              EXPECT_EQ(view->SpriteOf(GridCell::Piece::endTop), info.endTop);
              EXPECT_EQ(view->SpriteOf(GridCell::Piece::endRight), info.endRight);
            }
          }
        }
      }
    }
    return found;
  }

  testing_support::TempPreferences prefs_;
};

// Pictures are gathered by address, so one shared between two shapes or two directions makes the
// set smaller than five per shape.
TEST_F(EndPointShapesTest, EightOrMoreShapesCircleFirstEachWithItsOwnPictures) {
  ASSERT_GE(EndPointShapes::Count(), 8);
  EXPECT_EQ(EndPointShapes::Names().front(), "Circle");
  std::set<const void*> pictures;
  for (int shape = 0; shape < EndPointShapes::Count(); ++shape) {
    const auto& info = EndPointShapes::Info(shape, 100.0f);
    for (const auto* sprite : {&info.endUnConnected, &info.endTop, &info.endBottom, &info.endLeft, &info.endRight}) {
      ASSERT_NE(*sprite, nullptr);
      pictures.insert(sprite->get());
    }
  }
  EXPECT_EQ(pictures.size(), static_cast<std::size_t>(EndPointShapes::Count()) * 5);
}

TEST_F(EndPointShapesTest, TheStoredShapeIsOnEveryViewAfterARestartAndFromTheNextLayoutOn) {
  // Shape 3 isn't the fallback circle, so a selection lost on the way can't pass unnoticed.
  engine::Preferences::SetInt(EndPointShapes::kSelectedShapeKey, 3);
  engine::Preferences::Close();  // the store read back from its file, as after a restart
  Load(kLevel);
  EXPECT_EQ(ShapesOnTheViews(), std::set<int>{3});
  engine::Preferences::SetInt(EndPointShapes::kSelectedShapeKey, 5);
  // Storing a new number doesn't touch views already laid out; the second Load applies it.
  EXPECT_EQ(ShapesOnTheViews(), std::set<int>{3}) << "the board on screen keeps its shape";
  Load(kLevel);
  EXPECT_EQ(ShapesOnTheViews(), std::set<int>{5});
}

TEST_F(EndPointShapesTest, AStoredNumberNamingNoShapeDrawsTheCircleWithOneWarning) {
  // Count() is one past the last valid index and -4 lies below the first, so both ends of the
  // range are tried.
  for (const int stored : {EndPointShapes::Count(), -4}) {
    // A fresh capture for each number, so the second bad number has to give its own warning.
    testing_support::LogCapture log;
    engine::Preferences::SetInt(EndPointShapes::kSelectedShapeKey, stored);
    EXPECT_FALSE(EndPointShapes::StoredSelection().has_value()) << stored;
    Load(kLevel);
    // The repeated layout shows that the same bad number isn't reported again.
    Load(kLevel);
    EXPECT_EQ(ShapesOnTheViews(), std::set<int>{0}) << stored;
    EXPECT_EQ(log.CountContaining("is not one of the"), 1U) << stored;
  }
  // After the bad numbers, a valid one is accepted again.
  engine::Preferences::SetInt(EndPointShapes::kSelectedShapeKey, 2);
  EXPECT_EQ(EndPointShapes::StoredSelection(), 2);
}

}  // namespace
