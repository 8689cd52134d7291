// The recycling list: one placeholder per data object with the right geometry, views only in the
// rows that intersect the viewport (strictly), recycled as it scrolls, re-anchored after a jump
// past the whole range, placeholders kept when the data shrinks, and clicks routed or reported.

#include <gtest/gtest.h>

#include <memory>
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
  std::unique_ptr<RecyclableListHandler<int>> MakeList(int count, bool withClicks = false) {
    std::vector<int> data(static_cast<std::size_t>(count));
    std::iota(data.begin(), data.end(), 0);
    auto list = std::make_unique<RecyclableListHandler<int>>(data, list_testing::RowTemplate<NumberRow>(&built_),
                                                             *scene_.container, *scene_.scroll);
    if (withClicks) list->OnListItemClicked = [this](const int& value) { clicked_.push_back(value); };
    list->Setup();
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
  auto list = MakeList(100);
  ASSERT_EQ(list->PlaceholderCount(), 100);
  EXPECT_FLOAT_EQ(scene_.container->Size().y, 100 * 100) << "the scroll view has the list's length";
  for (int i : {0, 1, 57, 99}) {
    EXPECT_FLOAT_EQ(list->Placeholder(i)->AnchoredPosition().y, -(100.0f * static_cast<float>(i) + 50.0f)) << i;
    EXPECT_FLOAT_EQ(list->Placeholder(i)->SizeDelta().y, 100.0f);
  }
  // Rows 0..9 fill the 1000-unit viewport; row 10 only touches its bottom edge.
  EXPECT_EQ(RowsWithViews(*list), Range(0, 9));
  EXPECT_EQ(list->TopItemIndex(), 0);
  EXPECT_EQ(list->BottomItemIndex(), 9);

  ScrollTo(250);  // rows 2..12 intersect 250..1250
  EXPECT_EQ(RowsWithViews(*list), Range(2, 12));
  ScrollTo(300);  // row 2 touches the top edge now: no view
  EXPECT_EQ(RowsWithViews(*list), Range(3, 12));
  EXPECT_EQ(list->TopItemIndex(), 3);
  EXPECT_EQ(list->BottomItemIndex(), 12);
  ScrollTo(120);
  EXPECT_EQ(RowsWithViews(*list), Range(1, 11));
  // A view is made only when no pooled one is free: never more than a screenful and a bit.
  EXPECT_LE(built_ - 1, 12) << "one copy was built to read the row's size";
}

TEST_F(RecyclableListTest, AJumpPastTheWholeRangeReanchorsInTheDirectionOfTravel) {
  auto list = MakeList(100);
  ScrollTo(5000);
  EXPECT_EQ(RowsWithViews(*list), Range(50, 59));
  ScrollTo(2030);
  EXPECT_EQ(RowsWithViews(*list), Range(20, 30));
  ScrollTo(9000);  // the bottom of the list
  EXPECT_EQ(RowsWithViews(*list), Range(90, 99));
  ScrollTo(0);
  EXPECT_EQ(RowsWithViews(*list), Range(0, 9));
}

TEST_F(RecyclableListTest, AnEmptyListShowsNothingAndShrunkDataKeepsItsPlaceholdersForLater) {
  auto list = MakeList(0);
  EXPECT_TRUE(RowsWithViews(*list).empty());
  EXPECT_EQ(list->TopItemIndex(), 0);
  EXPECT_EQ(list->BottomItemIndex(), 0);
  list->Refresh();
  ScrollTo(10);
  EXPECT_TRUE(RowsWithViews(*list).empty());

  list->UpdateDataObjects(std::vector<int>(40, 0));
  ASSERT_EQ(list->PlaceholderCount(), 40);
  engine::ui::LayoutRect* kept = list->Placeholder(30);
  list->UpdateDataObjects(std::vector<int>(20, 0));
  EXPECT_EQ(list->PlaceholderCount(), 40);
  EXPECT_FALSE(kept->Object().ActiveSelf()) << "switched off, not destroyed";
  RunFrames(1);
  EXPECT_FLOAT_EQ(scene_.container->Size().y, 20 * 100) << "inactive placeholders take no room";
  std::vector<int> grown(60);
  std::iota(grown.begin(), grown.end(), 0);
  list->UpdateDataObjects(grown);
  EXPECT_EQ(list->PlaceholderCount(), 60);
  EXPECT_EQ(list->Placeholder(30), kept) << "the same placeholder is back";
  EXPECT_TRUE(kept->Object().ActiveSelf());
  EXPECT_EQ(RowsWithViews(*list), Range(0, 9));
}

TEST_F(RecyclableListTest, ClicksReachTheHandlersListenerForTheRowsTheViewsShowNow) {
  auto list = MakeList(30, true);
  Tap(list->Placeholder(4)->ScreenCenter());
  EXPECT_EQ(clicked_, (std::vector<int>{4}));
  ScrollTo(1000);
  Tap(list->Placeholder(12)->ScreenCenter());
  EXPECT_EQ(clicked_, (std::vector<int>{4, 12})) << "a recycled view clicks for its new row";
}

TEST_F(RecyclableListTest, WithoutAListenerRowsAreNotWiredAndAClickSaysSo) {
  auto quiet = MakeList(30, false);
  testing_support::LogCapture log;
  RunFrames(1);
  Tap(quiet->Placeholder(2)->ScreenCenter());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[ClickableListItem] OnListItemClicked has not been set"));
}

}  // namespace
