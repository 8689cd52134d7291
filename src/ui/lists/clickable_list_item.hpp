#pragma once
// A row of a list that can be clicked: its button reports (Index, Data) to OnListItemClicked,
// which the list handler sets when it has a click listener of its own. A row without a button, or
// clicked with no listener set, says so in the log.

#include <any>
#include <functional>

#include "engine/ui/button.hpp"
#include "ui/animation/ui_component_base.hpp"

namespace Korb {

class ClickableListItem : public UIComponentBase {
 public:
  /// The button on the same object (looked up once).
  [[nodiscard]] engine::ui::Button* UIButton();

  int Index = 0;
  std::any Data;
  std::function<void(int index, const std::any& data)> OnListItemClicked;

  void OnButtonClicked();

 protected:
  void Start() override;

 private:
  engine::Handle<engine::ui::Button> button_;
  bool looked_ = false;
};

}  // namespace Korb
