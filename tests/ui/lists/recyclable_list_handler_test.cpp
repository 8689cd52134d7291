// The recycling list: one placeholder per data object with the right geometry, views only in the
// rows that intersect the viewport (strictly, wherever the container's layout puts them), recycled
// as it scrolls, re-anchored after a jump past the whole range, placeholders kept when the data
// shrinks, clicks routed or reported, and nothing done by a handler that is gone.

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <vector>

#include "engine/ui/ui_test_fixture.hpp"
#include "list_test_scene.hpp"
#include "support/log_capture.hpp"
#include "ui/lists/recyclable_list_handler.hpp"

namespace {

using Korb::RecyclableListHandler;

class NumberRow : public Korb::RecyclableListItem<int> {
 public:
  void Initialize(const int& /*value*/) override { ++initialized; }
  void Setup(const int& value) override { shown = value; }
  void Removed() override { shown.reset(); }
  int initialized = 0;
  std::optional<int> shown;
};

class RecyclableListTest : public ui_testing::UiFixture {
 protected:
  RecyclableListTest() {
    recorder_->SetOutputSize({1080, 1920});
    scene_ = list_testing::MakeListScene(*MakeCanvas());
    RunFrames(1);
  }
  RecyclableListHandler<int>& MakeList(int count, bool withClicks = false) {
    std::vector<int> data(static_cast<std::size_t>(count));
    std::iota(data.begin(), data.end(), 0);
    auto& list = RecyclableListHandler<int>::Create(data, list_testing::RowTemplate<NumberRow>(&built_),
                                                    *scene_.container, *scene_.scroll);
    if (withClicks) list.OnListItemClicked = [this](const int& value) { clicked_.push_back(value); };
    list.Setup();
    return list;
  }
  // Scrolls to `s` the way the scroll view does: the content moves, the notification follows.
  void ScrollTo(float s) {
    scene_.container->SetAnchoredPosition({0, s});
    RunFrames(1);
  }
  // The rows holding a view, in order, and checks each shows its own number.
  std::vector<int> RowsWithViews(RecyclableListHandler<int>& list) {
    std::vector<int> rows;
    for (int i = 0; i < list.PlaceholderCount(); ++i) {
      if (auto* view = dynamic_cast<NumberRow*>(list.ViewIn(i))) {
        rows.push_back(i);
        EXPECT_EQ(view->shown, i);
      }
    }
    return rows;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
  }

  list_testing::ListScene scene_;
  int built_ = 0;
  std::vector<int> clicked_;
};

TEST_F(RecyclableListTest, PlaceholdersSpanTheWholeListAndOnlyRowsInViewHoldViews) {
  auto& list = MakeList(100);
  ASSERT_EQ(list.PlaceholderCount(), 100);
  EXPECT_FLOAT_EQ(scene_.container->Size().y, 100 * 100) << "the scroll view has the list's length";
  for (int i : {0, 1, 57, 99}) {
    EXPECT_FLOAT_EQ(list.Placeholder(i)->AnchoredPosition().y, -(100.0f * static_cast<float>(i) + 50.0f)) << i;
    EXPECT_FLOAT_EQ(list.Placeholder(i)->SizeDelta().y, 100.0f);
  }
  // Rows 0..9 fill the 1000-unit viewport; row 10 only touches its bottom edge.
  EXPECT_EQ(RowsWithViews(list), Range(0, 9));
  EXPECT_EQ(list.TopItemIndex(), 0);
  EXPECT_EQ(list.BottomItemIndex(), 9);

  ScrollTo(250);  // rows 2..12 intersect 250..1250
  EXPECT_EQ(RowsWithViews(list), Range(2, 12));
  ScrollTo(300);  // row 2 touches the top edge now: no view
  EXPECT_EQ(RowsWithViews(list), Range(3, 12));
  EXPECT_EQ(list.TopItemIndex(), 3);
  EXPECT_EQ(list.BottomItemIndex(), 12);
  ScrollTo(120);
  EXPECT_EQ(RowsWithViews(list), Range(1, 11));
  // A view is made only when no pooled one is free: never more than a screenful and a bit.
  EXPECT_LE(built_ - 1, 12) << "one copy was built to read the row's size";
}

TEST_F(RecyclableListTest, AJumpPastTheWholeRangeReanchorsInTheDirectionOfTravel) {
  auto& list = MakeList(100);
  ScrollTo(5000);
  EXPECT_EQ(RowsWithViews(list), Range(50, 59));
  ScrollTo(2030);
  EXPECT_EQ(RowsWithViews(list), Range(20, 30));
  ScrollTo(9000);  // the bottom of the list
  EXPECT_EQ(RowsWithViews(list), Range(90, 99));
  ScrollTo(0);
  EXPECT_EQ(RowsWithViews(list), Range(0, 9));
}

TEST_F(RecyclableListTest, AnEmptyListShowsNothingAndShrunkDataKeepsItsPlaceholdersForLater) {
  auto& list = MakeList(0);
  EXPECT_TRUE(RowsWithViews(list).empty());
  EXPECT_LT(list.BottomItemIndex(), list.TopItemIndex()) << "no row holds a view";
  list.Refresh();
  ScrollTo(10);
  EXPECT_TRUE(RowsWithViews(list).empty());

  list.UpdateDataObjects(std::vector<int>(40, 0));
  ASSERT_EQ(list.PlaceholderCount(), 40);
  engine::ui::LayoutRect* kept = list.Placeholder(30);
  list.UpdateDataObjects(std::vector<int>(20, 0));
  EXPECT_EQ(list.PlaceholderCount(), 40);
  EXPECT_FALSE(kept->Object().ActiveSelf()) << "switched off, not destroyed";
  RunFrames(1);
  EXPECT_FLOAT_EQ(scene_.container->Size().y, 20 * 100) << "inactive placeholders take no room";
  std::vector<int> grown(60);
  std::iota(grown.begin(), grown.end(), 0);
  list.UpdateDataObjects(grown);
  EXPECT_EQ(list.PlaceholderCount(), 60);
  EXPECT_EQ(list.Placeholder(30), kept) << "the same placeholder is back";
  EXPECT_TRUE(kept->Object().ActiveSelf());
  EXPECT_EQ(RowsWithViews(list), Range(0, 9));
}

TEST_F(RecyclableListTest, ClicksReachTheHandlersListenerForTheRowsTheViewsShowNow) {
  auto& list = MakeList(30, true);
  Tap(list.Placeholder(4)->ScreenCenter());
  EXPECT_EQ(clicked_, (std::vector<int>{4}));
  ScrollTo(1000);
  Tap(list.Placeholder(12)->ScreenCenter());
  EXPECT_EQ(clicked_, (std::vector<int>{4, 12})) << "a recycled view clicks for its new row";
}

TEST_F(RecyclableListTest, WithoutAListenerRowsAreNotWiredAndAClickSaysSo) {
  auto& quiet = MakeList(30, false);
  testing_support::LogCapture log;
  RunFrames(1);
  Tap(quiet.Placeholder(2)->ScreenCenter());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[ClickableListItem] OnListItemClicked has not been set"));
}

// The level list's container has spacing and padding: the rows with views are exactly those the
// laid-out placeholders put in the viewport, at every offset of a slow scroll down and back.
TEST_F(RecyclableListTest, RowsWithViewsAreTheLaidOutRowsInTheViewportWithSpacingAndPadding) {
  engine::SceneObject* canvas = scene_.container->Object().Parent()->Parent();
  scene_.container->Object().Parent()->SetActive(false);  // the plain scene's list is not this one
  const list_testing::ListScene spaced = list_testing::MakeListScene(*canvas, {600, 1000}, 24, {0, 0, 40, 60});
  RunFrames(1);
  std::vector<int> data(60);
  std::iota(data.begin(), data.end(), 0);
  auto& list = RecyclableListHandler<int>::Create(data, list_testing::RowTemplate<NumberRow>(), *spaced.container,
                                                  *spaced.scroll);
  list.Setup();
  const float end = spaced.container->Size().y - 1000.0f;
  ASSERT_FLOAT_EQ(end, 40 + 60 * 100 + 59 * 24 + 60 - 1000);
  std::vector<float> offsets;
  for (int step = 0; step * 37 <= static_cast<int>(end); ++step) offsets.push_back(static_cast<float>(step * 37));
  for (int step = 0; step * 53 <= static_cast<int>(end); ++step) offsets.push_back(end - static_cast<float>(step * 53));
  for (const float s : {0.0f, 40.0f, 140.0f, 164.0f, end}) offsets.push_back(s);  // edges touching rows
  for (const float s : offsets) {
    spaced.container->SetAnchoredPosition({0, s});
    RunFrames(1);
    std::vector<int> expected;
    for (int i = 0; i < list.PlaceholderCount(); ++i) {
      const engine::ui::LayoutRect* row = list.Placeholder(i);
      const float top = -row->AnchoredPosition().y - row->SizeDelta().y * 0.5f;
      if (top + row->SizeDelta().y > s && top < s + 1000) expected.push_back(i);
    }
    ASSERT_EQ(RowsWithViews(list), expected) << "at " << s;
  }
}

// The handler goes with its container, or alone: its scroll listener, its rows' clicks and its
// views' pool all know it by its id, so scrolling and tapping afterwards reach nothing.
TEST_F(RecyclableListTest, AfterTheHandlerIsGoneScrollsAndClicksReachNothing) {
  auto& list = MakeList(30, true);
  engine::Handle<RecyclableListHandler<int>> handle = &list;
  engine::ui::LayoutRect* row = list.Placeholder(4);
  engine::Destroy(&list);
  RunFrames(1);
  ASSERT_FALSE(handle);
  Tap(row->ScreenCenter());
  ScrollTo(1500);
  ScrollTo(0);
  EXPECT_TRUE(clicked_.empty());
  EXPECT_EQ(row->Object().ChildCount(), 1u) << "the views stay where they were";
}

}  // namespace
