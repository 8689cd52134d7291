#pragma once
// The cover of one jigsaw piece: a slate piece of card in the interface's colours with its cut
// drawn round it (a dark line, a light bevel on the edges facing the light above and a shade on the
// others) and a faint weave, so the covered picture reads as a puzzle still to be taken apart.

#include <memory>

#include "engine/ui/sprite.hpp"
#include "jigsaw/art/jigsaw_cut.hpp"

namespace Korb::Pintara::jigsaw_art {

/// Piece `piece` of `cut`, drawn at `scale` pixels per picture unit over the piece's Bounds. The
/// sprite keeps no pixels: it draws them when its texture is made.
[[nodiscard]] std::shared_ptr<engine::ui::Sprite> MakePieceSprite(const JigsawCut& cut, int piece, float scale);

/// The pixels of that sprite (for tests and for the sprite itself).
[[nodiscard]] platform::PixelImage DrawPiece(const JigsawCut& cut, int piece, float scale);

}  // namespace Korb::Pintara::jigsaw_art
