#pragma once
// The view of one row of an ExpandableListHandler<T>. A row's own buttons call Expand and Collapse;
// the handler tells it when it is bound (Setup, with whether it is the expanded row), when a
// collapse has finished (Collapsed) and when it goes back to the pool (Removed). A row keeps its
// handler by handle: once the handler is gone, Expand and Collapse do nothing.

#include "engine/core/handle.hpp"
#include "engine/ui/layout_rect.hpp"
#include "ui/animation/ui_component_base.hpp"

namespace Korb {

template <typename T>
class ExpandableListHandler;

template <typename T>
class ExpandableListItem : public UIComponentBase {
 public:
  int Index = 0;
  /// The handler that shows this view (null once it is gone).
  engine::Handle<ExpandableListHandler<T>> Handler;
  bool IsExpanded = false;

  virtual void Initialize(const T& dataObject) = 0;
  virtual void Setup(const T& dataObject, bool isExpanded) = 0;
  virtual void Collapsed() = 0;
  virtual void Removed() = 0;

 protected:
  /// Grows this row by `extraHeight` (ignored while another expansion or collapse runs).
  void Expand(float extraHeight) {
    if (ExpandableListHandler<T>* handler = Handler.Get()) handler->ExpandListItem(Index, extraHeight);
  }
  void Collapse() {
    if (ExpandableListHandler<T>* handler = Handler.Get()) handler->CollapseListItem(Index, false);
  }
};

}  // namespace Korb
