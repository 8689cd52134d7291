// What the cell views show: the layout, the outline, blocks, path pieces and colours.

#include <gtest/gtest.h>

#include "board/board_fixture.hpp"
#include "board/color_blind_aid.hpp"
#include "board/end_point_symbols.hpp"
#include "board/grid_cell.hpp"
#include "support/temp_preferences.hpp"

namespace {

using board_testing::BoardFixture;
using board_testing::LevelText;
using Korb::Pintara::CellPos;
using Korb::Pintara::GridCell;
using Piece = GridCell::Piece;

// Loads small levels onto a headless board, plays them with pointer events and reads back what
// each cell's view shows: position, scale, visible pieces and colours. The fixture turns a row and
// column into a view or into a list of piece names, and the later fixtures build on it for board
// sizes and for the colour-blind aid. A level has to be loaded before a view is asked for, since
// the views belong to the board's current grid.
class BoardViewTest : public BoardFixture {
 protected:
  GridCell& View(int row, int col) {
    return *grid->grid.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)).gridCell.Get();
  }
  // The names of the path pieces a cell shows.
  std::string Pieces(int row, int col) {
    // The names come in the order of LineSegmentPieces(), parted by single spaces, and "" means no
    // path piece is shown. Comparing with one name therefore also proves that no second piece is
    // visible on the cell.
    std::string names;
    for (const Piece piece : GridCell::LineSegmentPieces()) {
      if (View(row, col).Shows(piece)) names += (names.empty() ? "" : " ") + std::string(GridCell::Name(piece));
    }
    return names;
  }
};

TEST_F(BoardViewTest, CellsAreLaidOutFromTheCentreAndDrawnTwentyUnitsAboveWhereTouchesMap) {
  Load(LevelText("square", std::vector<std::string>(5, "00000"), {"0,0 0,1"}));
  EXPECT_FLOAT_EQ(grid->currentCellSize, 200.0f);  // a 1000 x 1400 container
  const engine::ui::Vec2 topLeft = View(0, 0).RectT().AnchoredPosition();
  // Column 0 is two cells left of the middle column: -2 * 200 = -400. Row 0 is two cells up plus
  // the lift: 2 * 200 + 20 = 420.
  EXPECT_FLOAT_EQ(topLeft.x, -400.0f);
  EXPECT_FLOAT_EQ(topLeft.y, 420.0f);
  // The cell size reaches the view as a scale, so 2.0 at 200 units means a view is 100 units wide
  // unscaled.
  EXPECT_FLOAT_EQ(View(0, 0).RectT().LocalScale().x, 2.0f);
  // Touches map to the board's geometric cells: the top 20 units of the drawn row 0 are above it.
  std::optional<CellPos> cell;
  // Geometric row 0 spans y 300 to 500, while its drawn view spans 320 to 520. So 490 hits the
  // row, and 510 misses although the picture still covers it.
  EXPECT_TRUE(grid->GetCellPos(ToScreen({-400.0f, 490.0f}), cell));
  EXPECT_EQ(cell, CellPos(0, 0));
  EXPECT_FALSE(grid->GetCellPos(ToScreen({-400.0f, 510.0f}), cell));
}

struct SizeCase {
  const char* name;
  int rows;
  int cols;
  float cellSize;
};

// BoardViewTest already derives from the gtest Test class, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class CellSizeTest : public BoardViewTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(CellSizeTest, FollowsTheWidthTallBoardsUseMoreOfItAndNoBoardOutgrowsTheContainer) {
  const SizeCase& c = GetParam();
  Load(LevelText("sized", std::vector<std::string>(static_cast<std::size_t>(c.rows), std::string(c.cols, '0')),
                 {"0,0 0,1"}));
  EXPECT_FLOAT_EQ(grid->currentCellSize, c.cellSize);
  // The outermost cells, as drawn, stay inside the 1000 x 1400 container (less the 20-unit lift).
  const float half = grid->currentCellSize * 0.5f;
  // The 0.01 absorbs float rounding, as in 14 cells of 1000 / 14 units. Both vertical bounds move
  // up by the 20-unit lift, which makes them 720 and -680.
  EXPECT_GE(View(0, 0).RectT().AnchoredPosition().x - half, -500.0f - 0.01f);
  EXPECT_LE(View(0, c.cols - 1).RectT().AnchoredPosition().x + half, 500.0f + 0.01f);
  EXPECT_LE(View(0, 0).RectT().AnchoredPosition().y + half, 700.0f + 20.0f + 0.01f);
  EXPECT_GE(View(c.rows - 1, 0).RectT().AnchoredPosition().y - half, -700.0f + 20.0f - 0.01f);
}

// Worked sizes: 6 x 5 gives 1200 / 6 = 200, which just fills the width with five columns. 9 x 5
// gives 1300 / 9, about 144, so the board is only some 722 wide. For 14 x 12, 1200 / 14 is about
// 85.7 and twelve columns would need 1028, so the width decides and the cell is 1000 / 12.
INSTANTIATE_TEST_SUITE_P(Boards, CellSizeTest,
                         ::testing::Values(SizeCase{"Square", 5, 5, 200.0f}, SizeCase{"Wide", 5, 14, 1000.0f / 14.0f},
                                           SizeCase{"SlightlyTall", 6, 5, 1000.0f * 1.2f / 6.0f},
                                           SizeCase{"Tall", 9, 5, 1000.0f * 1.3f / 9.0f},
                                           // 1.2 widths over the rows would make these wider than the container.
                                           SizeCase{"FourteenByTwelve", 14, 12, 1000.0f / 12.0f},
                                           SizeCase{"ThirteenByTwelve", 13, 12, 1000.0f / 12.0f},
                                           SizeCase{"NineByEight", 9, 8, 1000.0f / 8.0f},
                                           SizeCase{"FourteenByThirteen", 14, 13, 1000.0f / 13.0f}),
                         [](const ::testing::TestParamInfo<SizeCase>& size) { return std::string(size.param.name); });

TEST_F(BoardViewTest, AShortContainerBoundsTheCellSizeToo) {
  // The container shrinks before the level is loaded, so the new height takes part in the layout.
  // Five rows in 500 units allow 100 each, less than the 200 the width would give.
  grid->gridContainer->SetSizeDelta({1000.0f, 500.0f});
  Load(LevelText("square", std::vector<std::string>(5, "00000"), {"0,0 0,1"}));
  EXPECT_FLOAT_EQ(grid->currentCellSize, 100.0f);
}

TEST_F(BoardViewTest, TheOutlineRunsAroundTheOpenCellsOfAShapedBoard) {
  Load(LevelText("ring", {"22222", "20002", "20102", "20002", "22222"}, {"1,1 1,2", "3,1 3,2"}));
  // Blank cells lie above and to the left of (1, 1), so both borders and the corner between them
  // appear. Below it is an open cell, which gets a grid line instead of a border.
  const GridCell& corner = View(1, 1);
  EXPECT_TRUE(corner.Shows(Piece::topBorder));
  EXPECT_TRUE(corner.Shows(Piece::leftBorder));
  EXPECT_TRUE(corner.Shows(Piece::topLeftCorner));
  EXPECT_FALSE(corner.Shows(Piece::bottomBorder));
  EXPECT_FALSE(corner.Shows(Piece::topLine)) << "no grid line towards the outside";
  EXPECT_TRUE(corner.Shows(Piece::bottomLine));
  const GridCell& edge = View(1, 2);
  EXPECT_TRUE(edge.Shows(Piece::topBorder));
  // The left neighbour (1, 1) is open, so the outline runs straight on here and has no corner.
  EXPECT_FALSE(edge.Shows(Piece::topLeftCorner));
  // The blank ring shows nothing at all.
  const GridCell& blank = View(0, 0);
  for (std::size_t i = 0; i < GridCell::kPieceCount; ++i) {
    EXPECT_FALSE(blank.Shows(static_cast<Piece>(i))) << GridCell::Name(static_cast<Piece>(i));
  }
  // A block: no outline towards its neighbours and no grid lines of its own.
  const GridCell& block = View(2, 2);
  EXPECT_TRUE(block.Shows(Piece::block));
  EXPECT_FALSE(block.GridLinesShown());
  EXPECT_FALSE(block.Shows(Piece::topLine));
  // The block at (2, 2) counts as part of the board: the cell above it draws an ordinary grid line
  // on the shared side, not an outline.
  EXPECT_FALSE(View(1, 2).Shows(Piece::bottomBorder));
  EXPECT_TRUE(View(1, 2).Shows(Piece::bottomLine));
}

TEST_F(BoardViewTest, PathPiecesFollowThePathAndTheTintOnlyAfterRelease) {
  Load(LevelText("bend", {"000", "000", "000"}, {"0,0 0,1 1,1 2,1 2,2", "0,2 1,2", "1,0 2,0"}));
  Down(0, 0);
  Move(0, 1);
  Move(1, 1);
  EXPECT_EQ(Pieces(0, 0), "endRight");
  EXPECT_EQ(Pieces(0, 1), "cornerBottomLeft");
  EXPECT_EQ(Pieces(1, 1), "unconnectedTop") << "an unfinished tip points back along the path";
  EXPECT_FALSE(View(0, 1).Shows(Piece::placed)) << "a line being drawn shows no tint";
  // The finger stops at (2, 1), next to the partner at (2, 2), and never enters the partner's
  // cell. After the release the pieces still join the two.
  Move(2, 1);
  Up();
  EXPECT_EQ(Pieces(2, 1), "cornerTopRight");
  EXPECT_EQ(Pieces(2, 2), "endLeft");
  EXPECT_TRUE(View(0, 1).Shows(Piece::placed));
  EXPECT_TRUE(View(2, 2).Shows(Piece::placed)) << "the partner shows the tint once connected";
  const platform::Rgba blue = grid->GetLineColor(0);
  EXPECT_EQ(View(1, 1).activeColor, blue);
  // The path runs straight down through (1, 1), so this corner is not the piece in use there; the
  // line's colour is expected on it all the same.
  EXPECT_EQ(View(1, 1).ColorOf(Piece::cornerTopRight), blue);
  EXPECT_FLOAT_EQ(View(1, 1).ColorOf(Piece::placed).r, blue.r);
  EXPECT_LT(View(1, 1).ColorOf(Piece::placed).a, 0.5f) << "the tint keeps its own alpha";
}

TEST_F(BoardViewTest, NeighbouringEndPointsShowUnconnectedDotsEvenWhenConnected) {
  Load(LevelText("pair", {"00", "00"}, {"0,0 0,1", "1,0 1,1"}));
  Draw({{0, 0}, {0, 1}});
  ASSERT_TRUE(Connected(0));
  // The two end points touch, so there is no middle cell for an end piece to lead to, and the dots
  // look the same as before the line was drawn.
  EXPECT_EQ(Pieces(0, 0), "endUnConnected");
  EXPECT_EQ(Pieces(0, 1), "endUnConnected");
}

TEST_F(BoardViewTest, AnEndPointWhoseOnlyMiddleCellIsCutShowsUnconnectedWhileDrawing) {
  Load(LevelText("cut", {"000", "000", "000"}, {"0,1 1,1 2,1", "1,0 1,1 1,2"}));
  Draw({{0, 1}, {1, 1}});  // line 0: end point, one middle cell, not yet at its partner
  Down(1, 0);
  Move(1, 1);  // line 1 runs over line 0's only middle cell
  // The star marks a cell that is cut but still in the list. This has to be read before Up(),
  // because the release removes cut cells.
  EXPECT_EQ(Path(0), "0_1 1_1* 2_1");
  EXPECT_EQ(Pieces(0, 1), "endUnConnected");
  Up();
}

TEST_F(BoardViewTest, LineColoursRepeatThroughThePalette) {
  grid->lineColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  EXPECT_EQ(grid->GetLineColor(4), (platform::Rgba{0, 1, 0, 1}));
  Load(LevelText("five", {"00000", "00000", "00000", "00000", "00000"},
                 {"0,0 0,1", "1,0 1,1", "2,0 2,1", "3,0 3,1", "4,0 4,1"}));
  // Nothing has been drawn yet; an end point has its line's colour as soon as the level is loaded.
  EXPECT_EQ(View(4, 0).activeColor, (platform::Rgba{0, 1, 0, 1}));
}

TEST_F(BoardViewTest, ABoardWhoseCellViewWasDestroyedStillPlaysAndRedraws) {
  Load(LevelText("bend", {"000", "000", "000"}, {"0,0 0,1 1,1 2,1 2,2", "0,2 1,2", "1,0 2,0"}));
  engine::Destroy(&View(0, 1).Object());
  RunFrames(1);  // gone at the end of the frame
  // The grid keeps its entry for the cell while the handle to the view turns null. From here on
  // View(0, 1) would dereference null, so the checks on this level ask only for other cells'
  // views.
  ASSERT_EQ(grid->grid[0][1].gridCell.Get(), nullptr);
  Down(0, 0);
  Move(0, 1);
  Move(1, 1);
  // The path lives in the line data and still has the cell without a view. The partner 2_2 closes
  // the list even though the line has not reached it.
  EXPECT_EQ(Path(0), "0_0 0_1 1_1 2_2");
  EXPECT_EQ(Pieces(0, 0), "endRight");
  EXPECT_EQ(Pieces(1, 1), "unconnectedTop");
  Up();
  RunFrames(1);
  // A new level has to find enough views although one of the earlier ones is gone. The stroke on
  // it ends at (0, 1), one short of the partner, and the line still counts as connected.
  Load(LevelText("row", {"000"}, {"0,0 0,1 0,2"}));
  Draw({{0, 0}, {0, 1}});
  EXPECT_TRUE(Connected(0));
}

TEST_F(BoardViewTest, CellViewsComeFromThePoolAndAreReusedByTheNextLevel) {
  Load(LevelText("four", {"00", "00"}, {"0,0 0,1", "1,0 1,1"}));
  const std::size_t made = grid->gridCellPool->Objects().size();
  EXPECT_EQ(made, 9u) << "nine are made up front; four are enough";
  Load(LevelText("sixteen", {"0000", "0000", "0000", "0000"}, {"0,0 0,1"}));
  EXPECT_EQ(grid->gridCellPool->Objects().size(), 16u);
  Load(LevelText("four again", {"00", "00"}, {"0,0 0,1", "1,0 1,1"}));
  // The pool grows on demand and does not shrink: the twelve views left over stay in it, switched
  // off, so the total is 16 and only four are active.
  EXPECT_EQ(grid->gridCellPool->Objects().size(), 16u);
  std::size_t active = 0;
  for (engine::SceneObject* view : grid->gridCellPool->Objects()) active += view->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(active, 4u);
}

class ColorBlindBoardTest : public BoardViewTest {
 protected:
  // Three colours match the three lines of the test level, so each line has its own entry and none
  // is reached by wrapping.
  ColorBlindBoardTest() { grid->colorBlindLineColors = {{1, 1, 0.45f, 1}, {0.12f, 0.27f, 1, 1}, {0.7f, 0.2f, 0, 1}}; }
  // The sprite and ink of the symbol a cell shows; no sprite when it shows none.
  std::pair<const engine::ui::Sprite*, platform::Rgba> Symbol(int row, int col) {
    const GridCell& view = View(row, col);
    // Visibility is asked first, so a hidden symbol reads as none whatever sprite the piece holds.
    if (!view.Shows(Piece::endSymbol)) return {nullptr, {}};
    return {view.SpriteOf(Piece::endSymbol).get(), view.ColorOf(Piece::endSymbol)};
  }
  testing_support::TempPreferences prefs_;
};

// With the aid on, every pair's two dots carry the symbol of their line in an ink that stands out
// from the line's colour, the lines take the aid's palette, and path cells carry nothing; through
// drawing and undo the symbols stay where the dots are. Off, nothing changes on the board.
TEST_F(ColorBlindBoardTest, EachPairsDotsCarryTheirLinesSymbolWhileTheAidIsOn) {
  const std::string text = LevelText("aid", {"000", "000", "000"}, {"0,0 0,1 0,2", "1,0 1,1 1,2", "2,0 2,1 2,2"});
  // On comes first, so the second pass also shows that loading with the aid off clears symbols
  // from views that carried them. It also leaves the aid off at the end.
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    Korb::Pintara::ColorBlindAid::SetOn(on);
    Load(text);
    Draw({{0, 0}, {0, 1}, {0, 2}});
    Draw({{1, 0}, {1, 1}});
    grid->UndoLastMove();
    RunFrames(1);
    for (int line = 0; line < 3; ++line) {
      const platform::Rgba color = grid->GetLineColor(line);
      // The comparison has to equal the flag, so with the aid off a line that still had the aid's
      // colour would fail too.
      EXPECT_EQ(color == grid->colorBlindLineColors[static_cast<std::size_t>(line)], on) << "line " << line;
      for (const int col : {0, 2}) {
        const auto [sprite, ink] = Symbol(line, col);
        if (!on) {
          EXPECT_EQ(sprite, nullptr) << "dot " << line << "," << col;
          continue;
        }
        EXPECT_NE(sprite, nullptr) << "dot " << line << "," << col;
        // Pointers are compared, so the same line and pixel size must yield the very same sprite
        // object, not just an equal picture.
        EXPECT_EQ(sprite, Korb::Pintara::EndPointSymbols::Sprite(line, grid->SymbolPixels()).get());
        EXPECT_EQ(ink, Korb::Pintara::EndPointSymbols::InkOn(color, false));
      }
      EXPECT_EQ(Symbol(line, 1).first, nullptr) << "a path cell";
    }
  }
}

}  // namespace
