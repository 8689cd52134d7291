#include "app/level_complete_panel.hpp"

#include <fmt/format.h>

#include "engine/ui/label.hpp"

namespace app {
namespace {

template <typename T>
T Item(const Korb::EventPayload* data, std::size_t index, T otherwise) {
  const T* value = data != nullptr && index < data->size() ? (*data)[index].Get<T>() : nullptr;
  return value != nullptr ? *value : otherwise;
}

}  // namespace

void LevelCompletePanel::OnShowing(const Korb::EventPayload* inData) {
  // The payload of the level-complete sequence: [1] moves, [3] the star earned now, [6] a gift hint.
  const int moves = Item(inData, 1, 0);
  const bool star = Item(inData, 3, false);
  const bool gift = Item(inData, 6, false);
  if (engine::ui::Label* label = text.Get()) {
    label->SetText(fmt::format("SOLVED IN {} MOVES{}{}", moves, star ? "\n<color=#FAD726>a perfect solve</color>" : "",
                               gift ? "\n<color=#7FD4A8>+1 hint</color>" : ""));
  }
}

}  // namespace app
