/*
 * Keeps one contiguous range of rows, topItemIndex_ to bottomItemIndex_, bound to pooled views,
 * and resizes placeholders while it moves the container. Setup comes first: it subscribes to the
 * scroll view and makes the placeholders, then Reset fills from row 0. From then on a scroll
 * notification leads to UpdateList, which trims the range and extends it at both ends. An
 * expansion or collapse starts height and position tweens, and a routine on the runner calls the
 * same UpdateList until a height tween's callback clears isExpandingOrCollapsing_.
 */
#pragma once
// A list like RecyclableListHandler (one placeholder per data object, views only for the rows in
// view, from a pool) in which one row at a time can expand: its placeholder's height grows by a
// tween while the list scrolls so the row ends up centred in the viewport (its top at the
// viewport's top when it is taller than the viewport), and collapses again the same way. While a
// row expands or collapses, scrolling is off and the rows entering or leaving the view get or lose
// their views every frame; other expand and collapse requests are ignored. The expanded row
// survives recycling: scrolled out and back in, it comes back expanded.
//
// The container is set up as for the recyclable list (see list_geometry.hpp).

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_builder.hpp"
#include "ui/animation/ui_animation.hpp"
#include "ui/lists/expandable_list_item.hpp"
#include "ui/lists/list_geometry.hpp"
#include "ui/lists/list_routine_runner.hpp"
#include "ui/pool/object_pool.hpp"

namespace Korb {

// The item template has to carry a component derived from ExpandableListItem<T>; AddListItem binds
// a view through that component and stops without it.
template <typename T>
class ExpandableListHandler {
 public:
  using Item = ExpandableListItem<T>;

  // The container and scroll view are kept as handles and tested for null on use, so either may be
  // destroyed before the handler.
  ExpandableListHandler(std::vector<T> dataObjects, engine::Template listItemTemplate,
                        engine::ui::LayoutRect& listContainer, engine::ui::ScrollRect& listScrollRect,
                        float expandAnimDuration)
      : dataObjects_(std::move(dataObjects)),
        listItemTemplate_(std::move(listItemTemplate)),
        listContainer_(&listContainer),
        listScrollRect_(&listScrollRect),
        expandAnimDuration_(expandAnimDuration) {
    // The row size comes from a temporary copy of the template; if none can be built, the default
    // of itemSize_ stays.
    if (auto probe = listItemTemplate_.Build()) itemSize_ = engine::ui::RectOf(*probe).SizeDelta();
    engine::SceneObject* poolContainer = ObjectPool::CreatePoolContainer(&listContainer.Object(), "pool_container");
    listItemPool_ =
        std::make_unique<ObjectPool>(listItemTemplate_, 0, poolContainer, ObjectPool::PoolBehaviour::DeactivateObject);
    // A runner already on the container is reused, so a second handler on the same container adds
    // no further component.
    runner_ = listContainer.GetComponent<ListRoutineRunner>();
    if (!runner_) runner_ = &listContainer.Object().AddComponent<ListRoutineRunner>();
  }
  // Everything that captured this is cut off here: tween callbacks through alive_, the routine,
  // the scroll listener, and the views, whose Expand and Collapse do nothing once Handler is null.
  ~ExpandableListHandler() {
    *alive_ = false;
    if (ListRoutineRunner* runner = runner_.Get()) runner->StopRoutine(inFlight_);
    if (engine::ui::ScrollRect* scroll = listScrollRect_.Get(); scroll != nullptr && listener_ != 0) {
      scroll->onValueChanged.RemoveListener(listener_);
    }
    for (engine::SceneObject* object : listItemPool_->Objects()) {
      if (Item* item = object->GetComponent<Item>()) item->Handler = nullptr;
    }
  }
  // Not copyable, because the scroll listener, the tween callbacks and the views hold this
  // object's address.
  ExpandableListHandler(const ExpandableListHandler&) = delete;
  ExpandableListHandler& operator=(const ExpandableListHandler&) = delete;

  /// Called with every view the pool makes, before its Initialize.
  std::function<void(Item&)> OnItemCreated;

  // Calling it again neither subscribes twice nor duplicates placeholders: listener_ is tested
  // against 0, and only the missing placeholders are added.
  void Setup() {
    if (engine::ui::ScrollRect* scroll = listScrollRect_.Get(); scroll != nullptr && listener_ == 0) {
      listener_ = scroll->onValueChanged.AddListener([this](engine::ui::Vec2) { UpdateList(false); });
    }
    engine::ui::LayoutRect* container = listContainer_.Get();
    if (container == nullptr) return;
    while (placeholders_.size() < dataObjects_.size()) {
      placeholders_.emplace_back(list_geometry::MakePlaceholder(container->Object(), itemSize_));
    }
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    Reset();
  }

  void Reset() {
    engine::ui::LayoutRect* container = listContainer_.Get();
    if (container == nullptr) return;
    container->SetAnchoredPosition({0.0f, 0.0f});
    for (const engine::Handle<engine::ui::LayoutRect>& placeholder : placeholders_) {
      if (engine::ui::LayoutRect* rect = placeholder.Get()) RemoveListItem(*rect);
    }
    // Forced rather than marked, because the fill below measures placeholder positions at once.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    // Cleared before the fill, since AddListItem reads it to choose a row's height and its
    // IsExpanded state.
    expandedItemIndex_ = -1;
    UpdateList(true);
  }

  void Refresh() {
    // The test against Count() matters for an empty list, where both ends of the range are 0
    // although there is no row 0.
    for (int i = topItemIndex_; i <= bottomItemIndex_ && i < Count(); ++i) {
      if (Item* view = ViewIn(i)) view->Setup(dataObjects_[static_cast<std::size_t>(i)], i == expandedItemIndex_);
    }
  }

  // With reset, the views must already have been removed, as Reset does. Otherwise recycling goes
  // first so the fills start from rows in view. Example: rows 3 to 7 hold views and row 3 leaves
  // as row 8 enters; recycling makes the top 4, the upward fill stops at row 3 and returns 4, and
  // the downward fill adds row 8 and returns 8.
  void UpdateList(bool reset) {
    if (reset) {
      topItemIndex_ = 0;
      bottomItemIndex_ = FillList(0, 1);
      return;
    }
    RecycleList();
    topItemIndex_ = FillList(topItemIndex_, -1);
    bottomItemIndex_ = FillList(bottomItemIndex_, 1);
  }

  void ExpandListItem(int index, float extraHeight) {
    engine::ui::LayoutRect* placeholder = Placeholder(index);
    if (isExpandingOrCollapsing_ || placeholder == nullptr) return;
    // Has to precede setting the flag, which would make CollapseListItem return at once. The old
    // row shrinks while the new one grows.
    if (expandedItemIndex_ != -1) CollapseListItem(expandedItemIndex_, true);
    isExpandingOrCollapsing_ = true;
    const float height = itemSize_.y + extraHeight;
    // Runs before expandedHeight_ and expandedItemIndex_ change, because it still needs the old
    // expanded row to work out where this one will end up.
    ScrollToMiddle(*placeholder, height, index);
    expandedHeight_ = height;
    expandedItemIndex_ = index;
    UIAnimation* grow = TweenHeight(*placeholder, height);
    std::weak_ptr<bool> alive = alive_;
    grow->OnAnimationFinished = [this, alive](engine::SceneObject&) {
      if (alive.expired() || !*alive.lock()) return;
      if (engine::ui::ScrollRect* scroll = listScrollRect_.Get()) scroll->SetEnabled(true);
      isExpandingOrCollapsing_ = false;
    };
    grow->Play();
    FreezeScrolling();
    StartInFlightUpdate();
    // The row may have no view at the moment; AddListItem then sets the flag when the row comes
    // into view.
    if (Item* view = ViewIn(index)) view->IsExpanded = true;
  }

  void CollapseListItem(int index, bool isExpandingNewItem) {
    engine::ui::LayoutRect* placeholder = Placeholder(index);
    if (isExpandingOrCollapsing_ || index != expandedItemIndex_ || placeholder == nullptr) return;
    isExpandingOrCollapsing_ = true;
    UIAnimation* shrink = TweenHeight(*placeholder, itemSize_.y);
    std::weak_ptr<bool> alive = alive_;
    shrink->OnAnimationFinished = [this, alive, index, isExpandingNewItem](engine::SceneObject&) {
      if (alive.expired() || !*alive.lock()) return;
      // The view is looked up when the tween ends, because the row may have been recycled or bound
      // to another view meanwhile. A row without a view gets no Collapsed call.
      if (Item* view = ViewIn(index)) view->Collapsed();
      // When another row is expanding, that row's own callback turns scrolling back on and clears
      // the flag, so this one leaves both alone.
      if (!isExpandingNewItem) {
        if (engine::ui::ScrollRect* scroll = listScrollRect_.Get()) scroll->SetEnabled(true);
        isExpandingOrCollapsing_ = false;
      }
    };
    shrink->Play();
    if (!isExpandingNewItem) {
      // Called while expandedItemIndex_ is still this row, so ScrollToMiddle adds no extra height
      // to the list's length.
      ScrollToMiddle(*placeholder, itemSize_.y, index);
      expandedItemIndex_ = -1;
      FreezeScrolling();
      StartInFlightUpdate();
    }
    if (Item* view = ViewIn(index)) view->IsExpanded = false;
  }

  [[nodiscard]] bool IsExpandingOrCollapsing() const { return isExpandingOrCollapsing_; }
  [[nodiscard]] int ExpandedItemIndex() const { return expandedItemIndex_; }
  [[nodiscard]] int TopItemIndex() const { return topItemIndex_; }
  [[nodiscard]] int BottomItemIndex() const { return bottomItemIndex_; }
  [[nodiscard]] engine::ui::LayoutRect* Placeholder(int index) const {
    return index >= 0 && index < Count() ? placeholders_[static_cast<std::size_t>(index)].Get() : nullptr;
  }
  // A placeholder's single child is its view; a row out of view has no child and gives null.
  [[nodiscard]] Item* ViewIn(int index) const {
    engine::ui::LayoutRect* placeholder = Placeholder(index);
    if (placeholder == nullptr || placeholder->Object().ChildCount() != 1) return nullptr;
    return placeholder->Object().Child(0)->template GetComponent<Item>();
  }
  [[nodiscard]] ObjectPool& Pool() { return *listItemPool_; }
  [[nodiscard]] engine::ui::Vec2 ListItemSize() const { return itemSize_; }

 private:
  [[nodiscard]] int Count() const { return static_cast<int>(placeholders_.size()); }

  // Returned unplayed so the caller can attach its callback first. Duration and easing match the
  // tween in ScrollToMiddle, which keeps the row's height and the scrolling in step.
  UIAnimation* TweenHeight(engine::ui::LayoutRect& placeholder, float height) const {
    UIAnimation* tween = UIAnimation::Height(placeholder, height, expandAnimDuration_);
    tween->style = UIAnimation::Style::EaseOut;
    tween->startOnFirstFrame = true;
    return tween;
  }

  void FreezeScrolling() {
    if (engine::ui::ScrollRect* scroll = listScrollRect_.Get()) {
      // Stops leftover momentum, which would otherwise work against the position tween.
      scroll->StopMovement();
      scroll->SetEnabled(false);
    }
  }

  bool IsVisible(int index) {
    engine::ui::LayoutRect* container = listContainer_.Get();
    engine::ui::ScrollRect* scroll = listScrollRect_.Get();
    engine::ui::LayoutRect* placeholder = Placeholder(index);
    if (container == nullptr || scroll == nullptr || placeholder == nullptr) return false;
    return list_geometry::IsVisible(*placeholder, list_geometry::ScrollOffset(*container),
                                    list_geometry::ViewportHeight(*scroll));
  }

  // Walks from startIndex in steps of indexInc until a row is out of view, and returns the last
  // visible index, or startIndex if there was none. Example: at offset 0, with 100-high rows
  // without gaps in a 400-high viewport, FillList(0, 1) binds rows 0 to 3 and returns 3, since row
  // 4 only touches the bottom edge.
  int FillList(int startIndex, int indexInc) {
    int last = startIndex;
    for (int i = startIndex; i >= 0 && i < Count(); i += indexInc) {
      if (!IsVisible(i)) break;
      engine::ui::LayoutRect* placeholder = Placeholder(i);
      if (placeholder->Object().ChildCount() == 0) AddListItem(i, *placeholder, indexInc < 0);
      last = i;
    }
    return last;
  }

  // Trims the range from both ends, each pass stopping at the first visible row. An end moves only
  // when a view was really removed.
  void RecycleList() {
    for (int i = topItemIndex_; i <= bottomItemIndex_; ++i) {
      if (IsVisible(i)) break;
      if (engine::ui::LayoutRect* placeholder = Placeholder(i);
          placeholder != nullptr && placeholder->Object().ChildCount() > 0) {
        RemoveListItem(*placeholder);
        ++topItemIndex_;
      }
    }
    for (int i = bottomItemIndex_; i >= topItemIndex_; --i) {
      if (IsVisible(i)) break;
      if (engine::ui::LayoutRect* placeholder = Placeholder(i);
          placeholder != nullptr && placeholder->Object().ChildCount() > 0) {
        RemoveListItem(*placeholder);
        --bottomItemIndex_;
      }
    }
    // The ends have crossed, so no row holds a view. Example: rows 3 to 6 are all removed, leaving
    // top 7 and bottom 6, with the offset now 2000 and rows 100 high. Row 7's centre lies at 750,
    // so the search goes down and stops at row 20, the first whose bottom edge is past 2000.
    // UpdateList then fills outwards from there.
    if (topItemIndex_ > bottomItemIndex_) {
      // If the range ended at the last row, top is now one past the end, and bottom serves as the
      // anchor instead.
      const int start = topItemIndex_ < Count() ? topItemIndex_ : bottomItemIndex_;
      engine::ui::LayoutRect* container = listContainer_.Get();
      engine::ui::LayoutRect* anchor = Placeholder(start);
      if (container == nullptr || anchor == nullptr) return;
      const bool below = list_geometry::ScrollOffset(*container) > -anchor->AnchoredPosition().y;
      for (int i = start; i >= 0 && i < Count(); i += below ? 1 : -1) {
        if (IsVisible(i)) {
          topItemIndex_ = i;
          bottomItemIndex_ = i;
          break;
        }
      }
    }
  }

  void AddListItem(int index, engine::ui::LayoutRect& placeholder, bool addingOnTop) {
    bool instantiated = false;
    engine::SceneObject* object = listItemPool_->GetObject(&placeholder.Object(), instantiated);
    Item* view = object != nullptr ? object->GetComponent<Item>() : nullptr;
    if (view == nullptr) return;
    SetPlaceholderSize(index, placeholder, addingOnTop);
    engine::ui::Stretch(engine::ui::RectOf(*object));
    // Index and Handler are set before the hooks below, so Initialize and Setup can already rely
    // on them.
    view->Index = index;
    view->Handler = this;
    const T& data = dataObjects_[static_cast<std::size_t>(index)];
    // Initialize runs only for a view the pool has just made; a reused view gets Setup alone.
    if (instantiated) {
      if (OnItemCreated) OnItemCreated(*view);
      view->Initialize(data);
    }
    // Written on every bind, because a pooled view may still carry the flag from its previous row.
    view->IsExpanded = index == expandedItemIndex_;
    view->Setup(data, view->IsExpanded);
  }

  // A row scrolled in from above at another height than it has now grows the list above the
  // viewport: the container moves by as much, so nothing in view jumps.
  void SetPlaceholderSize(int index, engine::ui::LayoutRect& placeholder, bool addingOnTop) {
    engine::ui::LayoutRect* container = listContainer_.Get();
    if (container == nullptr) return;
    const float target = index == expandedItemIndex_ ? expandedHeight_ : itemSize_.y;
    const engine::ui::Vec2 size = placeholder.SizeDelta();
    if (addingOnTop) {
      const engine::ui::Vec2 position = container->AnchoredPosition();
      // Example: a row still 250 high that should be 100 changes the offset by -150, from 900 to
      // 750, matching the height lost above.
      container->SetAnchoredPosition({position.x, position.y + (target - size.y)});
    }
    placeholder.SetSizeDelta({size.x, target});
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*container);
  }

  // The placeholder keeps its height, so the list's length and the other rows' positions hold.
  // Removed is called after the view has gone back to the pool.
  static void RemoveListItem(engine::ui::LayoutRect& placeholder) {
    engine::SceneObject& object = placeholder.Object();
    if (object.ChildCount() != 1) return;
    engine::SceneObject* view = object.Child(0);
    ObjectPool::ReturnObjectToPool(view);
    if (Item* item = view->GetComponent<Item>()) item->Removed();
  }

  // Works out the offset that centres the row at its final height, then limits it to the list.
  // Example: p -550, h 100 and a new height of 300 put the top edge at 500 and the new centre at
  // 650. With s 400 and a viewport of 600, delta is 650 - 700 = -50, so the container moves to
  // 350.
  void ScrollToMiddle(engine::ui::LayoutRect& placeholder, float height, int index) {
    engine::ui::LayoutRect* container = listContainer_.Get();
    engine::ui::ScrollRect* scroll = listScrollRect_.Get();
    if (container == nullptr || scroll == nullptr) return;
    const float p = placeholder.AnchoredPosition().y;
    const float h = placeholder.SizeDelta().y;
    const float s = list_geometry::ScrollOffset(*container);
    const float viewport = list_geometry::ViewportHeight(*scroll);
    // The distance of the row's new centre below the container's top; a row above that is
    // collapsing gives its extra height back.
    float centre = height * 0.5f - (p + h * 0.5f);
    if (expandedItemIndex_ != -1 && expandedItemIndex_ < index) centre -= expandedHeight_ - itemSize_.y;
    float delta = centre - (s + viewport * 0.5f);
    const float top = centre - height * 0.5f;
    // Example: at height 800 in the same position, the centre is 900 and delta 200, which would
    // hide the top edge; delta becomes 500 - 400 = 100.
    if (top - delta < s) delta = top - s;  // taller than the viewport: its top at the viewport's top
    if (delta > 0.0f) {
      // With no row expanded yet, the list is about to grow by the extra height, so the scroll
      // limit includes it in advance.
      const float length = container->Size().y + (expandedItemIndex_ == -1 ? height - itemSize_.y : 0.0f);
      delta = std::min(delta, length - s - viewport);
    }
    // Keeps the final offset from going below 0. This also covers a list shorter than the
    // viewport, where the limit above comes out negative.
    if (delta < 0.0f && std::fabs(delta) > s) delta = -s;
    UIAnimation* move = UIAnimation::PositionY(*container, s, s + delta, expandAnimDuration_);
    move->style = UIAnimation::Style::EaseOut;
    move->startOnFirstFrame = true;
    // The height tween's callback marks the end of the operation, so this tween needs none.
    move->OnAnimationFinished = nullptr;
    move->Play();
  }

  void StartInFlightUpdate() {
    ListRoutineRunner* runner = runner_.Get();
    // Keeps a single update routine per handler; one that is still running goes on serving the new
    // operation.
    if (runner == nullptr || runner->IsRoutineRunning(inFlight_)) return;
    inFlight_ = runner->StartRoutine(InFlightUpdate());
  }

  engine::Routine InFlightUpdate() {
    while (isExpandingOrCollapsing_) {
      if (engine::ui::LayoutRect* container = listContainer_.Get()) {
        // Marked before the wait, so the layout can follow the changing height before UpdateList
        // measures the rows.
        engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*container);
      }
      co_await engine::EndOfFrame{};
      // Also runs once after the flag is cleared during the wait, which lets the range settle at
      // the final heights.
      UpdateList(false);
    }
  }

  std::vector<T> dataObjects_;
  engine::Template listItemTemplate_;
  engine::Handle<engine::ui::LayoutRect> listContainer_;
  engine::Handle<engine::ui::ScrollRect> listScrollRect_;
  float expandAnimDuration_ = 0.3f;
  std::unique_ptr<ObjectPool> listItemPool_;
  // Entry i is the row of dataObjects_[i].
  std::vector<engine::Handle<engine::ui::LayoutRect>> placeholders_;
  engine::ui::Vec2 itemSize_{100.0f, 100.0f};
  engine::Handle<ListRoutineRunner> runner_;
  engine::RoutineHandle inFlight_;
  // Tween callbacks hold this weakly and test it before they touch the handler, since a tween can
  // outlast it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Both ends are inclusive, and both are 0 for an empty list.
  int topItemIndex_ = 0;
  int bottomItemIndex_ = 0;
  // -1 when no row is expanded; expandedHeight_ has a meaning only while this is a row index.
  int expandedItemIndex_ = -1;
  float expandedHeight_ = 0.0f;
  bool isExpandingOrCollapsing_ = false;
  // 0 stands for not subscribed.
  int listener_ = 0;
};

}  // namespace Korb
