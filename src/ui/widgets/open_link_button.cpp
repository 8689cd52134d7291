/*
 * Opens the link when the object's button is clicked, reading url at that moment, not at start.
 */
#include "ui/widgets/open_link_button.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/open_url.hpp"

namespace Korb {

void OpenLinkButton::Start() {
  engine::ui::Button* button = GetComponent<engine::ui::Button>();
  if (button == nullptr) return;
  button->onClick.AddListener(*this, [this] { engine::OpenUrl(url); });
}

}  // namespace Korb
