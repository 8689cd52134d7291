#pragma once
// The "shapes" screen: the end-point shapes as cards, three to a row, each showing its dot, its
// name and, when selected, a check mark. A locked shape's card is covered by its video button
// (a lock and an "Unlock" pill with a play sign); the cover goes once the video has paid out, and the card then selects
// the shape. A line under the cards says why a video paid nothing. The header bar's back arrow returns.
//
// The screen manager lists it and shows it by id.

#include "game/shapes/shape_selection_manager.hpp"

namespace Korb {
struct SceneParts;
}

namespace Korb::Pintara {

Korb::Pintara::ShapeSelectionManager& BuildShapesScreen(Korb::SceneParts& parts);

}  // namespace Korb::Pintara
