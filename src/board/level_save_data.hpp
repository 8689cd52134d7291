#pragma once
// The saved board of one level: each line's cells in drawing order, the hints revealed and the moves.

#include <optional>
#include <vector>

#include "board/cell_pos.hpp"
#include "core/save/save_data.hpp"
#include "engine/json/json.hpp"

namespace Korb::Pintara {

class LevelSaveData {
 public:
  /// The move counter stops here (six digits); a saved count above it cannot have come from play.
  static constexpr int kMaxMoves = 999'999;

  /// Entry i: line i from the end point it grows from to its partner. None until the board fills it.
  std::optional<std::vector<std::vector<CellPos>>> placedLineSegments;
  /// Revealed line indices, in the order revealed; repeats allowed.
  std::vector<int> hintLineIndices;
  int numMoves = 0;

  /// {"placed_line_segments": [[r0, c0, r1, c1, ...], ...], "num_moves": n, "hints": [...]}; a record
  /// the board has not filled yet writes null for its board, so it reads back as not filled.
  [[nodiscard]] Korb::SaveData Save() const;
  /// Reads what Save() wrote (lenient: a missing or null board is no saved board, other missing
  /// keys read as empty; an unpaired last number of a line is dropped). Whether the board and its
  /// numbers fit the level is the board's business.
  [[nodiscard]] static LevelSaveData Load(const engine::json::Node& node);
};

}  // namespace Korb::Pintara
