// What a gesture looks up while a line is drawn. The other lines keep their cells from the press to
// the release (only their cut marks change), so where they lie is gathered once, and a move into a
// new cell costs what the active line and the lines it crosses change, not the size of the board.

#include "board/game_grid.hpp"

namespace Korb::Pintara {

// Keeps the cut marks of crossed lines and the covered-cell count up to date during a drag, from
// an index built once per gesture. GestureIndexReady lists, for each board cell, which other lines
// have a middle cell there; UpdateActiveLineCuts looks up only the active line's cells in it, and
// CoveredMiddleCellsWhileDrawing adds the active line's own cells to a stored total. Code that
// replaces the cells of lines has to call ForgetGestureIndex, because an activeLine of -1 is what
// forces a rebuild. If the index cannot be used, the cuts are found by scanning the lines instead.
void GameGrid::ForgetGestureIndex() { gestureIndex.activeLine = -1; }

// Builds the index on the first call for an active line and answers from it afterwards. A failed
// build is remembered as well: usable stays false for the same line and line count, so later moves
// go straight to the fallback without scanning again.
bool GameGrid::GestureIndexReady() {
  if (drawState != DrawState::Active || activeLineIndex < 0 ||
      activeLineIndex >= static_cast<int>(placedLines.size()) || grid.empty()) {
    return false;
  }
  GestureIndex& index = gestureIndex;
  if (index.activeLine == activeLineIndex && index.lines == placedLines.size()) return index.usable;
  index.activeLine = activeLineIndex;
  index.lines = placedLines.size();
  index.usable = true;
  index.cutLines.clear();
  const std::size_t cells = BoardCellCount();
  // The owners of cell i lie from firstOwner[i] up to, not including, firstOwner[i + 1], hence the
  // extra slot. Counts are first gathered one place higher, at i + 1, so that the running sum
  // below turns them into start positions.
  index.firstOwner.assign(cells + 1, 0);
  for (const PlacedLine& line : placedLines) {
    if (line.lineIndex == activeLineIndex) continue;
    bool cut = false;
    for (int j = 1; j + 1 < line.Count(); ++j) {
      const LineCell& cell = *line.lineSegments[static_cast<std::size_t>(j)];
      cut = cut || cell.isCut;
      if (!IsOnBoard(cell.cellPos)) {
        index.usable = false;
        continue;
      }
      ++index.firstOwner[CellIndex(cell.cellPos) + 1];
    }
    if (cut) index.cutLines.push_back(line.lineIndex);
  }
  if (!index.usable) return false;
  // With three cells owned 2, 0 and 1 times, {0, 2, 0, 1} becomes {0, 2, 2, 3}: cell 0 has entries
  // 0 and 1, cell 1 has none, and cell 2 has entry 2.
  for (std::size_t i = 0; i < cells; ++i) index.firstOwner[i + 1] += index.firstOwner[i];
  index.owners.resize(index.firstOwner[cells]);
  // A separate write position per cell, because firstOwner itself must keep the start positions
  // for later lookups.
  std::vector<std::uint32_t> next(index.firstOwner.begin(), index.firstOwner.end() - 1);
  for (const PlacedLine& line : placedLines) {
    if (line.lineIndex == activeLineIndex) continue;
    for (int j = 1; j + 1 < line.Count(); ++j) {
      index.owners[next[CellIndex(line.lineSegments[static_cast<std::size_t>(j)]->cellPos)]++] = {line.lineIndex, j};
    }
  }
  // Counts cells, not owners, so a cell held by two lines adds one. Only cells with code 0 count,
  // as in CoveredMiddleCells.
  index.coveredByOthers = 0;
  const int cols = static_cast<int>(grid.front().size());
  for (std::size_t i = 0; i < cells; ++i) {
    if (index.firstOwner[i + 1] == index.firstOwner[i]) continue;
    const CellPos pos(static_cast<int>(i) / cols, static_cast<int>(i) % cols);
    if (CellCode(pos) == 0) ++index.coveredByOthers;
  }
  lineHits.resize(placedLines.size());
  return true;
}

void GameGrid::UpdateActiveLineCuts() {
  const PlacedLine* active = ActivePlacedLine();
  if (active == nullptr) return;
  if (!GestureIndexReady()) {
    UpdateActiveLineCutsOverEveryLine();
    return;
  }
  // The middle cells of other lines under the active line's middle cells, line by line.
  const GestureIndex& index = gestureIndex;
  // An entry of lineHits is valid only if its stamp equals the current one, which saves clearing
  // the array on each move. When the counter wraps to 0 the stamps are cleared and counting
  // restarts at 1, so an old entry cannot pass for a current one.
  if (++hitStamp == 0) {
    for (LineHits& hits : lineHits) hits.stamp = 0;
    hitStamp = 1;
  }
  hitLines.clear();
  for (const auto& [pos, cell] : active->lineSegmentMapping) {
    if (!IsOnBoard(pos)) continue;  // no other line has a cell there (the index is usable)
    const std::size_t at = CellIndex(pos);
    for (std::uint32_t k = index.firstOwner[at]; k < index.firstOwner[at + 1]; ++k) {
      const auto [line, j] = index.owners[k];
      LineHits& hits = lineHits[static_cast<std::size_t>(line)];
      if (hits.stamp != hitStamp) {
        hits = LineHits{j, j, 0, hitStamp};
        hitLines.push_back(line);
      }
      hits.first = std::min(hits.first, j);
      hits.last = std::max(hits.last, j);
      ++hits.hits;
    }
  }
  // The lines crossed now and those cut before: the same rule as for every line, where it can change.
  for (const int line : gestureIndex.cutLines) {
    LineHits& hits = lineHits[static_cast<std::size_t>(line)];
    if (hits.stamp == hitStamp) continue;
    // Zero hits leave the cut range empty, so the loop below removes the marks of a line that is
    // no longer crossed.
    hits = LineHits{0, 0, 0, hitStamp};
    hitLines.push_back(line);
  }
  std::vector<int> nowCut;
  for (const int line : hitLines) {
    PlacedLine& other = placedLines[static_cast<std::size_t>(line)];
    const LineHits& hits = lineHits[static_cast<std::size_t>(line)];
    const int count = other.Count();
    int lo = 1;
    int hi = 0;  // an empty range: no cut
    const bool complete = other.EndCell2().isEndConnected;
    // One crossing of a complete line cuts the shorter side, including the crossed cell. With 7
    // cells, a hit at 2 is below 7 / 2 = 3 and cuts 1 to 2; a hit at 3 cuts 3 to 5. An incomplete
    // line loses the part from the hit onwards.
    if (hits.hits == 1) {
      if (complete && hits.first < count / 2) {
        hi = hits.first;
      } else {
        lo = hits.first;
        hi = count - 2;
      }
    } else if (hits.hits > 1) {
      // With several crossings the outer pieces are compared. For 10 cells hit first at 2 and last
      // at 4, 2 is less than 10 - 1 - 4 = 5, so 1 to 4 are cut and the longer far piece stays.
      if (complete && hits.first < count - 1 - hits.last) {
        hi = hits.last;
      } else {
        lo = hits.first;
        hi = count - 2;
      }
    }
    bool changed = false;
    for (int j = 1; j <= count - 2; ++j) {
      LineCell& cell = *other.lineSegments[static_cast<std::size_t>(j)];
      const bool cut = lo <= j && j <= hi;
      changed = changed || cell.isCut != cut;
      cell.isCut = cut;
    }
    if (lo <= hi) nowCut.push_back(line);
    if (changed) cutsChanged.push_back(line);
  }
  gestureIndex.cutLines = std::move(nowCut);
}

// The fallback walks the middle cells of each other line and tests them against the active line's
// mapping. Its cut ranges have to follow the same rule as UpdateActiveLineCuts, or the marks would
// depend on which of the two ran.
void GameGrid::UpdateActiveLineCutsOverEveryLine() {
  const PlacedLine* active = ActivePlacedLine();
  if (active == nullptr) return;
  for (PlacedLine& other : placedLines) {
    if (&other == active) continue;
    const int count = other.Count();
    int firstHit = -1;
    int lastHit = -1;
    int hits = 0;
    for (int j = 1; j <= count - 2; ++j) {
      if (active->lineSegmentMapping.count(other.lineSegments[static_cast<std::size_t>(j)]->cellPos) == 0) continue;
      if (firstHit < 0) firstHit = j;
      lastHit = j;
      ++hits;
    }
    int lo = 1;
    int hi = 0;  // an empty range: no cut
    const bool complete = other.EndCell2().isEndConnected;
    if (hits == 1) {
      if (complete && firstHit < count / 2) {
        hi = firstHit;
      } else {
        lo = firstHit;
        hi = count - 2;
      }
    } else if (hits > 1) {
      if (complete && firstHit < count - 1 - lastHit) {
        hi = lastHit;
      } else {
        lo = firstHit;
        hi = count - 2;
      }
    }
    bool changed = false;
    for (int j = 1; j <= count - 2; ++j) {
      LineCell& cell = *other.lineSegments[static_cast<std::size_t>(j)];
      changed = changed || cell.isCut != (lo <= j && j <= hi);
      cell.isCut = lo <= j && j <= hi;
    }
    if (changed) cutsChanged.push_back(other.lineIndex);
  }
}

// Call this only after GestureIndexReady has returned true: it dereferences the active line and
// reads firstOwner unchecked.
int GameGrid::CoveredMiddleCellsWhileDrawing() {
  const PlacedLine& active = *ActivePlacedLine();
  const int cols = static_cast<int>(grid.front().size());
  activeSeen.resize(BoardCellCount(), 0);  // all 0 between calls
  int covered = gestureIndex.coveredByOthers;
  std::vector<std::size_t>& seen = activeSeenAt;
  seen.clear();
  for (int j = 1; j + 1 < active.Count(); ++j) {
    const CellPos& pos = active.lineSegments[static_cast<std::size_t>(j)]->cellPos;
    if (!IsOnBoard(pos) || pos.col() >= cols || CellCode(pos) != 0) continue;
    const std::size_t at = CellIndex(pos);
    // Cells with another owner are already in coveredByOthers, and activeSeen stops a second count
    // of the same cell.
    if (gestureIndex.firstOwner[at + 1] != gestureIndex.firstOwner[at] || activeSeen[at] != 0) continue;
    activeSeen[at] = 1;
    seen.push_back(at);
    ++covered;
  }
  // Only the touched entries are cleared, so the cost follows the active line's length, not the
  // board's size.
  for (const std::size_t at : seen) activeSeen[at] = 0;
  return covered;
}

}  // namespace Korb::Pintara
