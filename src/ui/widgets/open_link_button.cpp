/*
 * Hooks the button on the same object at start; url is read at each click, so a later change to it
 * takes effect.
 */
#include "ui/widgets/open_link_button.hpp"

#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/open_url.hpp"

namespace Korb {

void OpenLinkButton::Start() {
  engine::ui::Button* button = GetComponent<engine::ui::Button>();
  if (button == nullptr) return;
  engine::Handle<OpenLinkButton> self = this;
  // The handle turns a click after this component's destruction into a no-op.
  button->onClick.AddListener([self] {
    if (OpenLinkButton* link = self.Get()) engine::OpenUrl(link->url);
  });
}

}  // namespace Korb
