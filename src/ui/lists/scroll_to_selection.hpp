#pragma once
// Scrolls the IQ rank list to the player's rank (the integer preference "IQ") a quarter of a game
// second after GoToSelectedItem: vertical position clamp(h × iq, 0, h × n) / (h × n), with h the
// grid's cell height and n the number of rank images. With no rank images or a flat cell it does
// nothing.

#include "engine/core/handle.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "ui/animation/ui_component_base.hpp"

namespace Korb {

class ScrollToSelection : public UIComponentBase {
 public:
  engine::Handle<engine::ui::ScrollRect> scrollRect;
  engine::Handle<engine::ui::GridLayoutGroup> gridLayoutGroup;
  int numberOfItems = 0;
  engine::ui::Vec2 cellSize;

  void GoToSelectedItem();

 protected:
  void Start() override;

 private:
  engine::Routine GoAfterAWhile();
};

}  // namespace Korb
