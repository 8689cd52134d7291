// The jigsaw screen: the picture's title and number over the puzzle, a frame round the picture
// (its level container holds the puzzle, whose fill bar hangs under it), the pointing hand over the
// pieces and a line saying what to do, in a column whose gaps take a taller phone's extra height.

#include "board/board_art.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "jigsaw/jigsaw_ids.hpp"
#include "jigsaw/jigsaw_puzzle_manager.hpp"
#include "jigsaw/jigsaw_screen.hpp"
#include "jigsaw/jigsaw_screen_operations.hpp"
#include "jigsaw/jigsaw_views.hpp"
#include "jigsaw/puzzle_builder.hpp"
#include "ui/screens/scene_parts.hpp"
#include "ui/theme/theme_builders.hpp"

namespace Korb::Pintara {
namespace {

namespace ui = engine::ui;
namespace Theme = Korb::Theme;
using engine::SceneObject;

constexpr float kHandWidth = 120.0f;  // under a bottom-row piece it stays clear of the bar
constexpr float kFrame = 14.0f;       // the frame's width round the picture

ui::LayoutElement& Element(SceneObject& object, float preferredHeight, float flexible = 0.0f) {
  auto& element = object.AddComponent<ui::LayoutElement>();
  element.SetPreferredHeight(preferredHeight);
  element.SetFlexibleHeight(flexible);
  return element;
}

}  // namespace

void BuildJigsawScreen(Korb::SceneParts& parts, JigsawPuzzleManager& manager, JigsawScreenOperations& screens) {
  auto& screen = parts.AddScreen<JigsawScreen>("JigsawScreen", JigsawIds::kScreen, Theme::Motion::kScreen);
  screens.jigsawCanvas = &screen.Object();

  SceneObject* view = screen.Object().AddChild(ui::MakeRect("Jigsaw"));
  ui::Stretch(ui::RectOf(*view));
  manager.jigsawContainer = view;

  SceneObject* column = view->AddChild(ui::MakeRect("Column"));
  ui::Stretch(ui::RectOf(*column));
  auto& layout = column->AddComponent<ui::VerticalLayoutGroup>();
  const float margin = Theme::Spacing::kScreenMargin;
  layout.SetPadding({margin, margin, Theme::Size::kTopBarHeight, Theme::Spacing::kL});
  layout.SetSpacing(Theme::Spacing::kS);

  SceneObject* title = column->AddChild(Theme::MakeText("Title", "", Theme::TextStyle::Title));
  Element(*title, 96);
  manager.titleImage = title->GetComponent<ui::Label>();
  SceneObject* number =
      column->AddChild(Theme::MakeText("Number", "", Theme::TextStyle::Caption, Theme::Palette::kTextSecondary));
  Element(*number, 44);
  manager.pictureNumberText = number->GetComponent<ui::Label>();
  Element(*column->AddChild(ui::MakeRect("SpaceAbove")), 0, 0.6f);

  // The picture and the bar under it.
  SceneObject* row = column->AddChild(ui::MakeRect("PictureRow"));
  Element(*row, JigsawLayout::kPictureHeight + PuzzleBar::kGap + PuzzleBar::kHeight + kFrame);
  SceneObject* area = row->AddChild(ui::MakeRect("PictureArea"));
  ui::Pin(ui::RectOf(*area), {0.5f, 1.0f}, {JigsawLayout::kPictureWidth, JigsawLayout::kPictureHeight}, {0, -kFrame});
  SceneObject* frame = area->AddChild(Theme::MakeCard("Frame", Theme::Palette::kSurfaceRaised));
  ui::Stretch(ui::RectOf(*frame), -kFrame, -kFrame, -kFrame, -kFrame);
  frame->GetComponent<ui::Graphic>()->SetRaycastTarget(false);
  SceneObject* container = area->AddChild(ui::MakeRect("LevelContainer"));
  ui::Stretch(ui::RectOf(*container));
  manager.levelContainer = container;

  // The hand points up at the next piece, its fingertip on the rectangle's pivot.
  const BoardArt& art = BoardArt::Get();
  SceneObject* hand = area->AddChild(ui::MakeImage("Hand", ui::kWhite, art.hand));
  ui::LayoutRect& handRect = ui::RectOf(*hand);
  ui::Centre(handRect, {kHandWidth, kHandWidth * BoardArt::kHandAspect});
  handRect.SetPivot(BoardArt::kHandFingertip);
  handRect.SetAnchoredPosition(JigsawPuzzleManager::kHandRest);
  hand->GetComponent<ui::Image>()->SetRaycastTarget(false);
  manager.hand = &handRect;

  Element(*column->AddChild(ui::MakeRect("SpaceBelow")), 0, 1.0f);
  SceneObject* help = column->AddChild(Theme::MakeText("Help", "Solve a level to lift the piece the hand points at",
                                                       Theme::TextStyle::Caption, Theme::Palette::kTextSecondary));
  Element(*help, 50);
}

}  // namespace Korb::Pintara
