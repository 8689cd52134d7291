#pragma once
// A list like RecyclableListHandler (one placeholder per data object, views only for the rows in
// view, from a pool) in which one row at a time can expand: its placeholder's height grows by a
// tween while the list scrolls so the row ends up centred in the viewport (its top at the
// viewport's top when it is taller than the viewport), and collapses again the same way. While a
// row expands or collapses, scrolling is off and the rows entering or leaving the view get or lose
// their views every frame; other expand and collapse requests are ignored. The expanded row
// survives recycling: scrolled out and back in, it comes back expanded. The rows in view come from
// the same list window as the recyclable list's, told each row's height as it changes.
//
// Like RecyclableListHandler, a component on the list container made by Create (the container is
// set up the same way, see list_geometry.hpp). Its rows, its tweens' callbacks, its scroll listener
// and its routine know it by its id, so nothing calls into a handler that is gone.

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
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
#include "ui/lists/list_window.hpp"
#include "ui/pool/object_pool.hpp"

namespace Korb {

template <typename T>
class ExpandableListHandler : public engine::Component {
 public:
  using Item = ExpandableListItem<T>;

  /// A new handler on `listContainer`'s object.
  static ExpandableListHandler& Create(std::vector<T> dataObjects, engine::Template listItemTemplate,
                                       engine::ui::LayoutRect& listContainer, engine::ui::ScrollRect& listScrollRect,
                                       float expandAnimDuration) {
    return listContainer.Object().template AddComponent<ExpandableListHandler>(
        std::move(dataObjects), std::move(listItemTemplate), listContainer, listScrollRect, expandAnimDuration);
  }

  /// For Create (AddComponent); the container should be the object it goes on.
  ExpandableListHandler(std::vector<T> dataObjects, engine::Template listItemTemplate,
                        engine::ui::LayoutRect& listContainer, engine::ui::ScrollRect& listScrollRect,
                        float expandAnimDuration)
      : dataObjects_(std::move(dataObjects)),
        listItemTemplate_(std::move(listItemTemplate)),
        listContainer_(&listContainer),
        listScrollRect_(&listScrollRect),
        expandAnimDuration_(expandAnimDuration) {
    if (auto probe = listItemTemplate_.Build()) itemSize_ = engine::ui::RectOf(*probe).SizeDelta();
    engine::SceneObject* poolContainer = ObjectPool::CreatePoolContainer(&listContainer.Object(), "pool_container");
    listItemPool_ =
        &ObjectPool::AddTo(*poolContainer, listItemTemplate_, 0, ObjectPool::PoolBehaviour::DeactivateObject);
  }

  /// Called with every view the pool makes, before its Initialize.
  std::function<void(Item&)> OnItemCreated;

  void Setup() {
    if (engine::ui::ScrollRect* scroll = listScrollRect_.Get(); scroll != nullptr && listener_ == 0) {
      listener_ = scroll->onValueChanged.AddListener(*this, [this](engine::ui::Vec2) { UpdateList(false); });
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
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    expandedItemIndex_ = -1;
    // The rows keep the heights they had (one may still be expanded until it gets a view again).
    list_geometry::FollowLayout(window_, *container);
    window_.Resize(Count(), itemSize_.y);
    for (int i = 0; i < Count(); ++i) SyncHeight(i);
    UpdateList(true);
  }

  void Refresh() {
    for (int i = shown_.first; i <= shown_.last && i < Count(); ++i) {
      if (Item* view = ViewIn(i)) view->Setup(dataObjects_[static_cast<std::size_t>(i)], i == expandedItemIndex_);
    }
  }

  /// The list moved or a row's height changed: recycle and fill. With `reset` no row counts as
  /// holding a view (their views have just been taken back).
  void UpdateList(bool reset) {
    if (reset) shown_ = {};
    for (const int index : resizing_) SyncHeight(index);
    // A row that comes in above at another height than it has moves the list by the difference
    // (SetPlaceholderSize), which can bring further rows into view: look again until it stays.
    for (int pass = 0; pass < kMaxFillPasses; ++pass) {
      engine::ui::LayoutRect* container = listContainer_.Get();
      const float before = container != nullptr ? list_geometry::ScrollOffset(*container) : 0.0f;
      const ListWindow::Rows now = list_geometry::VisibleRows(window_, container, listScrollRect_.Get());
      ListWindow::Move(
          shown_, now,
          [this](int i) {
            if (engine::ui::LayoutRect* placeholder = Placeholder(i)) RemoveListItem(*placeholder);
          },
          [this](int i, bool above) {
            if (engine::ui::LayoutRect* placeholder = Placeholder(i);
                placeholder != nullptr && placeholder->Object().ChildCount() == 0) {
              AddListItem(i, *placeholder, above);
            }
          });
      shown_ = now;
      if (container == nullptr || list_geometry::ScrollOffset(*container) == before) break;
    }
  }

  void ExpandListItem(int index, float extraHeight) {
    engine::ui::LayoutRect* placeholder = Placeholder(index);
    if (isExpandingOrCollapsing_ || placeholder == nullptr) return;
    if (expandedItemIndex_ != -1) CollapseListItem(expandedItemIndex_, true);
    isExpandingOrCollapsing_ = true;
    const float height = itemSize_.y + extraHeight;
    ScrollToMiddle(*placeholder, height, index);
    expandedHeight_ = height;
    expandedItemIndex_ = index;
    UIAnimation* grow = TweenHeight(index, *placeholder, height);
    engine::Handle<ExpandableListHandler> self = this;
    grow->OnAnimationFinished = [self, index](engine::SceneObject&) {
      ExpandableListHandler* handler = self.Get();
      if (handler == nullptr) return;
      handler->ResizeFinished(index);
      if (engine::ui::ScrollRect* scroll = handler->listScrollRect_.Get()) scroll->SetEnabled(true);
      handler->isExpandingOrCollapsing_ = false;
    };
    grow->Play();
    FreezeScrolling();
    StartInFlightUpdate();
    if (Item* view = ViewIn(index)) view->IsExpanded = true;
  }

  void CollapseListItem(int index, bool isExpandingNewItem) {
    engine::ui::LayoutRect* placeholder = Placeholder(index);
    if (isExpandingOrCollapsing_ || index != expandedItemIndex_ || placeholder == nullptr) return;
    isExpandingOrCollapsing_ = true;
    UIAnimation* shrink = TweenHeight(index, *placeholder, itemSize_.y);
    engine::Handle<ExpandableListHandler> self = this;
    shrink->OnAnimationFinished = [self, index, isExpandingNewItem](engine::SceneObject&) {
      ExpandableListHandler* handler = self.Get();
      if (handler == nullptr) return;
      handler->ResizeFinished(index);
      if (Item* view = handler->ViewIn(index)) view->Collapsed();
      if (!isExpandingNewItem) {
        if (engine::ui::ScrollRect* scroll = handler->listScrollRect_.Get()) scroll->SetEnabled(true);
        handler->isExpandingOrCollapsing_ = false;
      }
    };
    shrink->Play();
    if (!isExpandingNewItem) {
      ScrollToMiddle(*placeholder, itemSize_.y, index);
      expandedItemIndex_ = -1;
      FreezeScrolling();
      StartInFlightUpdate();
    }
    if (Item* view = ViewIn(index)) view->IsExpanded = false;
  }

  [[nodiscard]] bool IsExpandingOrCollapsing() const { return isExpandingOrCollapsing_; }
  [[nodiscard]] int ExpandedItemIndex() const { return expandedItemIndex_; }
  /// The first and the last row holding a view (the last is below the first when none does).
  [[nodiscard]] int TopItemIndex() const { return shown_.first; }
  [[nodiscard]] int BottomItemIndex() const { return shown_.last; }
  [[nodiscard]] engine::ui::LayoutRect* Placeholder(int index) const {
    return index >= 0 && index < Count() ? placeholders_[static_cast<std::size_t>(index)].Get() : nullptr;
  }
  // A placeholder's single child is its view; a row out of view has no child and gives null.
  [[nodiscard]] Item* ViewIn(int index) const {
    engine::ui::LayoutRect* placeholder = Placeholder(index);
    if (placeholder == nullptr || placeholder->Object().ChildCount() != 1) return nullptr;
    return placeholder->Object().Child(0)->template GetComponent<Item>();
  }
  /// Throws std::logic_error once the pool is gone (it goes with the container).
  [[nodiscard]] ObjectPool& Pool() { return *listItemPool_; }
  [[nodiscard]] engine::ui::Vec2 ListItemSize() const { return itemSize_; }

 private:
  // More than one pass only when rows came in above at a height they had not; one more finds none.
  static constexpr int kMaxFillPasses = 4;

  [[nodiscard]] int Count() const { return static_cast<int>(placeholders_.size()); }

  // Row `index`'s height changes every frame until the tween ends: the window reads it each update.
  UIAnimation* TweenHeight(int index, engine::ui::LayoutRect& placeholder, float height) {
    if (std::find(resizing_.begin(), resizing_.end(), index) == resizing_.end()) resizing_.push_back(index);
    UIAnimation* tween = UIAnimation::Height(placeholder, height, expandAnimDuration_);
    tween->style = UIAnimation::Style::EaseOut;
    tween->startOnFirstFrame = true;
    return tween;
  }

  void ResizeFinished(int index) {
    SyncHeight(index);
    std::erase(resizing_, index);
  }

  void SyncHeight(int index) {
    if (engine::ui::LayoutRect* placeholder = Placeholder(index)) window_.SetHeight(index, placeholder->SizeDelta().y);
  }

  void FreezeScrolling() {
    if (engine::ui::ScrollRect* scroll = listScrollRect_.Get()) {
      // Stops leftover momentum, which would otherwise work against the position tween.
      scroll->StopMovement();
      scroll->SetEnabled(false);
    }
  }

  void AddListItem(int index, engine::ui::LayoutRect& placeholder, bool addingOnTop) {
    ObjectPool* pool = listItemPool_.Get();
    if (pool == nullptr) return;
    bool instantiated = false;
    engine::SceneObject* object = pool->GetObject(&placeholder.Object(), instantiated);
    Item* view = object != nullptr ? object->GetComponent<Item>() : nullptr;
    if (view == nullptr) return;
    SetPlaceholderSize(index, placeholder, addingOnTop);
    engine::ui::Stretch(engine::ui::RectOf(*object));
    view->Index = index;
    view->Handler = this;
    const T& data = dataObjects_[static_cast<std::size_t>(index)];
    if (instantiated) {
      if (OnItemCreated) OnItemCreated(*view);
      view->Initialize(data);
    }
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
      container->SetAnchoredPosition({position.x, position.y + (target - size.y)});
    }
    placeholder.SetSizeDelta({size.x, target});
    window_.SetHeight(index, target);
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
    if (IsRoutineRunning(inFlight_)) return;
    inFlight_ = StartRoutine(InFlightUpdate());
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
  engine::Handle<ObjectPool> listItemPool_;
  std::vector<engine::Handle<engine::ui::LayoutRect>> placeholders_;
  ListWindow window_;
  ListWindow::Rows shown_;     // the rows holding views
  std::vector<int> resizing_;  // rows whose height a tween is changing
  engine::ui::Vec2 itemSize_{100.0f, 100.0f};
  engine::RoutineHandle inFlight_;
  int expandedItemIndex_ = -1;
  float expandedHeight_ = 0.0f;
  bool isExpandingOrCollapsing_ = false;
  int listener_ = 0;
};

}  // namespace Korb
