/*
 * Remembers the grid's cell size and the number of rank images at start, then answers a scroll
 * request with a short delayed routine.
 */
#include "ui/lists/scroll_to_selection.hpp"

#include <algorithm>

#include "engine/prefs/preferences.hpp"
#include "ui/services/rank_images.hpp"

namespace Korb {

void ScrollToSelection::Start() {
  if (engine::ui::GridLayoutGroup* grid = gridLayoutGroup.Get()) cellSize = grid->CellSize();
  numberOfItems = RankImages::Get().RankImageCount();
}

void ScrollToSelection::GoToSelectedItem() { StartRoutine(GoAfterAWhile()); }

engine::Routine ScrollToSelection::GoAfterAWhile() {
  co_await engine::WaitForSeconds{0.25f};
  engine::ui::ScrollRect* scroll = scrollRect.Get();
  const float h = cellSize.y;
  const auto n = static_cast<float>(numberOfItems);
  if (scroll == nullptr || numberOfItems < 1 || h <= 0.0f) co_return;
  const auto iq = static_cast<float>(engine::Preferences::GetInt("IQ", 0));
  // With h 100 and n 10, an iq of 4 gives 400 / 1000 = 0.4, while 15 is clamped to 1000 and gives
  // 1.
  scroll->SetVerticalNormalizedPosition(std::clamp(h * iq, 0.0f, h * n) / (h * n));
}

}  // namespace Korb
