// The first level's guidance: the red and the yellow hand and the line of text above the board.
// The game manager starts it (the red hand and the first text); the board takes the player on
// from pair to pair and ends it when the level is solved.

#include "board/board_services.hpp"
#include "board/game_grid.hpp"
#include "board/hint_hand.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/ui/label.hpp"

namespace Korb::Pintara {
namespace {

constexpr std::size_t kRedLine = 1;
constexpr std::size_t kYellowLine = 2;
// The hand's width as a share of the cell it points at.
constexpr float kHandWidthPerCell = 0.75f;
// Cells are drawn this much above where touches map (see the layout).
constexpr float kCellLift = 20.0f;

bool IsShown(const engine::Handle<engine::SceneObject>& hand) {
  const engine::SceneObject* object = hand.Get();
  return object != nullptr && object->ActiveSelf();
}

void Show(const engine::Handle<engine::SceneObject>& hand, bool shown) {
  if (engine::SceneObject* object = hand.Get()) object->SetActive(shown);
}

}  // namespace

bool GameGrid::TutorialStillToPlay() const {
  // The pack is asked first: off the main pack the preferences are not read at all.
  return BoardGameFlows::Get().IsMainPackActive() && engine::Preferences::GetString(kTutorialPlayedKey) != "YES";
}

void GameGrid::CheckTutorialGuidance() {
  if (TutorialStillToPlay()) LineConnection();
}

void GameGrid::LineConnection() {
  if (placedLines.size() <= kYellowLine) return;  // not a tutorial level: it needs a red and a yellow pair
  if (!placedLines[kRedLine].EndCell2().isEndConnected) return;
  Show(redHand, false);
  if (!IsShown(yellowHand)) {
    SetAssistanceText(kTutorialYellowText);
    Show(yellowHand, true);
  }
  if (placedLines[kYellowLine].EndCell2().isEndConnected) {
    Show(redHand, false);
    Show(yellowHand, false);
    SetAssistanceText(kTutorialCompleteText);
  }
}

void GameGrid::MarkTutorialPlayed() { engine::Preferences::SetString(kTutorialPlayedKey, "YES"); }

void GameGrid::ClearTutorialText() {
  // A level solved by a hint may still show a hand.
  Show(redHand, false);
  Show(yellowHand, false);
  SetAssistanceText("");
}

void GameGrid::StartTutorialGuidance() {
  SetAssistanceText(kTutorialRedText);
  Show(yellowHand, false);
  Show(redHand, true);
}

void GameGrid::SetAssistanceText(std::string_view text) {
  if (engine::ui::Label* label = assistanceText.Get()) label->SetText(std::string(text));
}

void GameGrid::PlaceTutorialHands() {
  if (!tutorialHandsFollowPairs || placedLines.size() <= kYellowLine || currentCellSize <= 0.0f) return;
  const float width = currentCellSize * kHandWidthPerCell;
  auto place = [&](const engine::Handle<engine::SceneObject>& handObject, std::size_t line) {
    engine::SceneObject* object = handObject.Get();
    HintHand* hand = object != nullptr ? object->GetComponent<HintHand>() : nullptr;
    if (hand == nullptr) return;
    auto drawnCentre = [&](const LineCell& end) {
      const platform::Vec2 centre = CellCenterLocal(end.cellPos);
      return engine::ui::Vec2{centre.x, centre.y + kCellLift};
    };
    if (engine::ui::LayoutRect* rect = hand->m_rectTransform.Get()) {
      rect->SetSizeDelta({width, width * BoardArt::kHandAspect});
    }
    hand->SetTrack(drawnCentre(placedLines[line].EndCell1()), drawnCentre(placedLines[line].EndCell2()));
  };
  place(redHand, kRedLine);
  place(yellowHand, kYellowLine);
}

}  // namespace Korb::Pintara
