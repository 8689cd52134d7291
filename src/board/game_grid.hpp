#pragma once
// The board component of the grid puzzle: the model of the level on the board (its cells and one
// placed line per coloured pair), the pointer handling that draws, retracts, cuts and connects
// paths, the redraw that turns the model into cell views, and the bookkeeping around it (moves,
// undo, reset, the counters and the completion test).
//
// The implementation is split by concern: game_grid_drawing.cpp (pointer handling and the drawing
// rules), game_grid_view.cpp (layout, end-point shapes and redraw), game_grid_effects.cpp (cursor,
// pair highlight, glow, the engine's pointer events), game_grid_level.cpp (set-up, moves, undo,
// reset, completion), game_grid_hints.cpp (hints), game_grid_guidance.cpp (the first level's
// guiding hands and text).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell_pos.hpp"
#include "board/end_point_shapes.hpp"
#include "board/grid_types.hpp"
#include "board/level_data.hpp"
#include "board/level_save_data.hpp"
#include "board/placed_line.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/particle_burst.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "platform/geometry.hpp"
#include "ui/pool/object_pool.hpp"

namespace Korb::Pintara {

class GameGrid : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IPointerUpHandler {
 public:
  using LineCell = Korb::Pintara::LineCell;
  using PlacedLine = Korb::Pintara::PlacedLine;
  using Cell = Korb::Pintara::Cell;
  using DrawState = Korb::Pintara::DrawState;
  using ConnectedDirection = Korb::Pintara::ConnectedDirection;

  // The engine's pointer events on the board area.
  void OnPointerDown(engine::ui::PointerEventData& event) override;
  void OnDrag(engine::ui::PointerEventData& event) override;
  void OnPointerUp(engine::ui::PointerEventData& event) override;

  // Pointer handlers: the pointer id and the screen position of the event.
  void HandlePointerDown(int pointerId, platform::Vec2 screenPosition);
  void HandleDrag(int pointerId, platform::Vec2 screenPosition);
  void HandlePointerUp(int pointerId, platform::Vec2 screenPosition);

  // The drawing rules.
  void HandleNewMousePosition(platform::Vec2 screenPosition);
  [[nodiscard]] bool GetCellPos(platform::Vec2 screenPosition, std::optional<CellPos>& cellPos) const;
  /// The inverse of GetCellPos: the centre of a cell in the grid container's local units, and on the
  /// screen (for tools, demos and tests that point at cells).
  [[nodiscard]] platform::Vec2 CellCenterLocal(const CellPos& cellPos) const;
  [[nodiscard]] platform::Vec2 CellCenterScreen(const CellPos& cellPos) const;
  void HandleNoneDrawState(const CellPos& cellPos);
  void HandleActiveDrawState(const std::optional<CellPos>& cellPos);
  void MoveToNextCellPos(CellPos fromPos, CellPos toPos, int lineIndex);
  [[nodiscard]] bool CanMove(const CellPos& fromPos, int rowInc, int colInc) const;
  [[nodiscard]] static bool AreCellsAdjacent(const CellPos& cellPos1, const CellPos& cellPos2);
  void ClearUnconnectedOrShortestPath(LineCell& lineCell, bool clearLineCellAlso);
  void UpdateActiveLineCuts();
  void ClearLineCuts();
  void CheckForLineConnections();

  // Layout and redraw.
  /// Once, when the game manager is created: the pool of cell views, 9 made up front.
  void Initialize();
  void SetupGrid_MainLevels(LevelData& levelData);
  /// Brings the cell views and the occupancy up to date with the lines. Only the cells of lines that
  /// would draw differently than at the last redraw (and the cells the drawing rules emptied since)
  /// are redrawn, together with every line that draws in them; the result is what RedrawAllCells gives.
  void DrawLines();
  /// Clears and redraws every cell view and rebuilds the occupancy of every cell.
  void RedrawAllCells();
  void DrawLine(PlacedLine& placedLine);
  void DrawLineEndPoint(PlacedLine& placedLine, LineCell& endCell, LineCell* lineSegmentCell, bool drawPlacedImages);
  void DrawLineSegment(PlacedLine& placedLine, int segmentIndex, bool drawPlacedImages);
  [[nodiscard]] static ConnectedDirection GetConnectionDirection(const CellPos& cellPos1, const CellPos& cellPos2);
  [[nodiscard]] static ConnectedDirection GetConnectionDirection(const PlacedLine& placedLine, const LineCell& lineCell,
                                                                 int adjacentIndex);
  void ClearLineSegment(Cell& cell);
  void ResetGridCells();
  [[nodiscard]] platform::Rgba GetLineColor(int lineIndex) const;

  /// Gives one cell view the pictures of the end-point shape the player chose (read once per layout).
  void ShapeChangedFromGridCell(GridCell& gridCell);

  // Drawing effects: the drag cursor, the enlarged pair, the glow burst.
  void PositionCursor(platform::Vec2 screenPosition);
  GridCell* CallMyPair();
  /// Tweens the lone dots of two cell views (the pair of the line being drawn) to newScale / originalScale.
  void ScaleUp(GridCell* t1, GridCell* t2);
  void ScaleDown(GridCell* t1, GridCell* t2);
  void SetPlay_Particle(platform::Vec2 screenPosition);

  [[nodiscard]] PlacedLine* ActivePlacedLine();

  // Level set-up and bookkeeping.
  /// The board shares both records with the game manager and keeps them until the next level, so
  /// neither can go away under it. A saved board that does not fit the level (or whose numbers are
  /// out of range) is replaced by a fresh record, with one warning.
  void SetupLevel(std::shared_ptr<LevelData> levelData, std::shared_ptr<LevelSaveData> levelSaveData);
  void SetupLines(LevelData& levelData);
  void CreateLineCells(const std::vector<std::vector<CellPos>>& lineSegmentPositions);
  [[nodiscard]] std::vector<std::vector<CellPos>> GetPlacedLineSegmentCellPositions() const;
  [[nodiscard]] static bool CheckLineChanged(const std::vector<CellPos>& linePositions1,
                                             const std::vector<CellPos>& linePositions2);
  void SetNumMoves(int amount);
  void UpdateLinesText();
  void UpdateFillText();
  [[nodiscard]] bool CheckLevelComplete();
  void CheckLevelCompleteModify();
  void UndoLastMove();
  void ResetBoard();
  void ClearAllLineSegments();
  void NativeRateCall();
  static void PrintLines(const std::vector<std::vector<CellPos>>& cellPositions);
  void PrintPlacedLines() const;

  // Texts shown above the board (tools and tests read them too).
  [[nodiscard]] const std::string& MovesText() const { return movesText; }
  [[nodiscard]] const std::string& LinesText() const { return linesText; }
  [[nodiscard]] const std::string& FillText() const { return fillText; }
  [[nodiscard]] bool IsUndoInteractable() const { return undoInteractable; }

  /// From the release that solves the level until the next set-up or reset: presses are ignored,
  /// so the board reported as solved is the board the player sees.
  [[nodiscard]] bool IsSolved() const { return isSolved; }

  // Hints. The game manager owns the balance; the board lays a hint it is asked for.
  /// Whether a hint would be laid now: a level with lines is on the board, no gesture is in
  /// progress and the board is not solved. Ask before charging a hint: ShowHint does nothing at
  /// all otherwise, so a hint charged then would be lost.
  [[nodiscard]] bool CanShowHint() const;
  /// The lines a hint may reveal now, in index order: those not connected, or every line when all
  /// are connected (a board with an empty cell left).
  [[nodiscard]] std::vector<int> HintCandidates() const;
  /// Reveals one candidate, chosen by hintRandom, as ShowHintForLine does. False when no hint can
  /// be shown (see CanShowHint).
  bool ShowHint();
  /// Reveals line `lineIndex` as a hint: lays its solution, records it in the saved board's hints,
  /// counts one move, takes the undo snapshot, and reports a level it solves at once (without the
  /// victory sequence). False, changing nothing, when no hint can be shown or there is no such line.
  bool ShowHintForLine(int lineIndex);
  /// Lays one line's solution over the board: the line is complete and equals its solution, and
  /// the lines it crosses are cut there as if the player had drawn it. Records and counts nothing
  /// (a reset lays the hinted lines again with it). False when the line has no solution that fits.
  bool ShowLineForHint(int lineIndex);
  /// Picks among `count` hint candidates, returning 0 .. count - 1 (other values wrap). Unset: a
  /// generator seeded once per board. Tests, tools and the fuzzer set it to be repeatable.
  std::function<int(int count)> hintRandom;

  // The first level's guidance: two pointing hands and a line of text that lead the player
  // through the red pair (line 1) and the yellow pair (line 2). It runs on the main pack while the
  // preference "IsTutorialPlayed" is not "YES".
  static constexpr std::string_view kTutorialPlayedKey = "IsTutorialPlayed";
  static constexpr std::string_view kTutorialRedText = "CONNECT THE RED COLOR DOTS...";
  static constexpr std::string_view kTutorialYellowText = "CONNECT THE YELLOW COLOR DOTS...";
  static constexpr std::string_view kTutorialCompleteText = "NOW COMPLETE THE LEVEL...";
  /// The tutorial step check after a committed release: line 1 connected hides the red hand and
  /// shows the yellow one, lines 1 and 2 connected hide both.
  void LineConnection();
  /// The guidance's first step, which the game takes when it starts the first level: the red text
  /// and the red hand.
  void StartTutorialGuidance();
  /// Whether the guidance runs: the main pack is being played and the tutorial was not played yet.
  [[nodiscard]] bool TutorialStillToPlay() const;

  // Model (read by the board's views, tools and tests).
  std::shared_ptr<LevelData> currentLevelData;
  std::shared_ptr<LevelSaveData> currentLevelSaveData;
  float currentCellSize = 0.0f;
  std::vector<std::vector<Cell>> grid;
  std::vector<PlacedLine> placedLines;
  int totalBlankCells = 0;
  bool isPointerActive = false;
  int activePointerId = 0;
  DrawState drawState = DrawState::None;
  int lastChangedLineIndex = -1;
  int activeLineIndex = -1;
  std::optional<CellPos> lastCellPos;

  // Scene references and configuration.
  engine::Handle<engine::ui::LayoutRect> gridContainer;
  engine::Template cellTemplate;
  engine::Handle<Korb::ObjectPool> gridCellPool;
  /// Line i is drawn in lineColors[i mod count]; grey when the scene gives none.
  std::vector<platform::Rgba> lineColors{{0.5f, 0.5f, 0.5f, 1.0f}};
  /// The colour-blind aid's palette, used instead while the aid is on (when the scene gives one).
  std::vector<platform::Rgba> colorBlindLineColors;
  /// Whether the level on the board is drawn with the colour-blind aid (its palette and a symbol on
  /// each pair's dots): the setting as it was when the level was laid out.
  bool colorBlindAid = false;
  /// The side of the aid's symbols on screen, in pixels, as the last layout chose it.
  [[nodiscard]] float SymbolPixels() const { return symbolPixels; }
  engine::Handle<engine::ui::Image> cursorImage;
  engine::Handle<engine::ui::ParticleBurst> glowBurst;
  engine::Handle<GridCell> myPair1;
  engine::Handle<GridCell> mypair2;
  /// The views whose lone dot (GridCell::DotScale) the pair effect scales.
  engine::Handle<GridCell> myPair1_Transform;
  engine::Handle<GridCell> myPair2_Transform;
  engine::ui::Vec3 originalScale{1.0f, 1.0f, 1.0f};
  engine::ui::Vec3 newScale{1.4f, 1.4f, 1.4f};
  engine::Handle<engine::ui::Label> moveAmountText;
  engine::Handle<engine::ui::Label> lineAmountText;
  engine::Handle<engine::ui::Label> fillAmountText;
  engine::Handle<engine::ui::Button> undoButton;
  engine::Handle<engine::ui::CanvasGroup> gameScreen;
  engine::Handle<engine::ui::Label> assistanceText;
  engine::Handle<engine::SceneObject> redHand;
  engine::Handle<engine::SceneObject> yellowHand;
  /// When set, every level's set-up points the hands (when they carry a HintHand) from one end
  /// point of their pair to the other, sized to the cells. Clear it to place them yourself.
  bool tutorialHandsFollowPairs = true;
  /// Used for the cell size when there is no grid container (tools, model tests).
  platform::Vec2 containerSizeWithoutView{1000.0f, 1400.0f};

 protected:
  /// Converts a screen position into the grid container's local units (origin at its centre, y up).
  /// Without a container (tools, model tests) screen positions already are local units.
  [[nodiscard]] virtual platform::Vec2 ScreenToContainerLocal(platform::Vec2 screenPosition) const;

 private:
  [[nodiscard]] LineCell* Occupancy(const CellPos& pos) const;
  [[nodiscard]] bool IsOnBoard(const CellPos& pos) const;
  [[nodiscard]] int CellCode(const CellPos& pos) const;
  [[nodiscard]] bool SavedBoardFits(const LevelSaveData& saved, std::string& reason);
  [[nodiscard]] bool PathFitsLine(std::size_t lineIndex, const std::vector<CellPos>& path, bool mustReachPartner,
                                  std::string& reason) const;
  [[nodiscard]] bool IsEndPoint(const CellPos& pos) const;
  [[nodiscard]] int CoveredMiddleCells();
  void RememberGestureStart();
  void DropUncommittedDrawing();
  void EndGesture();
  void CountMoveOfActiveLine();
  void SetUndoInteractable(bool interactable);
  void StartVictorySequence();
  engine::Routine PlayVictoryParticles();

  void ReturnCellViewsToPool();
  template <typename Visit>
  void ForEachView(Visit visit);
  /// The active line first, then the others in their order (what a cell shows depends on it); with
  /// `only`, just the lines it lists (indices into placedLines, ascending).
  void DrawLinesInOrder(const std::vector<int>* only);
  [[nodiscard]] std::size_t CellIndex(const CellPos& pos) const;
  [[nodiscard]] std::size_t BoardCellCount() const;
  /// Whether the redraw in progress writes to this (on-board) cell.
  [[nodiscard]] bool DrawsInCell(const CellPos& pos) const;
  void MarkCellForRedraw(const CellPos& pos);
  void NoteDrawnBy(const CellPos& pos, const PlacedLine& line);
  void ApplySelectedShape(GridCell& view);
  [[nodiscard]] float CellPixelsOnScreen();
  void OnGestureStartedOnLine(platform::Vec2 screenPosition);
  void ScaleDownPair();
  void HideCursor();
  [[nodiscard]] int PickHint(int count);
  void CheckTutorialGuidance();
  void MarkTutorialPlayed();
  void ClearTutorialText();
  void SetAssistanceText(std::string_view text);
  void PlaceTutorialHands();

  // One placed line as it was when the gesture started: what another pointer's release goes back to.
  struct LineAtGestureStart {
    std::vector<CellPos> cells;
    bool firstConnected = false;
    bool secondConnected = false;
  };

  // What the last redraw drew of one line. The cells are held so that no new cell can take the address
  // of one drawn before; the cut flag is copied because it changes in place.
  struct DrawnCell {
    std::shared_ptr<LineCell> cell;
    CellPos pos;
    bool cut = false;
  };
  struct DrawnLine {
    std::vector<DrawnCell> cells;
    bool firstConnected = false;
    bool secondConnected = false;
    bool active = false;
    platform::Rgba color{};
  };
  [[nodiscard]] bool DrawsAsDrawn(const PlacedLine& line, const DrawnLine& drawn, bool active) const;
  void RememberDrawn(const PlacedLine& line, DrawnLine& drawn, bool active) const;

  /// DrawLines with what can have changed since the last redraw known: the lines in `candidates`
  /// (the others draw as they did), the emptied cells marked for redraw as always.
  void DrawLines(const std::vector<int>& candidates);
  [[nodiscard]] bool PaletteAsDrawn() const;
  void RememberPalette();

  // While a line is drawn the other lines keep their cells until the release (only their cut marks
  // change), so where they lie is gathered once per gesture and a move costs what it changes.
  struct GestureIndex {
    int activeLine = -1;  // the line it was gathered for; -1: none gathered
    std::size_t lines = 0;
    bool usable = false;  // false when a cell of a line lies off the board: the passes over every line are used
    std::vector<std::uint32_t> firstOwner;    // per board cell (row-major), and one more: where its owners start
    std::vector<std::pair<int, int>> owners;  // (line, segment index) of the other lines' middle cells
    int coveredByOthers = 0;                  // the open cells those cover
    std::vector<int> cutLines;                // the lines with a cut mark now
  };
  /// The index for the gesture in progress, gathered on first use; false when there is none to use.
  bool GestureIndexReady();
  /// Whatever changes the other lines' cells drops the index (it is gathered again when needed).
  void ForgetGestureIndex();
  void UpdateActiveLineCutsOverEveryLine();
  /// The covered cells while a line is drawn: the other lines' and those of the active line's cells
  /// that are not among them.
  [[nodiscard]] int CoveredMiddleCellsWhileDrawing();

  GestureIndex gestureIndex;
  std::vector<int> cutsChanged;       // lines whose cut marks the last UpdateActiveLineCuts changed
  std::vector<int> redrawCandidates;  // scratch of HandleNewMousePosition
  struct LineHits {
    int first = 0;
    int last = 0;
    int hits = 0;
    std::uint32_t stamp = 0;
  };
  std::vector<LineHits> lineHits;  // per line, valid where stamp is the current pass's
  std::uint32_t hitStamp = 0;
  std::vector<int> hitLines;
  std::vector<std::uint8_t> activeSeen;  // per board cell, 0 between calls
  std::vector<std::size_t> activeSeenAt;
  std::vector<int> linesToDraw;
  std::vector<platform::Rgba> drawnLineColors, drawnColorBlindColors;
  bool drawnWithAid = false;

  std::vector<DrawnLine> drawnLines;
  std::vector<std::vector<int>> drawnBy;  // per board cell (row-major): the placedLines that drew there last
  std::vector<std::uint8_t> redrawMark;   // per board cell: to be redrawn by the next DrawLines
  std::vector<CellPos> redrawCells;       // the marked cells
  std::vector<std::uint8_t> lineInRedraw;
  std::vector<std::size_t> changedLines;
  bool redrawAllDue = true;    // the views or the lines were replaced: the records above mean nothing
  bool partialRedraw = false;  // DrawLineEndPoint and DrawLineSegment write only to marked cells
  bool redrawing = false;      // inside RedrawAllCells or DrawLines

  std::string movesText;
  std::string linesText;
  std::string fillText;
  bool undoInteractable = false;
  bool isSolved = false;
  /// For placed line i, the index of its solution in the level (lines without two cells are left out).
  std::vector<std::size_t> solutionOfLine;
  std::vector<LineAtGestureStart> gestureStart;
  std::vector<std::uint8_t> coveredScratch;  // one flag per board cell, reused by the fill count
  const ShapesInfo* layoutShape = nullptr;   // the end-point shape of the layout in progress
  bool symbolOnGround = false;               // the laid-out shape puts the aid's symbol in its hole
  float symbolPixels = 0.0f;                 // the aid's symbol on screen, in pixels
  float symbolSide = 0.4f;                   // and as a fraction of the cell
  std::mt19937 hintGenerator{std::random_device{}()};
};

}  // namespace Korb::Pintara
