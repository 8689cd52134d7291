/*
 * Takes the pieces off a picture and keeps the stored count, the bar, the one live button and the
 * hand in step. brokenPeices is the shared cursor: the number of pieces off and also the index of
 * the next one. OnEnable rebuilds everything from the stored count; DelayInCalling leads to
 * OnClick_JigsawParts, which sends the next piece flying, stores the new count and moves button
 * and hand on. Completion has two halves, both in the manager: FinishPicture as the last piece
 * leaves, ShowLevelCompleted when it lands.
 */
#include "jigsaw/jigsaw_puzzle.hpp"

#include <algorithm>
#include <string>

#include "engine/log/log.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/flow/game_manager.hpp"
#include "jigsaw/canvas_points.hpp"
#include "jigsaw/jigsaw_cycle.hpp"
#include "jigsaw/jigsaw_puzzle_manager.hpp"

namespace Korb::Pintara {
namespace {

// One handle shared by all puzzles: each OnEnable overwrites it, so the latest one enabled wins.
engine::Handle<JigsawPuzzle>& Registered() {
  static engine::Handle<JigsawPuzzle> instance;
  return instance;
}

}  // namespace

JigsawPuzzle* JigsawPuzzle::Instance() { return Registered().Get(); }

// This bounds the indexes into jigsawPeices: 7 objects for a puzzle of 9 give 7, and 12 objects
// give 9.
int JigsawPuzzle::PieceCount() const { return std::min(totalPieces, static_cast<int>(jigsawPeices.size())); }

// KeepsFramesComing returns this, so frames are asked for just while the bar is behind its target.
// Update clamps to the same quotient, which lets this turn false at the end.
bool JigsawPuzzle::IsFilling() const {
  const engine::ui::Image* bar = fillBar.Get();
  return bar != nullptr && totalPieces > 0 &&
         bar->FillAmount() < static_cast<float>(filling) / static_cast<float>(totalPieces);
}

// The count has to be read first, since the flags, the buttons, the hidden pieces, the bar and the
// hand all derive from it.
void JigsawPuzzle::OnEnable() {
  Registered().Reset(this);
  brokenPeices = JigsawCycle::BrokenPieces();
  // The flags are sized by totalPieces, not by the piece objects, so completion needs every one of
  // totalPieces. A stored 3 sets flags 0 to 2; a stored 12 for a puzzle of 9 sets all nine and
  // stops there.
  piecesBroken.assign(static_cast<std::size_t>(std::max(0, totalPieces)), false);
  for (int i = 0; i < brokenPeices && i < totalPieces; ++i) piecesBroken[static_cast<std::size_t>(i)] = true;
  // Far past every edge of a phone's canvas; two corners are the same point.
  targetPositions = {{{1800, 2000}, {2000, -2000}, {2000, 2000}, {-2000, -2000}, {-2000, -2000}}};
  if (static_cast<int>(jigsawPeices.size()) < totalPieces) {
    engine::Log::Warning("[JigsawPuzzle] {} pieces for a puzzle of {}: the missing ones cannot be taken off",
                         jigsawPeices.size(), totalPieces);
  }
  ButtonEnable();
  BrokenPartsHide();
  // With the target equal to the present count, the bar stands at its share at once (3 of 9 is
  // 0.33) instead of running up from zero.
  filling = brokenPeices;
  if (engine::ui::Image* bar = fillBar.Get()) {
    bar->SetFillAmount(totalPieces > 0 ? static_cast<float>(brokenPeices) / static_cast<float>(totalPieces) : 0.0f);
  }
  if (engine::ui::Label* text = fillText.Get()) {
    text->SetText(std::to_string(brokenPeices) + " / " + std::to_string(totalPieces));
  }
  HandPosition();
}

void JigsawPuzzle::SetButtonEnabled(engine::SceneObject& piece, bool enabled) {
  if (auto* button = piece.GetComponent<engine::ui::Button>()) button->SetEnabled(enabled);
  // Only the piece that answers takes pointers: its neighbours' knobs reach over its rectangle.
  if (auto* image = piece.GetComponent<engine::ui::Image>()) image->SetRaycastTarget(enabled);
}

// At most one button is live. Once brokenPeices reaches PieceCount, no index matches and all are
// off.
void JigsawPuzzle::ButtonEnable() {
  for (int i = 0; i < static_cast<int>(jigsawPeices.size()); ++i) {
    if (engine::SceneObject* piece = jigsawPeices[static_cast<std::size_t>(i)].Get()) {
      SetButtonEnabled(*piece, i == brokenPeices && i < PieceCount());
    }
  }
}

// Pieces are hidden by child index, not through jigsawPeices, so the object's first children must
// be the pieces in their order. The count is held between 0 and the number of children.
void JigsawPuzzle::BrokenPartsHide() {
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(0, brokenPeices)), Object().ChildCount());
  for (std::size_t i = 0; i < count; ++i) {
    if (engine::SceneObject* child = Object().Child(i)) child->SetActive(false);
  }
}

void JigsawPuzzle::HandPosition() {
  JigsawPuzzleManager* manager = JigsawPuzzleManager::Exists() ? JigsawPuzzleManager::Instance() : nullptr;
  engine::ui::LayoutRect* hand = manager != nullptr ? manager->hand.Get() : nullptr;
  if (hand == nullptr) return;
  // A null piece means all are off or the next one has no object; the log line below is written
  // only for the second case.
  engine::SceneObject* piece = brokenPeices >= 0 && brokenPeices < PieceCount()
                                   ? jigsawPeices[static_cast<std::size_t>(brokenPeices)].Get()
                                   : nullptr;
  if (piece == nullptr) {
    if (brokenPeices < totalPieces) {
      engine::Log::Info("[JigsawPuzzle] No piece {} to point at ({} pieces)", brokenPeices, jigsawPeices.size());
    }
    hand->Object().SetActive(false);
    return;
  }
  hand->Object().SetActive(true);
  // Hand and piece may sit under different parents, so the piece's pivot goes through canvas
  // points into the hand's own anchored position.
  const engine::ui::Vec2 at = canvas_points::PivotOf(engine::ui::RectOf(*piece));
  if (const auto position = canvas_points::AnchoredPositionAt(*hand, at)) {
    hand->SetAnchoredPosition({position->x, position->y - kHandDrop});
  }
}

void JigsawPuzzle::StartJigsawLevel(int index) {
  // The board takes over; the jigsaw's screen hides its view once it has swiped away.
  if (GameManager* game = GameManager::Instance()) game->JigsawPuzzleLevel(index);
}

void JigsawPuzzle::DelayInCalling() {
  engine::Handle<JigsawPuzzle> self = this;
  // HideLevelCompleted or a reset can destroy the puzzle within this half second, hence the
  // handle.
  Invoke("DelayInCalling", kDelayBeforeRemoval, [self] {
    if (JigsawPuzzle* puzzle = self.Get()) puzzle->OnClick_JigsawParts();
  });
}

void JigsawPuzzle::OnClick_JigsawParts() {
  // With 3 stored, piece 3 flies, 4 is stored, the text reads "4 / 9" and piece 4 becomes the live
  // one.
  brokenPeices = JigsawCycle::BrokenPieces();
  if (brokenPeices >= PieceCount()) {
    engine::Log::Warning("[JigsawPuzzle] No piece left to take off: {} of {} are off, {} pieces", brokenPeices,
                         totalPieces, jigsawPeices.size());
    return;
  }
  engine::SceneObject* piece = jigsawPeices[static_cast<std::size_t>(brokenPeices)].Get();
  if (piece == nullptr) return;
  SetButtonEnabled(*piece, false);
  // Flags go by the place among siblings. A piece already flagged, or outside the flags, returns
  // before the count changes, so none is counted twice.
  const int k = piece->SiblingIndex();
  if (k < 0 || static_cast<std::size_t>(k) >= piecesBroken.size() || piecesBroken[static_cast<std::size_t>(k)]) return;
  // This must come before the increment: FillBarBrokenParts adds one itself, so 3 gives a target
  // of 4, and a later call would give 5.
  BreakPiece(*piece, k);
  brokenPeices += 1;
  JigsawCycle::SetBrokenPieces(brokenPeices);
  if (engine::ui::Label* text = fillText.Get()) {
    text->SetText(std::to_string(brokenPeices) + " / " + std::to_string(totalPieces));
  }
  // The last piece's count and the finished picture are stored together; its panel waits for the landing.
  if (std::all_of(piecesBroken.begin(), piecesBroken.end(), [](bool broken) { return broken; }) &&
      JigsawPuzzleManager::Exists()) {
    JigsawPuzzleManager::Instance()->FinishPicture();
  }
  ButtonEnable();
  HandPosition();
}

void JigsawPuzzle::BreakPiece(engine::SceneObject& piece, int k) {
  // The flag is set at the start of the flight, so the check made on landing already sees this
  // piece as off.
  piecesBroken[static_cast<std::size_t>(k)] = true;
  FillBarBrokenParts();
  // The distribution includes both ends, hence size minus one. As two of the five points are
  // equal, that corner is drawn in about two of five flights.
  std::uniform_int_distribution<std::size_t> pick(0, targetPositions.size() - 1);
  const engine::ui::Vec2 target = targetPositions[pick(random_)];
  // It keeps its place among its siblings (the count of pieces off hides the first children).
  engine::ui::LayoutRect& rect = engine::ui::RectOf(piece);
  const std::optional<engine::ui::Vec2> end = canvas_points::AnchoredPositionAt(rect, target);
  engine::Handle<JigsawPuzzle> self = this;
  engine::Handle<engine::SceneObject> flown = &piece;
  auto landed = [self, flown] {
    if (engine::SceneObject* gone = flown.Get()) gone->SetActive(false);
    if (JigsawPuzzle* puzzle = self.Get()) puzzle->CheckPuzzleCompletion();
  };
  // Without an end point there is no flight: the piece is hidden and completion checked right
  // away.
  if (!end) {
    landed();
    return;
  }
  engine::Handle<engine::ui::LayoutRect> moved = &rect;
  engine::tween::Manager()
      .To(
          rect.Id(), [moved] { return moved ? moved->AnchoredPosition() : engine::ui::Vec2{}; },
          [moved](const engine::ui::Vec2& at) {
            if (engine::ui::LayoutRect* r = moved.Get()) r->SetAnchoredPosition(at);
          },
          *end, kFlightSeconds)
      .SetEase(engine::tween::Ease::InQuad)
      .OnComplete(landed);
  // A turn as it goes, so it reads as thrown rather than slid.
  const float turn = end->x > rect.AnchoredPosition().x ? -200.0f : 200.0f;
  // The turn has the flight's duration and easing, so both end together; landing hangs on the
  // movement alone.
  engine::tween::Manager()
      .To(
          rect.Id(), [moved] { return moved ? moved->LocalRotation().z : 0.0f; },
          [moved](const float& degrees) {
            if (engine::ui::LayoutRect* r = moved.Get()) r->SetLocalRotation(degrees);
          },
          turn, kFlightSeconds)
      .SetEase(engine::tween::Ease::InQuad);
}

void JigsawPuzzle::FillBarBrokenParts() {
  if (brokenPeices < totalPieces) filling = brokenPeices + 1;
}

void JigsawPuzzle::Update() {
  // SmoothFill: a ninth of the bar in about 0.44 s.
  engine::ui::Image* bar = fillBar.Get();
  if (bar == nullptr || totalPieces <= 0) return;
  const float target = static_cast<float>(filling) / static_cast<float>(totalPieces);
  // The bar only rises here, and the minimum stops it exactly at the target even after a long
  // frame.
  if (bar->FillAmount() < target)
    bar->SetFillAmount(std::min(target, bar->FillAmount() + fillSpeed * engine::Time::DeltaTime()));
}

void JigsawPuzzle::CheckPuzzleCompletion() {
  // all_of is true for an empty range, so a puzzle without flags would count as complete without
  // the first test.
  if (piecesBroken.empty() ||
      !std::all_of(piecesBroken.begin(), piecesBroken.end(), [](bool broken) { return broken; })) {
    return;
  }
  if (JigsawPuzzleManager::Exists()) JigsawPuzzleManager::Instance()->ShowLevelCompleted();
}

}  // namespace Korb::Pintara
