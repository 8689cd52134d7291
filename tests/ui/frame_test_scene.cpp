/*
 * Builds the scene the UI frame tests run against: a canvas with a background, three screens and
 * two popups, plus a managers object that shows and hides them. BuildFrameScene drives the rest:
 * per-screen builders hang widgets on the canvas and store pointers in the returned FrameScene,
 * then click listeners join the buttons to the managers by id. The tree is wired while detached
 * and moved into the scene at the end. A shared Journal collects what the level-complete popup
 * receives and what its closing reports, so a test can read both afterwards.
 */
#include "frame_test_scene.hpp"

#include <algorithm>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "ui/popups/popup_service.hpp"
#include "ui/screens/screen_back_button.hpp"

namespace frame_test {
namespace {

namespace ui = engine::ui;
using engine::SceneObject;

// The layout test compares side pixels of a wide window with this colour as 8-bit values: 0.05 *
// 255 = 12.75 gives 13, 0.06 gives 15 and 0.09 gives 23. Change both together.
constexpr platform::Rgba kBackground{0.05f, 0.06f, 0.09f, 1.0f};
constexpr platform::Rgba kPanel{0.10f, 0.12f, 0.18f, 1.0f};
constexpr platform::Rgba kCell{0.15f, 0.17f, 0.24f, 1.0f};
constexpr platform::Rgba kButton{0.16f, 0.18f, 0.25f, 1.0f};
constexpr platform::Rgba kAccent{0.20f, 0.47f, 0.94f, 1.0f};
constexpr platform::Rgba kText{0.92f, 0.93f, 0.96f, 1.0f};
constexpr platform::Rgba kCaption{0.54f, 0.58f, 0.68f, 1.0f};
constexpr platform::Rgba kDim{0.0f, 0.0f, 0.0f, 0.6f};

// Keeps the board square and as large as its block allows, with a 5 x 5 grid of cells in it (the
// real board fits its cells to its container the same way).
class SquareBoard : public engine::Component {
 public:
  engine::Handle<ui::LayoutRect> block;
  engine::Handle<ui::GridLayoutGroup> grid;

 protected:
  void LateUpdate() override {
    ui::LayoutRect* area = block.Get();
    ui::GridLayoutGroup* cells = grid.Get();
    ui::LayoutRect* own = GetComponent<ui::LayoutRect>();
    // With a part gone, the board keeps its last size.
    if (area == nullptr || cells == nullptr || own == nullptr) return;
    const ui::Vec2 room = area->Size();
    // The shorter side of the block decides, so the board never spills out of it either way; a
    // negative size counts as 0.
    const float side = std::max(0.0f, std::min(room.x, room.y));
    own->SetSizeDelta({side, side});
    // 24 is the grid's padding on either side and 12 the gap between cells, repeating the values
    // BuildGame sets on the grid; they must change together. A side of 1000 leaves 1000 - 48 - 48
    // = 904, so cells of 180.8. A side below 96 gives cells of 0, not negative ones.
    const float cell = std::max(0.0f, (side - 2 * 24 - 4 * 12) / 5);
    cells->SetCellSize({cell, cell});
  }
};

// The level-complete popup keeps what it was opened with, as the game's reads its results.
class ResultPopup : public Korb::Popup {
 public:
  std::shared_ptr<Journal> journal;

 protected:
  // Stores a copy, as the pointer is only lent for the call. A null payload is stored as an empty
  // one, so values from an earlier opening don't linger in the journal.
  void OnShowing(const Korb::EventPayload* inData) override {
    if (journal) journal->lastInData = inData != nullptr ? *inData : Korb::EventPayload{};
  }
};

SceneObject* AddLabel(SceneObject& parent, const std::string& name, const std::string& text, float size,
                      platform::Rgba color, bool bold = false) {
  SceneObject* label = parent.AddChild(ui::MakeLabel(name, text, size, color));
  label->GetComponent<ui::Label>()->SetBold(bold);
  return label;
}

SceneObject* AddButton(SceneObject& parent, const std::string& name, const std::string& text,
                       platform::Rgba color = kButton) {
  return parent.AddChild(ui::MakeButton(name, text, 46, color, kText));
}

// Sets only heights, as the columns stack their children vertically. A spacer passes a preferred
// height of 0 and a flexible height of 1, so it takes up leftover room only.
ui::LayoutElement& Element(SceneObject& object, float preferredHeight, float flexible = 0.0f, float min = -1.0f) {
  auto& element = object.AddComponent<ui::LayoutElement>();
  element.SetPreferredHeight(preferredHeight);
  element.SetFlexibleHeight(flexible);
  element.SetMinHeight(min);
  return element;
}

// The object must carry a ui::Button, as those from AddButton do; the pointer is used unchecked.
void OnClick(SceneObject* button, std::function<void()> action) {
  auto* clickable = button->GetComponent<ui::Button>();
  clickable->onClick.AddListener(*clickable, std::move(action));
}

// The id serves twice: in the object's name and as the key that ScreenManager::Show is called
// with. Showing and hiding get the same settings, so a screen leaves the way it came.
Korb::Screen& MakeScreen(SceneObject& canvas, const std::string& id, Korb::Screen::TransitionInfo::Type type,
                         bool animate) {
  SceneObject* object = canvas.AddChild(ui::MakeRect("Screen_" + id));
  ui::Stretch(ui::RectOf(*object));
  auto& screen = object->AddComponent<Korb::Screen>();
  screen.id = id;
  for (Korb::Screen::TransitionInfo* info : {&screen.showTransition, &screen.hideTransition}) {
    info->animate = animate;
    info->animationType = type;
    info->animationDuration = 0.3f;
    info->animationStyle = Korb::UIAnimation::Style::EaseOut;
  }
  return screen;
}

// A column of a screen: stretched inside it, laid out from the top.
ui::VerticalLayoutGroup& Column(SceneObject& screen, SceneObject*& column, ui::Padding padding, float spacing) {
  // Handed back through the parameter because callers add their rows to this object; the order
  // they are added is the order down the screen.
  column = screen.AddChild(ui::MakeRect("Column"));
  ui::Stretch(ui::RectOf(*column));
  auto& layout = column->AddComponent<ui::VerticalLayoutGroup>();
  layout.SetPadding(padding);
  layout.SetSpacing(spacing);
  return layout;
}

// The equal spacers at top and bottom share the spare height, which centres the block between
// them. That block needs 220 + 80 + 120 + 3 * 150 = 870, plus seven gaps of 40.
void BuildMain(FrameScene& out, Korb::Screen& screen) {
  SceneObject* column = nullptr;
  Column(screen.Object(), column, {140, 140, 40, 80}, 40);
  Element(*column->AddChild(ui::MakeRect("TopSpace")), 0, 1);
  SceneObject* title = AddLabel(*column, "Title", "LUMORA", 120, kText, true);
  Element(*title, 220);
  Element(*AddLabel(*column, "Tagline", "join the dots, fill the board", 44, kCaption), 80);
  Element(*column->AddChild(ui::MakeRect("Gap")), 120);
  out.play = AddButton(*column, "Play", "PLAY", kAccent);
  out.packs = AddButton(*column, "Packs", "PACKS");
  out.openSettings = AddButton(*column, "Settings", "SETTINGS");
  for (SceneObject* button : {out.play, out.packs, out.openSettings}) Element(*button, 150);
  Element(*column->AddChild(ui::MakeRect("BottomSpace")), 0, 1);
}

void BuildGame(FrameScene& out, Korb::Screen& screen) {
  SceneObject* column = nullptr;
  Column(screen.Object(), column, {40, 40, 20, 30}, 20);

  out.header = column->AddChild(ui::MakeRect("Header"));
  Element(*out.header, 260);
  out.title = AddLabel(*out.header, "Title", "LEVEL 12", 64, kText, true);
  ui::Pin(ui::RectOf(*out.title), {0.5f, 1.0f}, {1000, 100});
  const char* captions[] = {"MOVES", "LINES", "FILL"};
  for (int i = 0; i < 3; ++i) {
    SceneObject* counter = out.header->AddChild(ui::MakeRect(captions[i]));
    // Offsets of -320, 0 and 320 around the centre; at 300 wide, neighbours stay 20 apart.
    ui::Pin(ui::RectOf(*counter), {0.5f, 0.0f}, {300, 140}, {static_cast<float>(i - 1) * 320.0f, 0});
    ui::Pin(ui::RectOf(*AddLabel(*counter, "Caption", captions[i], 32, kCaption)), {0.5f, 1.0f}, {300, 50});
    ui::Pin(ui::RectOf(*AddLabel(*counter, "Value", i == 2 ? "40%" : "3", 56, kText)), {0.5f, 0.0f}, {300, 80});
    out.counters.push_back(counter);
  }

  Element(*column->AddChild(ui::MakeRect("SpaceAbove")), 0, 1);
  out.board = column->AddChild(ui::MakeRect("BoardBlock"));
  // Prefers 1300 but may shrink to 640 in a short window. With no flexible height of its own, it
  // leaves spare room to the spacers above and below.
  Element(*out.board, 1300, 0, 640);
  SceneObject* board = out.board->AddChild(ui::MakeImage("Board", kPanel));
  // Only a starting size; SquareBoard replaces it on its first update.
  ui::Centre(ui::RectOf(*board), {1000, 1000});
  auto& grid = board->AddComponent<ui::GridLayoutGroup>();
  grid.SetPadding({24, 24, 24, 24});
  grid.SetSpacing({12, 12});
  grid.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount, 5);
  grid.SetChildAlignment(ui::LayoutAlignment::MiddleCenter);
  for (int i = 0; i < 25; ++i) {
    // In rows of five, 0 and 4 end the first row, 12 is the middle cell and 24 the last one.
    const bool dot = i == 0 || i == 12 || i == 24 || i == 4;
    board->AddChild(ui::MakeImage("Cell", dot ? kAccent : kCell));
  }
  auto& square = board->AddComponent<SquareBoard>();
  // The block around the board, not the board itself: measuring the rect it also resizes would
  // make the board follow its own size.
  square.block = &ui::RectOf(*out.board);
  square.grid = &grid;
  Element(*column->AddChild(ui::MakeRect("SpaceBelow")), 0, 1);

  out.footer = column->AddChild(ui::MakeRect("Footer"));
  Element(*out.footer, 150);
  auto& row = out.footer->AddComponent<ui::GridLayoutGroup>();
  // The grid sizes these buttons, so they need no Element. Three cells and two gaps take 3 * 300 +
  // 2 * 30 = 960 across.
  row.SetCellSize({300, 140});
  row.SetSpacing({30, 0});
  row.SetConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount, 3);
  row.SetChildAlignment(ui::LayoutAlignment::MiddleCenter);
  out.gameBack = AddButton(*out.footer, "Back", "BACK");
  // This component handles the click, so no listener is added for this button, unlike the Back
  // button of the bundles screen.
  out.gameBack->AddComponent<Korb::ScreenBackButton>();
  out.solve = AddButton(*out.footer, "Solve", "SOLVE", kAccent);
  SceneObject* reset = AddButton(*out.footer, "Reset", "RESET");
  out.footerButtons = {out.gameBack, out.solve, reset};
}

void BuildBundles(FrameScene& out, Korb::Screen& screen) {
  SceneObject* column = nullptr;
  Column(screen.Object(), column, {40, 40, 40, 40}, 30);
  Element(*AddLabel(*column, "Title", "PACKS", 80, kText, true), 160);
  for (const char* pack : {"Classic", "Bridges", "Shapes"}) Element(*AddButton(*column, pack, pack), 150);
  // A single spacer, so the title and packs stay at the top and Back is pushed to the bottom.
  Element(*column->AddChild(ui::MakeRect("Space")), 0, 1);
  out.bundlesBack = AddButton(*column, "Back", "BACK");
  Element(*out.bundlesBack, 150);
}

// P lets a test popup such as ResultPopup stand in for the plain one. `panel` is overwritten with
// the new popup's panel, so a caller reusing one variable must fill the first panel before making
// the next popup.
template <typename P = Korb::Popup>
P& MakePopup(SceneObject& canvas, const std::string& name, Korb::Popup::AnimType type, bool backCloses,
             SceneObject*& panel) {
  SceneObject* object = canvas.AddChild(ui::MakeImage("Popup_" + name, kDim));  // catches the taps behind it
  ui::Stretch(ui::RectOf(*object));
  // The dim must reach the window's edges even under a notch, while the panel stays within the
  // safe area; the layout test checks both.
  ui::RectOf(*object).SetFillsWindow(true);
  panel = object->AddChild(ui::MakeImage("Panel", kPanel));
  ui::Centre(ui::RectOf(*panel), {860, 640});
  auto& popup = object->AddComponent<P>();
  popup.animType = type;
  popup.animDuration = 0.25f;
  popup.canAndroidBackClosePopup = backCloses;
  // The panel is animated apart from the dim around it.
  popup.animContainer = &ui::RectOf(*panel);
  // Passes its end value, 1.08 at 0.7 of the way, then settles at 1.
  popup.animCurve = ui::AnimationCurve::Smooth({{0, 0}, {0.7f, 1.08f}, {1, 1}});
  return popup;
}

}  // namespace

// Sibling order matters: the background comes first, then the screens, then the popups, so that
// each lies over the ones before it.
FrameScene BuildFrameScene(engine::Scene& scene, const SceneOptions& options) {
  FrameScene out;
  auto canvasTree = ui::MakeCanvas("Canvas");
  SceneObject& canvas = *canvasTree;
  SceneObject* background = canvas.AddChild(ui::MakeImage("Background", kBackground));
  ui::Stretch(ui::RectOf(*background));
  ui::RectOf(*background).SetFillsWindow(true);

  using Type = Korb::Screen::TransitionInfo::Type;
  Korb::Screen& main = MakeScreen(canvas, "main", Type::Fade, options.animate);
  Korb::Screen& game = MakeScreen(canvas, "game", Type::Swipe, options.animate);
  Korb::Screen& bundles = MakeScreen(canvas, "bundles", Type::Swipe, options.animate);
  BuildMain(out, main);
  BuildGame(out, game);
  BuildBundles(out, bundles);

  SceneObject* panel = nullptr;
  Korb::Popup& settings = MakePopup(canvas, "settings", Korb::Popup::AnimType::Fade, true, panel);
  ui::Pin(ui::RectOf(*AddLabel(*panel, "Title", "SETTINGS", 64, kText, true)), {0.5f, 1.0f}, {800, 120}, {0, -30});
  SceneObject* track = panel->AddChild(ui::MakeImage("Sound", kButton));
  ui::Centre(ui::RectOf(*track), {320, 100}, {0, 30});
  SceneObject* knob = track->AddChild(ui::MakeImage("Knob", kText));
  ui::Centre(ui::RectOf(*knob), {100, 80});
  // The knob covers part of the track, so it lets taps through to the track, which holds the
  // toggle.
  knob->GetComponent<ui::Image>()->SetRaycastTarget(false);
  auto& toggle = track->AddComponent<Korb::ToggleSlider>();
  toggle.handle = &ui::RectOf(*knob);
  toggle.handleSlideArea = &ui::RectOf(*track);
  toggle.handleColorGraphic = knob->GetComponent<ui::Image>();
  toggle.handleOnColor = kAccent;
  toggle.handleOffColor = kCaption;
  out.soundSwitch = &toggle;
  out.closeSettings = AddButton(*panel, "Close", "CLOSE");
  ui::Pin(ui::RectOf(*out.closeSettings), {0.5f, 0.0f}, {400, 140}, {0, 40});

  auto& levelComplete = MakePopup<ResultPopup>(canvas, "level_complete", Korb::Popup::AnimType::Zoom, false, panel);
  // The same Journal the returned FrameScene holds, not a copy, so the test sees what the popup
  // writes.
  levelComplete.journal = out.journal;
  ui::Pin(ui::RectOf(*AddLabel(*panel, "Title", "SOLVED", 72, kText, true)), {0.5f, 1.0f}, {800, 200}, {0, -40});
  out.next = AddButton(*panel, "Next", "NEXT", kAccent);
  ui::Pin(ui::RectOf(*out.next), {0.5f, 0.0f}, {400, 140}, {0, 50});

  auto managers = engine::SceneObject::Make("Managers");
  auto& screens = managers->AddComponent<Korb::ScreenManager>();
  screens.homeScreenId = options.homeScreenId;
  screens.screens = {&main, &game, &bundles};
  auto& popups = managers->AddComponent<Korb::PopupManager>();
  // These ids must match the strings the listeners below and the tests open popups with.
  popups.popupInfos = {{"settings", &settings}, {"level_complete", &levelComplete}};

  // The buttons do what the game's will.
  engine::Handle<Korb::ScreenManager> manager = &screens;
  OnClick(out.play, [manager] { manager->Show("game"); });
  OnClick(out.packs, [manager] { manager->Show("bundles"); });
  OnClick(out.bundlesBack, [manager] { manager->Back(); });
  engine::Handle<Korb::PopupManager> popupManager = &popups;
  OnClick(out.openSettings, [popupManager] { popupManager->Show("settings"); });
  engine::Handle<Korb::Popup> settingsPopup = &settings;
  OnClick(out.closeSettings, [settingsPopup] { settingsPopup->Hide(false); });
  engine::Handle<Korb::Popup> completePopup = &levelComplete;
  // The action comes back as the first output value in the callback of the Solve button, which
  // adds it to the journal line.
  OnClick(out.next, [completePopup] { completePopup->HideWithAction("next_level"); });
  std::shared_ptr<Journal> journal = out.journal;
  // Capturing the shared pointer by value keeps the Journal alive for as long as the listener or a
  // pending callback needs it. The payload {12, true} ends up in lastInData through
  // ResultPopup::OnShowing. Only openings through this button add a journal line, since the
  // callback belongs to this call.
  OnClick(out.solve, [journal] {
    // As the game manager will: through the seam, not the manager.
    Korb::PopupOpeners::Get().ShowPopup(
        "level_complete", {12, true}, [journal](bool cancelled, const Korb::EventPayload* outData) {
          std::string line = "level_complete closed cancelled=" + std::to_string(cancelled ? 1 : 0);
          // A close without output, or whose first value is not a string, leaves the line ending
          // at the digit; Next gives "level_complete closed cancelled=0 next_level".
          if (outData != nullptr && !outData->empty()) {
            if (const std::string* action = (*outData)[0].Get<std::string>()) line += " " + *action;
          }
          journal->lines.push_back(line);
        });
  });

  // Moving the tree hands over ownership without relocating its objects, so the pointers and
  // handles taken above stay valid. The managers were given their ids, screens and popups
  // beforehand because they start with the scene's first frame.
  out.canvas = scene.AddRoot(std::move(canvasTree));
  scene.AddRoot(std::move(managers));
  out.screens = &screens;
  out.popups = &popups;
  out.main = &main;
  out.game = &game;
  out.bundles = &bundles;
  out.settings = &settings;
  out.levelComplete = &levelComplete;
  return out;
}

}  // namespace frame_test
