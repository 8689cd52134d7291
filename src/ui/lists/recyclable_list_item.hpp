#pragma once
// The view of one row of a RecyclableListHandler<T>: made once per copy, bound to a data object
// every time its row scrolls into view, told when it goes back to the pool.

#include "ui/lists/clickable_list_item.hpp"

namespace Korb {

template <typename T>
class RecyclableListItem : public ClickableListItem {
 public:
  /// Once, when the pool makes this copy.
  virtual void Initialize(const T& dataObject) = 0;
  /// Every time the view is bound to a row.
  virtual void Setup(const T& dataObject) = 0;
  /// When the view goes back to the pool.
  virtual void Removed() = 0;
};

}  // namespace Korb
