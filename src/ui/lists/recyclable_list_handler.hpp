#pragma once
// A long list that holds only a screenful of row views. The container gets one empty placeholder
// per data object, sized like the item template, so the scroll view has the list's full length;
// only the placeholders that intersect the viewport hold a view, taken from a pool as a row
// scrolls in and returned as it scrolls out. Each scroll notification asks the list window
// (list_window.hpp) which rows are in view, two binary searches, and touches only the rows that
// came or went, so a list of any length costs a screenful of views and a few rows of work a frame.
//
// The handler is a component on the list container (the scroll view's content: anchored at the
// viewport's top, pivot at its top, with a vertical layout group and a vertical fitter, set up by
// the scene), made by Create; whoever shows the list keeps a Handle. It lives as long as the
// container. Its rows, its scroll listener and its pool know it by its id, so nothing calls into
// a handler that is gone. See list_geometry.hpp for the measures.
//
//   handler_ = &RecyclableListHandler<LevelData>::Create(levels, rowTemplate, container, scroll);
//   handler_->OnListItemClicked = [](const LevelData& level) { ... };
//   handler_->Setup();

#include <algorithm>
#include <any>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/layout_rebuilder.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "ui/lists/list_geometry.hpp"
#include "ui/lists/list_window.hpp"
#include "ui/lists/recyclable_list_item.hpp"
#include "ui/pool/object_pool.hpp"

namespace Korb {

template <typename T>
class RecyclableListHandler : public engine::Component {
 public:
  using Item = RecyclableListItem<T>;

  /// A new handler on `listContainer`'s object.
  static RecyclableListHandler& Create(std::vector<T> dataObjects, engine::Template listItemTemplate,
                                       engine::ui::LayoutRect& listContainer, engine::ui::ScrollRect& listScrollRect) {
    return listContainer.Object().template AddComponent<RecyclableListHandler>(
        std::move(dataObjects), std::move(listItemTemplate), listContainer, listScrollRect);
  }

  /// For Create (AddComponent); the container should be the object it goes on.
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
        &ObjectPool::AddTo(*poolContainer, listItemTemplate_, 0, ObjectPool::PoolBehaviour::DeactivateObject);
  }

  /// Called with every view the pool makes, before its Initialize.
  std::function<void(Item&)> OnListItemCreated;
  /// Called with the data object of a clicked row. Set it before Setup: rows are wired for clicks
  /// only when it is set.
  std::function<void(const T&)> OnListItemClicked;

  /// Once, before first use: listens to the scroll view, makes the placeholders, lays them out and
  /// shows the top of the list.
  void Setup() {
    if (engine::ui::ScrollRect* scroll = listScrollRect_.Get(); scroll != nullptr && listener_ == 0) {
      listener_ = scroll->onValueChanged.AddListener(*this, [this](engine::ui::Vec2) { UpdateList(false); });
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
    list_geometry::FollowLayout(window_, *container);
    window_.Resize(RowCount(), itemSize_.y);
    UpdateList(true);
  }

  /// Binds the rows in view to their data objects again (the data changed in place).
  void Refresh() {
    for (int i = shown_.first; i <= shown_.last && i < DataCount(); ++i) {
      if (Item* view = ViewIn(i)) view->Setup(dataObjects_[static_cast<std::size_t>(i)]);
    }
  }

  /// The scroll view moved (the handler listens to it after Setup): recycle and fill. With `reset`
  /// no row counts as holding a view (their views have just been taken back).
  void UpdateList(bool reset) {
    if (reset) shown_ = {};
    const ListWindow::Rows now = list_geometry::VisibleRows(window_, listContainer_.Get(), listScrollRect_.Get());
    ListWindow::Move(
        shown_, now,
        [this](int i) {
          if (engine::ui::LayoutRect* placeholder = Placeholder(i)) RemoveListItem(*placeholder);
        },
        [this](int i, bool /*above*/) {
          if (engine::ui::LayoutRect* placeholder = Placeholder(i); placeholder != nullptr && !HasView(*placeholder)) {
            AddListItem(i, *placeholder);
          }
        });
    shown_ = now;
  }

  /// The first and the last row holding a view (the last is below the first when none does).
  [[nodiscard]] int TopItemIndex() const { return shown_.first; }
  [[nodiscard]] int BottomItemIndex() const { return shown_.last; }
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
  /// Throws std::logic_error once the pool is gone (it goes with the container).
  [[nodiscard]] ObjectPool& Pool() { return *listItemPool_; }
  [[nodiscard]] engine::ui::Vec2 ListItemSize() const { return itemSize_; }

 private:
  [[nodiscard]] int DataCount() const { return static_cast<int>(dataObjects_.size()); }
  // The rows the window knows: every data object that has its placeholder.
  [[nodiscard]] int RowCount() const { return std::min(DataCount(), PlaceholderCount()); }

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

  static bool HasView(engine::ui::LayoutRect& placeholder) { return placeholder.Object().ChildCount() > 0; }

  void AddListItem(int index, engine::ui::LayoutRect& placeholder) {
    ObjectPool* pool = listItemPool_.Get();
    if (pool == nullptr) return;
    bool instantiated = false;
    engine::SceneObject* object = pool->GetObject(&placeholder.Object(), instantiated);
    Item* view = object != nullptr ? object->GetComponent<Item>() : nullptr;
    if (view == nullptr) return;
    const T& data = dataObjects_[static_cast<std::size_t>(index)];
    view->Index = index;
    if (OnListItemClicked) {
      view->Data = data;
      engine::Handle<RecyclableListHandler> self = this;
      view->OnListItemClicked = [self](int /*index*/, const std::any& clicked) {
        RecyclableListHandler* handler = self.Get();
        const T* value = std::any_cast<T>(&clicked);
        if (handler != nullptr && value != nullptr && handler->OnListItemClicked) handler->OnListItemClicked(*value);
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
  engine::Handle<ObjectPool> listItemPool_;
  std::vector<engine::Handle<engine::ui::LayoutRect>> placeholders_;
  ListWindow window_;
  ListWindow::Rows shown_;  // the rows holding views
  engine::ui::Vec2 itemSize_{100.0f, 100.0f};
  int listener_ = 0;
};

}  // namespace Korb
