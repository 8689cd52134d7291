#pragma once
// A long list that holds only a screenful of row views. The container gets one empty placeholder
// per data object, sized like the item template, so the scroll view has the list's full length;
// only the placeholders that intersect the viewport hold a view, taken from a pool as a row
// scrolls in and returned as it scrolls out. Each scroll notification touches only the ends of the
// range of rows that hold views (plus a search for a new anchor after a fling past the whole
// range), so a list of any length costs a screenful of views and a few rows of work a frame.
//
// The handler is a plain object owned by the screen that shows the list. It works on the item
// template, the list container (the scroll view's content: anchored at the viewport's top, pivot
// at its top, with a vertical layout group and a vertical fitter, set up by the scene) and the
// scroll view. See list_geometry.hpp for the measures.
//
//   handler_ = std::make_unique<RecyclableListHandler<LevelData>>(levels, rowTemplate, container, scroll);
//   handler_->OnListItemClicked = [](const LevelData& level) { ... };
//   handler_->Setup();

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "ui/lists/list_geometry.hpp"
#include "ui/lists/recyclable_list_item.hpp"
#include "ui/pool/object_pool.hpp"

namespace Korb {

template <typename T>
class RecyclableListHandler {
 public:
  using Item = RecyclableListItem<T>;

  RecyclableListHandler(std::vector<T> dataObjects, engine::Template listItemTemplate,
                        engine::ui::LayoutRect& listContainer, engine::ui::ScrollRect& listScrollRect)
      : dataObjects_(std::move(dataObjects)),
        listItemTemplate_(std::move(listItemTemplate)),
        listContainer_(&listContainer),
        listScrollRect_(&listScrollRect) {
    // The template's size is the row's: read it off one unborn copy, which runs no hooks.
    if (auto probe = listItemTemplate_.Build()) itemSize_ = engine::ui::RectOf(*probe).SizeDelta();
    engine::SceneObject* poolContainer = ObjectPool::CreatePoolContainer(&listContainer.Object(), "pool_container");
    listItemPool_ =
        std::make_unique<ObjectPool>(listItemTemplate_, 0, poolContainer, ObjectPool::PoolBehaviour::DeactivateObject);
  }
  ~RecyclableListHandler() {
    if (engine::ui::ScrollRect* scroll = listScrollRect_.Get(); scroll != nullptr && listener_ != 0) {
      scroll->onValueChanged.RemoveListener(listener_);
    }
    // The views stay in the scene; their clicks must not reach a handler that is gone.
    for (engine::SceneObject* object : listItemPool_->Objects()) {
      if (Item* item = object->GetComponent<Item>()) item->OnListItemClicked = nullptr;
    }
  }
  RecyclableListHandler(const RecyclableListHandler&) = delete;
  RecyclableListHandler& operator=(const RecyclableListHandler&) = delete;

  /// Called with every view the pool makes, before its Initialize.
  std::function<void(Item&)> OnListItemCreated;
  /// Called with the data object of a clicked row. Set it before Setup: rows are wired for clicks
  /// only when it is set.
  std::function<void(const T&)> OnListItemClicked;

  /// Once, before first use: listens to the scroll view, makes the placeholders, lays them out and
  /// shows the top of the list.
  void Setup() {
    if (engine::ui::ScrollRect* scroll = listScrollRect_.Get(); scroll != nullptr && listener_ == 0) {
      listener_ = scroll->onValueChanged.AddListener([this](engine::ui::Vec2) { UpdateList(false); });
    }
    SyncPlaceholdersObjects();
    if (engine::ui::LayoutRect* container = listContainer_.Get()) {
      engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    }
    Reset();
  }

  void UpdateDataObjects(std::vector<T> newDataObjects) {
    dataObjects_ = std::move(newDataObjects);
    SyncPlaceholdersObjects();
    Reset();
  }

  /// Scrolls to the top and binds the visible rows afresh.
  void Reset() {
    engine::ui::LayoutRect* container = listContainer_.Get();
    if (container == nullptr) return;
    container->SetAnchoredPosition({0.0f, 0.0f});
    for (const engine::Handle<engine::ui::LayoutRect>& placeholder : placeholders_) {
      if (engine::ui::LayoutRect* rect = placeholder.Get()) RemoveListItem(*rect);
    }
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    topItemIndex_ = 0;
    bottomItemIndex_ = FillList(0, 1);
  }

  /// Binds the rows in view to their data objects again (the data changed in place).
  void Refresh() {
    if (dataObjects_.empty()) return;
    for (int i = topItemIndex_; i <= bottomItemIndex_ && i < DataCount(); ++i) {
      if (Item* view = ViewIn(i)) view->Setup(dataObjects_[static_cast<std::size_t>(i)]);
    }
  }

  /// The scroll view moved (the handler listens to it after Setup): recycle and fill.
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

  [[nodiscard]] int TopItemIndex() const { return topItemIndex_; }
  [[nodiscard]] int BottomItemIndex() const { return bottomItemIndex_; }
  [[nodiscard]] const std::vector<T>& DataObjects() const { return dataObjects_; }
  [[nodiscard]] engine::ui::LayoutRect* Placeholder(int index) const {
    return index >= 0 && index < static_cast<int>(placeholders_.size())
               ? placeholders_[static_cast<std::size_t>(index)].Get()
               : nullptr;
  }
  [[nodiscard]] int PlaceholderCount() const { return static_cast<int>(placeholders_.size()); }
  /// The view bound to row `index`, or null.
  [[nodiscard]] Item* ViewIn(int index) const {
    engine::ui::LayoutRect* placeholder = Placeholder(index);
    if (placeholder == nullptr || placeholder->Object().ChildCount() != 1) return nullptr;
    return placeholder->Object().Child(0)->template GetComponent<Item>();
  }
  [[nodiscard]] ObjectPool& Pool() { return *listItemPool_; }
  [[nodiscard]] engine::ui::Vec2 ListItemSize() const { return itemSize_; }

 private:
  [[nodiscard]] int DataCount() const { return static_cast<int>(dataObjects_.size()); }

  void SyncPlaceholdersObjects() {
    engine::ui::LayoutRect* container = listContainer_.Get();
    if (container == nullptr) return;
    const std::size_t count = dataObjects_.size();
    for (std::size_t i = 0; i < std::min(count, placeholders_.size()); ++i) {
      if (engine::ui::LayoutRect* rect = placeholders_[i].Get()) rect->Object().SetActive(true);
    }
    while (placeholders_.size() < count) {
      placeholders_.emplace_back(list_geometry::MakePlaceholder(container->Object(), itemSize_));
    }
    for (std::size_t i = count; i < placeholders_.size(); ++i) {
      if (engine::ui::LayoutRect* rect = placeholders_[i].Get()) rect->Object().SetActive(false);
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

  int FillList(int startIndex, int indexInc) {
    int last = startIndex;
    for (int i = startIndex; i >= 0 && i < DataCount(); i += indexInc) {
      if (!IsVisible(i)) break;
      engine::ui::LayoutRect* placeholder = Placeholder(i);
      if (placeholder->Object().ChildCount() == 0) AddListItem(i, *placeholder);
      last = i;
    }
    return last;
  }

  void RecycleList() {
    for (int i = topItemIndex_; i <= bottomItemIndex_; ++i) {
      if (IsVisible(i)) break;
      if (engine::ui::LayoutRect* placeholder = Placeholder(i); placeholder != nullptr && HasView(*placeholder)) {
        RemoveListItem(*placeholder);
        ++topItemIndex_;
      }
    }
    for (int i = bottomItemIndex_; i >= topItemIndex_; --i) {
      if (IsVisible(i)) break;
      if (engine::ui::LayoutRect* placeholder = Placeholder(i); placeholder != nullptr && HasView(*placeholder)) {
        RemoveListItem(*placeholder);
        --bottomItemIndex_;
      }
    }
    if (topItemIndex_ > bottomItemIndex_) {
      // Every view scrolled out (a fast fling): find the rows in view again from where they were.
      const int start = topItemIndex_ < DataCount() ? topItemIndex_ : bottomItemIndex_;
      engine::ui::LayoutRect* container = listContainer_.Get();
      engine::ui::LayoutRect* anchor = Placeholder(start);
      if (container == nullptr || anchor == nullptr) return;
      const bool below = list_geometry::ScrollOffset(*container) > -anchor->AnchoredPosition().y;
      for (int i = start; i >= 0 && i < DataCount(); i += below ? 1 : -1) {
        if (IsVisible(i)) {
          topItemIndex_ = i;
          bottomItemIndex_ = i;
          break;
        }
      }
    }
  }

  static bool HasView(engine::ui::LayoutRect& placeholder) { return placeholder.Object().ChildCount() > 0; }

  void AddListItem(int index, engine::ui::LayoutRect& placeholder) {
    bool instantiated = false;
    engine::SceneObject* object = listItemPool_->GetObject(&placeholder.Object(), instantiated);
    Item* view = object != nullptr ? object->GetComponent<Item>() : nullptr;
    if (view == nullptr) return;
    const T& data = dataObjects_[static_cast<std::size_t>(index)];
    view->Index = index;
    if (OnListItemClicked) {
      view->Data = data;
      view->OnListItemClicked = [this](int /*index*/, const std::any& clicked) {
        if (const T* value = std::any_cast<T>(&clicked); value != nullptr && OnListItemClicked) {
          OnListItemClicked(*value);
        }
      };
    }
    if (instantiated) {
      if (OnListItemCreated) OnListItemCreated(*view);
      view->Initialize(data);
    }
    view->Setup(data);
  }

  static void RemoveListItem(engine::ui::LayoutRect& placeholder) {
    engine::SceneObject& object = placeholder.Object();
    if (object.ChildCount() != 1) return;
    engine::SceneObject* view = object.Child(0);
    ObjectPool::ReturnObjectToPool(view);
    if (Item* item = view->GetComponent<Item>()) item->Removed();
  }

  std::vector<T> dataObjects_;
  engine::Template listItemTemplate_;
  engine::Handle<engine::ui::LayoutRect> listContainer_;
  engine::Handle<engine::ui::ScrollRect> listScrollRect_;
  std::unique_ptr<ObjectPool> listItemPool_;
  std::vector<engine::Handle<engine::ui::LayoutRect>> placeholders_;
  engine::ui::Vec2 itemSize_{100.0f, 100.0f};
  int topItemIndex_ = 0;
  int bottomItemIndex_ = 0;
  int listener_ = 0;
};

}  // namespace Korb
