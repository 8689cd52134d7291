/*
 * Passes a button's clicks on to the row's callback; Index, Data and the callback are read at
 * click time, so a reused row needs no new subscription.
 */
#include "ui/lists/clickable_list_item.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"

namespace Korb {

engine::ui::Button* ClickableListItem::UIButton() {
  // The flag also remembers a failed lookup, so a button added after the first call is not found.
  if (!looked_) {
    button_ = GetComponent<engine::ui::Button>();
    looked_ = true;
  }
  return button_.Get();
}

void ClickableListItem::Start() {
  engine::ui::Button* button = UIButton();
  if (button == nullptr) {
    engine::Log::Error("[ClickableListItem] There is no Button component on {}", Object().Name());
    return;
  }
  button->onClick.AddListener(*this, [this] { OnButtonClicked(); });
}

void ClickableListItem::OnButtonClicked() {
  if (OnListItemClicked) {
    OnListItemClicked(Index, Data);
    return;
  }
  engine::Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object {}", Object().Name());
}

}  // namespace Korb
