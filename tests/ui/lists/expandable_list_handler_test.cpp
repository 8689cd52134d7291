// The expandable list: a row grows by a tween while the list scrolls it to the viewport's middle,
// scrolling is off meanwhile and rows coming into view get views every frame, requests during an
// animation are ignored, a collapse goes back, the expanded row survives recycling, and a row
// whose handler is gone asks nothing of it.

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/ui/ui_test_fixture.hpp"
#include "list_test_scene.hpp"
#include "ui/lists/expandable_list_handler.hpp"

namespace {

using Korb::ExpandableListHandler;

// A row that records what the list tells it, so that tests can read back its last Setup and its
// collapses. Grow and Shrink pass on to the base's Expand and Collapse, which lets a test start
// either change from the row itself instead of through the handler.
class DetailRow : public Korb::ExpandableListItem<int> {
 public:
  void Initialize(const int& /*value*/) override {}
  void Setup(const int& value, bool isExpanded) override {
    shown = value;
    // Kept apart from the live IsExpanded flag: it holds what the list passed when it last bound
    // this view.
    expandedAtSetup = isExpanded;
  }
  void Collapsed() override { ++collapses; }
  void Removed() override { shown = -1; }
  void Grow(float extra) { Expand(extra); }
  void Shrink() { Collapse(); }
  int shown = -1;
  bool expandedAtSetup = false;
  int collapses = 0;
};

class ExpandableListTest : public ui_testing::UiFixture {
 protected:
  ExpandableListTest() {
    recorder_->SetOutputSize({1080, 1920});
    scene_ = list_testing::MakeListScene(*MakeCanvas());
    RunFrames(1);
    std::vector<int> data(30);
    std::iota(data.begin(), data.end(), 0);
    list_ = &ExpandableListHandler<int>::Create(data, list_testing::RowTemplate<DetailRow>(), *scene_.container,
                                                *scene_.scroll, 0.3f);
    list_->Setup();
  }
  [[nodiscard]] float S() const { return scene_.container->AnchoredPosition().y; }
  DetailRow* View(int index) { return dynamic_cast<DetailRow*>(list_->ViewIn(index)); }
  std::vector<int> RowsWithViews() {
    std::vector<int> rows;
    for (int i = 0; i < 30; ++i) {
      if (View(i) != nullptr) rows.push_back(i);
    }
    return rows;
  }
  // The row's top edge and height below the container's top.
  [[nodiscard]] std::pair<float, float> Row(int index) const {
    engine::ui::LayoutRect* placeholder = list_->Placeholder(index);
    const float h = placeholder->SizeDelta().y;
    return {-placeholder->AnchoredPosition().y - h * 0.5f, h};
  }

  list_testing::ListScene scene_;
  ExpandableListHandler<int>* list_ = nullptr;
};

TEST_F(ExpandableListTest, ExpandingGrowsTheRowAndCentresItWithScrollingOffUntilItEnds) {
  ASSERT_NE(View(0), nullptr) << "rows 0..9 are in view";
  ASSERT_EQ(View(12), nullptr);
  list_->ExpandListItem(12, 300);
  EXPECT_TRUE(list_->IsExpandingOrCollapsing());
  EXPECT_FALSE(scene_.scroll->Enabled());
  list_->ExpandListItem(3, 100);  // ignored while the first runs
  EXPECT_EQ(list_->ExpandedItemIndex(), 12);

  RunGameSeconds(0.15);
  const auto [midTop, midHeight] = Row(12);
  EXPECT_GT(midHeight, 100.0f);
  EXPECT_LT(midHeight, 400.0f);
  EXPECT_GT(S(), 0.0f);
  EXPECT_LT(S(), 900.0f);
  EXPECT_FALSE(RowsWithViews().empty());
  EXPECT_EQ(RowsWithViews().front(), static_cast<int>(S() / 100.0f)) << "views follow the list as it moves";

  RunGameSeconds(0.3);
  EXPECT_FALSE(list_->IsExpandingOrCollapsing());
  EXPECT_TRUE(scene_.scroll->Enabled());
  const auto [top, height] = Row(12);
  EXPECT_FLOAT_EQ(top, 1200.0f);
  EXPECT_FLOAT_EQ(height, 400.0f);
  // The row spans 1200 to 1600, and half the viewport is 500, so the scroll ends at 1400 - 500 =
  // 900.
  EXPECT_NEAR(S(), 900.0f, 0.01f) << "the row's centre (1400) at the viewport's";
  EXPECT_FLOAT_EQ(Row(13).first, 1600.0f) << "rows below moved down";
  // The viewport now covers 900 to 1900. Row 8 ends at 900 and row 16 starts at 1900, so both
  // merely touch an edge and get no view.
  EXPECT_EQ(RowsWithViews(), (std::vector<int>{9, 10, 11, 12, 13, 14, 15}));
  EXPECT_TRUE(View(12)->IsExpanded);

  View(12)->Shrink();
  RunGameSeconds(0.5);
  EXPECT_EQ(list_->ExpandedItemIndex(), -1);
  EXPECT_FLOAT_EQ(Row(12).second, 100.0f);
  // Back at 100 high, row 12 has its centre at 1250, and 1250 - 500 = 750.
  EXPECT_NEAR(S(), 750.0f, 0.01f) << "the collapsed row stays in the middle";
  EXPECT_EQ(View(12)->collapses, 1);
  EXPECT_FALSE(View(12)->IsExpanded);
}

TEST_F(ExpandableListTest, ExpandingAnotherRowCollapsesTheFirstAndTheExpandedRowSurvivesRecycling) {
  View(2)->Grow(300);
  RunGameSeconds(0.5);
  ASSERT_FLOAT_EQ(Row(2).second, 400.0f);
  // Row 2 is still 400 high here and pushes row 4 down to 700..800, which is still in view, so
  // View(4) can be used.
  View(4)->Grow(200);
  RunGameSeconds(0.5);
  EXPECT_FLOAT_EQ(Row(2).second, 100.0f);
  EXPECT_FLOAT_EQ(Row(4).second, 300.0f);
  EXPECT_EQ(list_->ExpandedItemIndex(), 4);

  // Far away and back: row 4 comes back expanded, at its expanded height.
  scene_.container->SetAnchoredPosition({0, 2000});
  RunFrames(1);
  EXPECT_EQ(View(4), nullptr);
  scene_.container->SetAnchoredPosition({0, 0});
  RunFrames(1);
  ASSERT_NE(View(4), nullptr);
  // Setup has to be told of the expansion again, because the view bound to row 4 now need not be
  // the one that was expanded.
  EXPECT_TRUE(View(4)->expandedAtSetup);
  EXPECT_FLOAT_EQ(Row(4).second, 300.0f);
  EXPECT_FALSE(View(3)->expandedAtSetup);
}

// Rows keep their handler by handle: once it is gone (here in the middle of an expansion, whose
// tweens still finish on the placeholders), Expand and Collapse on its rows do nothing.
TEST_F(ExpandableListTest, ARowWhoseHandlerIsGoneDoesNothingOnExpandOrCollapse) {
  DetailRow* row = View(2);
  DetailRow* other = View(5);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(other, nullptr);
  engine::ui::LayoutRect* rowRect = list_->Placeholder(2);
  engine::ui::LayoutRect* otherRect = list_->Placeholder(5);
  row->Grow(300);
  RunGameSeconds(0.1);
  engine::Handle<ExpandableListHandler<int>> handle = list_;
  engine::Destroy(list_);
  list_ = nullptr;
  RunGameSeconds(0.5);  // the grow and the scroll run to their ends; their callbacks find no handler
  ASSERT_FALSE(handle);
  EXPECT_FALSE(row->Handler);
  ASSERT_FLOAT_EQ(rowRect->SizeDelta().y, 400.0f);
  const float s = S();
  other->Grow(200);
  row->Shrink();
  RunGameSeconds(0.5);
  EXPECT_FLOAT_EQ(S(), s);
  EXPECT_FLOAT_EQ(rowRect->SizeDelta().y, 400.0f);
  EXPECT_FLOAT_EQ(otherRect->SizeDelta().y, 100.0f);
  EXPECT_EQ(row->collapses, 0);
}

}  // namespace
