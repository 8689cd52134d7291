#pragma once
// The popup "fill_cell", which the board shows when every pair is joined but a cell is still empty:
// it tells the player that the paths must cover the whole board. "Got it", the close button and the
// back key close it, and the board is as the player left it.

namespace Korb {
struct SceneParts;
}

namespace Korb::Pintara {

void BuildFillCellPopup(Korb::SceneParts& parts);

}  // namespace Korb::Pintara
