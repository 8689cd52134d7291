// Pointer routing: what the raycast hits, which handler an event bubbles to, where drags and
// releases go, when a press clicks, and how canvases and other pointer sinks share the pointer.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/objects.hpp"
#include "engine/input/pointer_sink.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/rect_mask.hpp"
#include "support/log_capture.hpp"
#include "ui_test_fixture.hpp"

namespace {

using engine::SceneObject;
using engine::ui::Button;
using engine::ui::Canvas;
using engine::ui::CanvasGroup;
using engine::ui::PointerEventData;
using engine::ui::Vec2;
using Journal = std::vector<std::string>;

// Writes each event as the object's name and the event, such as "Row.Down", into a journal that
// the probes of a test share. One comparison then checks who got the events and in which order. It
// holds only a reference, so the journal belongs to the test.
class ClickProbe : public engine::Component,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler,
                   public engine::ui::IPointerClickHandler {
 public:
  explicit ClickProbe(Journal& journal) : journal_(journal) {}
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }

 private:
  void Note(const char* what) { journal_.push_back(Name() + "." + what); }
  Journal& journal_;
};

// Kept apart from ClickProbe so that an object can take drags without handling presses, as the
// list in the threshold test does.
class DragProbe : public engine::Component,
                  public engine::ui::IBeginDragHandler,
                  public engine::ui::IDragHandler,
                  public engine::ui::IEndDragHandler {
 public:
  explicit DragProbe(Journal& journal) : journal_(journal) {}
  void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(PointerEventData& event) override {
    Note("Drag");
    // Overwritten by each drag event, so it holds the step of the last move and not the way since
    // the press.
    lastDelta = event.delta;
  }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
  Vec2 lastDelta;

 private:
  void Note(const char* what) { journal_.push_back(Name() + "." + what); }
  Journal& journal_;
};

class UiPointerTest : public ui_testing::UiFixture {
 protected:
  Button& AddButton(SceneObject* parent, const std::string& name, Vec2 size, Vec2 position, int* clicks) {
    SceneObject* object = parent->AddChild(engine::ui::MakeButton(name, ""));
    engine::ui::Centre(engine::ui::RectOf(*object), size, position);
    auto* button = &ui_testing::Comp<Button>(object);
    // The listener keeps the pointer, so the counter must live as long as the button can be
    // clicked. A test may set it back to zero between taps. The button itself is the owner the
    // listener needs.
    button->onClick.AddListener(*button, [clicks] { ++*clicks; });
    return *button;
  }
  Journal journal;
};

// ---------------------------------------------------------------------------------------------
// Raycast order

struct RaycastCase {
  const char* name;
  // May be null, for a case that uses the two images as they are.
  std::function<void(SceneObject* back, SceneObject* front)> setup;
  const char* pointAt;   // the object whose centre is probed
  const char* expected;  // name of the hit, "" for none
};

// GoogleTest finds this by its name and argument type and prints the case's name with a failure.
// Without it the struct would be printed as raw bytes.
void PrintTo(const RaycastCase& c, std::ostream* os) { *os << c.name; }

// Searches depth first, a parent before its children, and returns the first match or null. Names
// must therefore be unique among the objects a case looks for.
SceneObject* FindDeep(SceneObject* root, const std::string& name) {
  if (root->Name() == name) return root;
  for (const auto& child : root->Children()) {
    if (SceneObject* found = FindDeep(child.get(), name)) return found;
  }
  return nullptr;
}

class UiRaycastOrder : public ui_testing::UiFixture, public testing::WithParamInterface<RaycastCase> {};

TEST_P(UiRaycastOrder, FindsTheTopMostTarget) {
  const RaycastCase& c = GetParam();
  SceneObject* canvas = MakeCanvas();
  SceneObject* back = AddImage(canvas, "Back", {600, 600});
  // Added after Back and smaller than it, so Front is on top and Back lies behind its centre.
  // Whatever lets the ray through Front must then hit Back.
  SceneObject* front = AddImage(canvas, "Front", {200, 200});
  if (c.setup) c.setup(back, front);
  // Looked up after the setup, because some cases add the object they point at. No frame runs in
  // between, so an object destroyed by the setup is still in the tree and its centre can be found.
  SceneObject* probe = FindDeep(canvas, c.pointAt);
  ASSERT_NE(probe, nullptr);
  const engine::ui::RaycastHit hit = Canvas::RaycastAll(Center(probe));
  // A miss becomes an empty string, so the case that expects no hit needs no branch of its own.
  EXPECT_EQ(hit ? hit.object->Name() : std::string(), c.expected);
}

SceneObject* AddChildImage(SceneObject* parent, const char* name, Vec2 size, Vec2 position) {
  SceneObject* child = parent->AddChild(engine::ui::MakeImage(name));
  engine::ui::Centre(engine::ui::RectOf(*child), size, position);
  return child;
}

const RaycastCase kRaycastCases[] = {
    {"later sibling is on top", nullptr, "Front", "Front"},
    {"raycastTarget off passes through",
     [](SceneObject*, SceneObject* f) { ui_testing::Comp<engine::ui::Image>(f).SetRaycastTarget(false); }, "Front",
     "Back"},
    {"blocksRaycasts off passes through",
     [](SceneObject*, SceneObject* f) { f->AddComponent<CanvasGroup>().blocksRaycasts = false; }, "Front", "Back"},
    {"inactive object is ignored", [](SceneObject*, SceneObject* f) { f->SetActive(false); }, "Front", "Back"},
    {"disabled graphic is ignored",
     [](SceneObject*, SceneObject* f) { ui_testing::Comp<engine::ui::Image>(f).SetEnabled(false); }, "Front", "Back"},
    {"destroyed this frame is ignored", [](SceneObject*, SceneObject* f) { engine::Destroy(f); }, "Front", "Back"},
    {"a child is above its parent",
     [](SceneObject*, SceneObject* f) {
       AddChildImage(f, "Child", {50, 50}, {});
     },
     "Front", "Child"},
    {"an earlier sibling's child is under the later sibling",
     [](SceneObject* b, SceneObject*) {
       // The child lies over the same point as Front, but belongs to Back. Front comes after Back
       // and all that is in it, so a deeper place in the tree does not win.
       AddChildImage(b, "Child", {50, 50}, {});
     },
     "Front", "Front"},
    {"a mask clips its children's raycasts",
     [](SceneObject*, SceneObject* f) {
       f->AddComponent<engine::ui::RectMask>();
       // Front reaches 100 units from its centre and this child spans 120 to 200, wholly outside
       // the mask. Its centre is still within Back, which reaches 300, so Back is hit.
       AddChildImage(f, "Outside", {80, 80}, {160, 0});
     },
     "Outside", "Back"},
    {"inside the mask the child is hit",
     [](SceneObject*, SceneObject* f) {
       f->AddComponent<engine::ui::RectMask>();
       // Spans 0 to 80 from Front's centre, inside the mask's 100, so the same kind of child is
       // hit here.
       AddChildImage(f, "Inside", {80, 80}, {40, 0});
     },
     "Inside", "Inside"},
    {"a group that ignores its parents blocks again",
     [](SceneObject*, SceneObject* f) {
       // Alone this would let the ray through Front and its child. The child's own group ignores
       // it and blocks by default, so the child is hit although its parent is not.
       f->AddComponent<CanvasGroup>().blocksRaycasts = false;
       SceneObject* child = AddChildImage(f, "Child", {50, 50}, {});
       auto& group = child->AddComponent<CanvasGroup>();
       group.ignoreParentGroups = true;
     },
     "Front", "Child"},
    {"nothing under the pointer",
     [](SceneObject* b, SceneObject*) {  // a marker that is no target, away from everything
       SceneObject* far = AddChildImage(b, "Far", {10, 10}, {});
       // Pinned to Back's lower left corner and moved 200 units further left, past Back's edge, so
       // neither image lies under it. It is no target itself, or the ray would hit the marker.
       engine::ui::Pin(engine::ui::RectOf(*far), {0, 0}, {10, 10}, {-200, 0});
       ui_testing::Comp<engine::ui::Image>(far).SetRaycastTarget(false);
     },
     "Far", ""},
};

INSTANTIATE_TEST_SUITE_P(Ui, UiRaycastOrder, testing::ValuesIn(kRaycastCases),
                         [](const testing::TestParamInfo<RaycastCase>& each) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, and each must be unique. "a child is above its parent" becomes
                           // "a_child_is_above_its_parent", so two cases must not differ in
                           // punctuation alone.
                           std::string name = each.param.name;
                           for (char& ch : name) {
                             // The cast matters because isalnum is undefined for a negative char.
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// ---------------------------------------------------------------------------------------------
// Handlers

TEST_F(UiPointerTest, EventsBubbleFromTheHitToTheNearestHandler) {
  SceneObject* canvas = MakeCanvas();
  SceneObject* panel = AddImage(canvas, "Panel", {800, 800});
  panel->AddComponent<ClickProbe>(journal);
  // Row cannot be hit itself, so it gets events only if the search from Icon goes up through plain
  // objects too.
  SceneObject* row = panel->AddChild(engine::SceneObject::Make("Row"));  // no rectangle, no graphic
  auto& rowProbe = row->AddComponent<ClickProbe>(journal);
  SceneObject* icon = AddImage(row, "Icon", {100, 100});

  // Icon has no handler. Row is nearer than Panel and takes the whole press, so Panel's probe
  // stays silent.
  Tap(Center(icon));
  EXPECT_EQ(journal, (Journal{"Row.Down", "Row.Up", "Row.Click"}));

  journal.clear();
  rowProbe.SetEnabled(false);  // a disabled handler is passed over
  Tap(Center(icon));
  EXPECT_EQ(journal, (Journal{"Panel.Down", "Panel.Up", "Panel.Click"}));
}

TEST_F(UiPointerTest, DragAndReleaseGoToTheHandlersOfThePressWhereverThePointerGoes) {
  SceneObject* canvas = MakeCanvas();
  SceneObject* left = AddImage(canvas, "Left", {200, 200}, {-300, 0});
  SceneObject* right = AddImage(canvas, "Right", {200, 200}, {300, 0});
  for (SceneObject* object : {left, right}) {
    object->AddComponent<ClickProbe>(journal);
    object->AddComponent<DragProbe>(journal);
  }
  const Vec2 from = Center(left);
  const Vec2 to = Center(right);
  Down(from);
  // 40 pixels is past the drag threshold, so this one move gives both BeginDrag and the first
  // Drag. The next move adds only a Drag.
  Move({from.x + 40, from.y});
  Move(to);
  Up(to);
  // Right has the same probes and lies under the release, yet records nothing. Up comes before
  // EndDrag, and no Click follows a drag.
  EXPECT_EQ(journal, (Journal{"Left.Down", "Left.BeginDrag", "Left.Drag", "Left.Drag", "Left.Up", "Left.EndDrag"}));
  // The delta is in window pixels and covers the last move only. The centres are 600 canvas units
  // apart, 300 pixels at this window's half scale, so 260 remain after the first 40.
  EXPECT_FLOAT_EQ(ui_testing::Comp<DragProbe>(left).lastDelta.x, to.x - from.x - 40);
}

struct ThresholdCase {
  const char* name;
  float moveBy;  // window pixels; the threshold is 10 reference units = 5 pixels here
  int clicks;
  bool dragged;
};

TEST_F(UiPointerTest, AMovePastTheDragThresholdTurnsThePressIntoADragAndCancelsTheClick) {
  SceneObject* canvas = MakeCanvas();
  SceneObject* list = AddImage(canvas, "List", {800, 1200});
  // The press belongs to the button and the drag to the list above it, so starting the drag has to
  // take the press away from the button.
  list->AddComponent<DragProbe>(journal);  // what a scroll view is to its buttons
  int clicks = 0;
  Button& button = AddButton(list, "Item", {400, 160}, {}, &clicks);
  const Vec2 at = Center(&button.Object());

  const ThresholdCase cases[] = {
      {"a still tap", 0.0f, 1, false},
      {"a wobble under the threshold", 4.0f, 1, false},
      {"past the threshold, back to the start", 6.0f, 0, true},
  };
  for (const ThresholdCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One button serves all the cases, so its counter and the journal start afresh each time.
    clicks = 0;
    journal.clear();
    Down(at);
    EXPECT_TRUE(button.IsPressed());
    // A move of 4 pixels stays under the threshold of 5 and the button stays pressed. A move of 6
    // starts the list's drag.
    Move({at.x, at.y + c.moveBy});
    // Once the list scrolls, the button is no longer held.
    EXPECT_EQ(button.IsPressed(), !c.dragged);
    // The release is over the button in every case, so a missing click can come only from the drag
    // and not from where the pointer went up.
    Move(at);
    Up(at);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(journal.empty(), !c.dragged);
    if (c.dragged) {
      EXPECT_EQ(journal.front(), "List.BeginDrag");
      EXPECT_EQ(journal.back(), "List.EndDrag");
    }
  }
}

TEST_F(UiPointerTest, AClickNeedsThePressAndTheReleaseOnTheSameHandler) {
  SceneObject* canvas = MakeCanvas();
  int clicksA = 0, clicksB = 0;
  Button& a = AddButton(canvas, "A", {300, 200}, {-300, 0}, &clicksA);
  Button& b = AddButton(canvas, "B", {300, 200}, {300, 0}, &clicksB);
  const Vec2 atA = Center(&a.Object());
  const Vec2 atB = Center(&b.Object());

  Down(atA);
  // The buttons are 300 wide and centred 300 to either side, so a gap of 300 units lies between
  // them and each centre hits one button only.
  Move(atB);  // nothing to drag: the press stays a press
  Up(atB);
  // The sum is zero only if neither got a click: not A, where the press began, nor B, where it
  // ended.
  EXPECT_EQ(clicksA + clicksB, 0);

  Down(atA);
  Move(atB);
  // Leaving the button does not cancel the press for good: coming back before the release still
  // clicks.
  Move(atA);
  Up(atA);
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 0);
}

struct InteractableCase {
  const char* name;
  std::function<void(Button&, SceneObject* holder)> setup;
  int clicks;
};

TEST_F(UiPointerTest, ANonInteractableButtonSwallowsTheClick) {
  const InteractableCase cases[] = {
      {"interactable", [](Button&, SceneObject*) {}, 1},
      {"switched off", [](Button& b, SceneObject*) { b.SetInteractable(false); }, 0},
      {"a group above says no", [](Button&, SceneObject* h) { h->AddComponent<CanvasGroup>().interactable = false; },
       0},
      {"its own group ignores the one above",
       [](Button& b, SceneObject* h) {
         h->AddComponent<CanvasGroup>().interactable = false;
         // The holder's group still refuses, but the button's own group cuts it off and allows
         // clicks by default, so the button works again.
         b.Object().AddComponent<CanvasGroup>().ignoreParentGroups = true;
       },
       1},
  };
  SceneObject* canvas = MakeCanvas();
  for (const InteractableCase& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    SceneObject* holder = AddImage(canvas, c.name, {800, 800});
    // The holder would record any event that bubbled past the button. A button that refuses the
    // click must still consume it, so the journal stays empty in every case.
    holder->AddComponent<ClickProbe>(journal);
    int clicks = 0;
    Button& button = AddButton(holder, "Button", {300, 200}, {}, &clicks);
    c.setup(button, holder);
    Tap(Center(&button.Object()));
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(button.IsInteractable(), c.clicks == 1);
    // The message is built only when the check fails, so front() is read only when the journal has
    // an entry.
    EXPECT_TRUE(journal.empty()) << "the click went past the button to " << journal.front();
    // Takes this case's holder and button out of the raycast before the next case adds its own in
    // the same place.
    holder->SetActive(false);
  }
}

TEST_F(UiPointerTest, EachPointerIsRoutedOnItsOwn) {
  SceneObject* canvas = MakeCanvas();
  int clicksA = 0, clicksB = 0;
  Button& a = AddButton(canvas, "A", {300, 200}, {-300, 0}, &clicksA);
  Button& b = AddButton(canvas, "B", {300, 200}, {300, 0}, &clicksB);
  const Vec2 atA = Center(&a.Object());
  const Vec2 atB = Center(&b.Object());

  // Both presses are held at once, so a single shared press would lose A's when B's begins.
  Down(atA, 1);
  Down(atB, 2);
  EXPECT_TRUE(a.IsPressed());
  EXPECT_TRUE(b.IsPressed());
  Up(atA, 1);
  EXPECT_EQ(clicksA, 1);
  EXPECT_TRUE(b.IsPressed()) << "the other finger still holds B";
  Move(atA, 2);
  // The release still ends B's press although it happens elsewhere. A gets no second click,
  // because its own press was by the other pointer.
  Up(atA, 2);  // released over A, but it was B's press
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 0);
  EXPECT_FALSE(b.IsPressed());
}

// ---------------------------------------------------------------------------------------------
// Canvases and other sinks

class CountingSink : public engine::PointerSink {
 public:
  // Compared with the sort orders of canvases: -100 comes after canvases at 0 and above, but
  // before the one this file later puts at -200.
  [[nodiscard]] int PointerPriority() const override { return -100; }
  bool OnPointerEvent(const platform::InputEvent&) override {
    ++events;
    // Claims the event, so nothing below this sink sees it.
    return true;
  }
  int events = 0;
};

TEST_F(UiPointerTest, HigherCanvasesSeeThePointerFirstAndMissesFallThrough) {
  CountingSink world;  // a world input below every canvas
  // The engine is given a pointer to a local object, so the sink must be removed again before the
  // test returns.
  engine_->AddPointerSink(&world);
  SceneObject* low = MakeCanvas(0, "Low");
  SceneObject* high = MakeCanvas(5, "High");
  SceneObject* lowImage = AddImage(low, "LowPanel", {1080, 960}, {0, 480});  // the upper half
  lowImage->AddComponent<ClickProbe>(journal);
  // Lies within LowPanel, which covers the upper half from 0 to 960 units above the centre. A tap
  // here is over both canvases, and only their order decides who gets it.
  SceneObject* highImage = AddImage(high, "HighBadge", {200, 200}, {0, 400});
  highImage->AddComponent<ClickProbe>(journal);

  Tap(Center(highImage));
  EXPECT_EQ(journal, (Journal{"HighBadge.Down", "HighBadge.Up", "HighBadge.Click"}));
  EXPECT_EQ(world.events, 0);

  journal.clear();
  // Low is now at 10 and High at 5, so the same tap goes to the other canvas.
  ui_testing::Comp<Canvas>(low).SetSortOrder(10);
  Tap(Center(highImage));
  EXPECT_EQ(journal, (Journal{"LowPanel.Down", "LowPanel.Up", "LowPanel.Click"}));

  journal.clear();
  Tap({270, 900});  // the lower half: no canvas has anything there
  EXPECT_TRUE(journal.empty());
  // A tap is two events, the press and the release, and both fell through.
  EXPECT_EQ(world.events, 2);

  // Of two canvases with the same order, the one drawn last (enabled later) is on top.
  journal.clear();
  ui_testing::Comp<Canvas>(high).SetSortOrder(10);
  // High was made later and would win the tie at 10. Switching Low off and on makes it the one
  // enabled last.
  low->SetActive(false);
  low->SetActive(true);
  Tap(Center(highImage));
  EXPECT_EQ(journal.front(), "LowPanel.Down");

  // A sink between two canvases: what the canvas above misses reaches it before the one below.
  journal.clear();
  world.events = 0;
  // The order is now High at 10, the sink at -100 and Low at -200.
  ui_testing::Comp<Canvas>(low).SetSortOrder(-200);
  // In canvas units this is 440 left of the centre and 760 above it: inside LowPanel, but far from
  // the badge, which reaches only 100 to each side.
  Tap({50, 100});  // on the lower canvas's panel, away from the badge
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(world.events, 2);
  engine_->RemovePointerSink(&world);
}

TEST_F(UiPointerTest, DisablingACanvasEndsItsPressesWithoutAClick) {
  CountingSink world;
  engine_->AddPointerSink(&world);
  SceneObject* canvas = MakeCanvas();
  SceneObject* item = AddImage(canvas, "Item", {300, 300});
  item->AddComponent<ClickProbe>(journal);
  item->AddComponent<DragProbe>(journal);
  Down(Center(item));
  // Past the threshold, so both a press and a drag are open when the canvas goes. Each must be
  // ended.
  Move({Center(item).x + 50, Center(item).y});
  canvas->SetActive(false);
  // The handlers hear the press end (a held button lets go, a scroll stops) and nothing after.
  EXPECT_EQ(journal, (Journal{"Item.Down", "Item.BeginDrag", "Item.Drag", "Item.Up", "Item.EndDrag"}));
  Up(Center(item));
  EXPECT_EQ(journal.size(), 5u);
  // The canvas took the press and the move, so the release is the first event to reach the sink.
  EXPECT_EQ(world.events, 1) << "the release belongs to no canvas any more";
  engine_->RemovePointerSink(&world);
}

TEST_F(UiPointerTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  class Thrower : public engine::Component, public engine::ui::IPointerDownHandler {
   public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
  };
  SceneObject* canvas = MakeCanvas();
  SceneObject* item = AddImage(canvas, "Item", {300, 300});
  // Added before the probe, so handlers called in component order meet the exception first. If it
  // ended the dispatch, "Item.Down" would be missing from the journal.
  item->AddComponent<Thrower>();
  item->AddComponent<ClickProbe>(journal);
  // Made before the tap, since the error is logged while the press is delivered.
  testing_support::LogCapture log;
  Tap(Center(item));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
  EXPECT_EQ(journal, (Journal{"Item.Down", "Item.Up", "Item.Click"}));
}

}  // namespace
