// Retained drawing against a full walk: two canvases hold the same scene, one keeps its drawing
// from frame to frame and the other walks everything every frame; through a sequence of real
// changes both must send the same quads, clips and text.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/particle_burst.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "ui_test_fixture.hpp"

namespace {

using engine::SceneObject;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::RectOf;
using ui_testing::Comp;

// Compares with plain equality and no tolerance, because a kept quad has to be the very one a
// fresh walk would produce. The texture counts too, which is why both scenes are given the same
// sprite object and not a copy each.
bool SameQuad(const platform::Quad& a, const platform::Quad& b) {
  for (int i = 0; i < 4; ++i) {
    if (!(a.corners[i] == b.corners[i]) || !(a.uv[i] == b.uv[i])) return false;
  }
  return a.color == b.color && a.texture == b.texture;
}

// Every byte of the picture gets the shade, alpha included, so pictures of different shades differ
// in opacity as well as in colour.
platform::PixelImage Picture(int size, std::uint8_t shade) {
  platform::PixelImage picture(size, size);
  std::fill(picture.rgba.begin(), picture.rgba.end(), shade);
  return picture;
}

class UiRetainedTest : public ui_testing::UiFixture {
 protected:
  // The retained scene has sort order 0 and the walked one 1, and each scene's nested canvas
  // shares its outer canvas's order. A frame's quads therefore fall into two runs, retained first,
  // and ExpectSameFrame relies on this when it cuts the list in the middle.
  UiRetainedTest() {
    // Made before either Build call, since both panels use it. A border of 4 on each side of a 12
    // pixel picture leaves a middle of 4 for the sliced panel to stretch.
    sprite_ = engine::ui::Sprite::Make(Picture(12, 200), {4, 4, 4, 4});
    retained_ = Build(0);
    walked_ = Build(1);
  }

  // The scene: a sliced panel in a group with a laid-out list of rows and a turned plain object, a
  // masked scroll view, a button, a hidden image and a spark burst.
  SceneObject* Build(int sortOrder) {
    // The sort order goes into the name as well, so the two otherwise equal scenes can be told
    // apart.
    SceneObject* canvas = MakeCanvas(sortOrder, "Canvas" + std::to_string(sortOrder));
    SceneObject* panel = canvas->AddChild(engine::ui::MakeImage("Panel", {0.2f, 0.3f, 0.4f, 1}, sprite_));
    Comp<Image>(panel).SetType(engine::ui::ImageType::Sliced);
    engine::ui::Centre(RectOf(*panel), {800, 900}, {0, 300});
    panel->AddComponent<engine::ui::CanvasGroup>();
    SceneObject* list = panel->AddChild(engine::ui::MakeRect("List"));
    engine::ui::Stretch(RectOf(*list), 20, 20, 20, 200);
    list->AddComponent<engine::ui::VerticalLayoutGroup>().SetSpacing(10);
    for (int i = 0; i < 4; ++i) {
      SceneObject* row = list->AddChild(
          engine::ui::MakeImage("Row" + std::to_string(i), {0.1f * static_cast<float>(i), 0.5f, 0.5f, 1}));
      // The heights come from layout elements so that a later step can change one row's height and
      // have the layout move other rows that were not touched themselves.
      row->AddComponent<engine::ui::LayoutElement>().SetPreferredHeight(100);
      SceneObject* text = row->AddChild(engine::ui::MakeLabel("Text", "Row " + std::to_string(i), 40));
      engine::ui::Stretch(RectOf(*text));
    }
    // Made with SceneObject::Make and not MakeRect, so it has no layout rectangle. Turning or
    // moving it has to reach the drawing of Dot by another way than a rectangle change.
    SceneObject* pivot = panel->AddChild(SceneObject::Make("Pivot"));
    AddImage(pivot, "Dot", {60, 60}, {300, 300}, {1, 1, 0, 1});

    SceneObject* view = AddImage(canvas, "View", {600, 500}, {0, -400}, {0, 0, 0, 1});
    view->AddComponent<engine::ui::RectMask>();
    // The content is 1200 tall in a view of 500, so part of it lies outside the mask and scrolling
    // changes what is clipped.
    SceneObject* content = view->AddChild(engine::ui::MakeRect("Content"));
    engine::ui::Pin(RectOf(*content), {0.5f, 1.0f}, {600, 1200});
    for (int i = 0; i < 6; ++i) {
      AddImage(content, "Item" + std::to_string(i), {560, 180}, {0, 500.0f - 200.0f * static_cast<float>(i)},
               {0.9f, 0.1f * static_cast<float>(i), 0.2f, 1});
    }
    SceneObject* play = canvas->AddChild(engine::ui::MakeButton("Play", "Play", 48, {0.3f, 0.8f, 0.3f, 1}));
    engine::ui::Centre(RectOf(*play), {400, 120}, {0, -800});
    // Starts inactive, so the first frames are drawn without it and the "activate" step brings in
    // an object that has never been drawn.
    AddImage(canvas, "Hidden", {100, 100}, {-400, -800}, {1, 0, 1, 1})->SetActive(false);
    SceneObject* glow = canvas->AddChild(engine::ui::MakeRect("Glow"));
    // Stays idle until the last step plays it. Both bursts must then give identical quads, so
    // their particles may not differ between the two canvases.
    glow->AddComponent<engine::ui::ParticleBurst>();
    // A canvas of its own inside the panel, drawn right after its outer canvas.
    SceneObject* inner = panel->AddChild(engine::ui::MakeCanvas("Inner", sortOrder));
    AddImage(inner, "Badge", {80, 80}, {-300, 300}, {0.5f, 0.5f, 1, 1});
    return canvas;
  }

  // One frame of both canvases; the full walk's canvas forgets what it kept first.
  void ExpectSameFrame(const std::string& step) {
    // Names the step in every failure below. The ASSERT lines return from this helper only, so the
    // test goes on to its next step after a failed one.
    SCOPED_TRACE(step);
    std::vector<engine::ui::Canvas*> canvases;
    // Collected anew each time and with the nested canvas included, because one step removes that
    // canvas. Leaving the nested one out would let the walked scene reuse kept drawing there and
    // weaken the comparison.
    walked_->GetComponentsInChildren(canvases);
    for (engine::ui::Canvas* canvas : canvases) canvas->RedrawAll();
    RunFrames(1);
    const std::vector<platform::Quad>& quads = recorder_->quads;
    ASSERT_EQ(quads.size() % 2, 0u) << "the two canvases sent different numbers of quads";
    // With 40 quads, half is 20 and quad 3 of the retained canvas is held against quad 23 of the
    // walked one.
    const std::size_t half = quads.size() / 2;
    // Without this, a frame that drew nothing at all would pass.
    ASSERT_GT(half, 0u);
    for (std::size_t i = 0; i < half; ++i) {
      ASSERT_TRUE(SameQuad(quads[i], quads[half + i])) << "quad " << i << " of " << half;
    }
    // Clips are paired by halves like the quads: the same pushes and pops, with the same
    // rectangles, in the same order.
    const auto& clips = recorder_->clips;
    ASSERT_EQ(clips.size() % 2, 0u);
    for (std::size_t i = 0; i < clips.size() / 2; ++i) {
      EXPECT_EQ(clips[i].push, clips[clips.size() / 2 + i].push);
      EXPECT_EQ(clips[i].rect, clips[clips.size() / 2 + i].rect);
    }
    // Every text the frame shows is asked for, so the renderer keeps its texture.
    std::vector<std::string> texts;
    // The pixel size is part of the key, so the same words asked for at another size do not count
    // as a match.
    for (const auto& request : recorder_->texts)
      texts.push_back(request.text + "@" + std::to_string(request.pixelSize));
    // Sorting puts equal requests side by side, whichever canvas made them: "Row 0@40", "Row
    // 0@40", "Row 1@40", "Row 1@40". The loop then steps by two, and its i + 1 bound keeps an odd
    // count from reading past the end.
    std::sort(texts.begin(), texts.end());
    for (std::size_t i = 0; i + 1 < texts.size(); i += 2) EXPECT_EQ(texts[i], texts[i + 1]);
    EXPECT_EQ(texts.size() % 2, 0u);
  }

  // Kept by the fixture because the first test changes its picture and border after the scenes are
  // built, which must show in both canvases at once.
  std::shared_ptr<engine::ui::Sprite> sprite_;
  SceneObject* retained_ = nullptr;
  SceneObject* walked_ = nullptr;
};

struct Step {
  const char* name;
  // Called once for each canvas with that canvas as its argument, so it has to find its objects by
  // path below it and not hold on to objects of one scene.
  std::function<void(SceneObject& canvas)> change;
};

// Throws when the path leads nowhere, so a step whose object was moved or destroyed earlier fails
// with the path in the message and does not go through a null pointer.
SceneObject& At(SceneObject& canvas, const char* path) {
  SceneObject* found = canvas.Find(path);
  if (found == nullptr) throw std::logic_error(std::string("no ") + path);
  return *found;
}

// The steps build on each other and their order matters: Row1 and Pivot change parents midway, and
// later paths must use the new places. A step put in, taken out or moved can break the paths after
// it.
TEST_F(UiRetainedTest, KeptDrawingMatchesAFullWalkThroughRealChanges) {
  // Declared before the steps because two of them hold it by reference.
  engine::ui::PointerEventData press;
  const Step steps[] = {
      {"nothing changed", [](SceneObject&) {}},
      {"a colour",
       [](SceneObject& c) {
         Comp<Image>(&At(c, "Panel/List/Row1")).SetColor({1, 0, 0, 1});
       }},
      {"a fade", [](SceneObject& c) { Comp<Image>(&At(c, "View/Content/Item2")).SetAlpha(0.5f); }},
      {"a fill",
       [](SceneObject& c) {
         auto& image = Comp<Image>(&At(c, "View/Content/Item3"));
         // Item3 stays a filled image from here on, so the later step that recolours it also
         // covers a filled image.
         image.SetType(engine::ui::ImageType::Filled);
         image.SetFillAmount(0.3f);
       }},
      {"a move",
       [](SceneObject& c) {
         RectOf(At(c, "Play")).SetAnchoredPosition({50, -780});
       }},
      {"a plain object turned",
       [](SceneObject& c) {
         At(c, "Panel/Pivot").SetLocalRotation({0, 0, 30});
       }},
      {"a rectangle scaled", [](SceneObject& c) { RectOf(At(c, "Panel/List/Row0")).SetLocalScale(0.8f); }},
      {"a layout change",
       [](SceneObject& c) { Comp<engine::ui::LayoutElement>(&At(c, "Panel/List/Row2")).SetPreferredHeight(160); }},
      {"deactivate", [](SceneObject& c) { At(c, "Panel/List/Row3").SetActive(false); }},
      {"activate", [](SceneObject& c) { At(c, "Hidden").SetActive(true); }},
      {"a graphic disabled", [](SceneObject& c) { Comp<Image>(&At(c, "View/Content/Item0")).SetEnabled(false); }},
      {"text", [](SceneObject& c) { Comp<Label>(&At(c, "Panel/List/Row0/Text")).SetText("Changed"); }},
      {"reparent", [](SceneObject& c) { At(c, "Panel/List/Row1").SetParent(&At(c, "View/Content")); }},
      {"a plain object moved", [](SceneObject& c) { At(c, "Panel/Pivot").SetParent(&At(c, "View")); }},
      {"a graphic enabled", [](SceneObject& c) { Comp<Image>(&At(c, "View/Content/Item0")).SetEnabled(true); }},
      {"sibling order", [](SceneObject& c) { At(c, "View/Content/Item1").SetAsLastSibling(); }},
      {"group alpha", [](SceneObject& c) { Comp<engine::ui::CanvasGroup>(&At(c, "Panel")).alpha = 0.5f; }},
      {"group hides", [](SceneObject& c) { Comp<engine::ui::CanvasGroup>(&At(c, "Panel")).alpha = 0.0f; }},
      {"changed while hidden",
       [](SceneObject& c) {
         // The panel's alpha is 0 at this point, so the new colour can't be seen yet. The next
         // step shows the group again, and the row must then come up blue and not in the colour
         // kept from before it was hidden.
         Comp<Image>(&At(c, "Panel/List/Row2")).SetColor({0, 0, 1, 1});
       }},
      {"group shows", [](SceneObject& c) { Comp<engine::ui::CanvasGroup>(&At(c, "Panel")).alpha = 1.0f; }},
      {"scrolled",
       [](SceneObject& c) {
         RectOf(At(c, "View/Content")).SetAnchoredPosition({0, 300});
       }},
      {"mask off", [](SceneObject& c) { Comp<engine::ui::RectMask>(&At(c, "View")).SetEnabled(false); }},
      {"a component added",
       [](SceneObject& c) { At(c, "View/Content/Item4").AddComponent<engine::ui::CanvasGroup>().alpha = 0.25f; }},
      {"a child added",
       [this](SceneObject& c) {
         // Pivot is looked up under View because an earlier step moved it there from Panel.
         AddImage(&At(c, "View/Pivot"), "New", {40, 40}, {}, {0, 1, 0, 1});
       }},
      {"destroyed", [](SceneObject& c) { engine::Destroy(&At(c, "View/Content/Item1")); }},
      {"two siblings changed",
       [](SceneObject& c) {
         // The later sibling is changed before the earlier one, so the order of the changes
         // differs from the drawing order.
         Comp<Image>(&At(c, "View/Content/Item5")).SetColor({0, 1, 1, 1});
         Comp<Image>(&At(c, "View/Content/Item3")).SetColor({1, 1, 0, 1});
       }},
      {"one changed, one before it destroyed",
       [](SceneObject& c) {
         // Item2 stands before Item5 among the siblings, so the object with a pending change also
         // shifts its place when the other one goes.
         Comp<Image>(&At(c, "View/Content/Item5")).SetColor({0.5f, 0, 1, 1});
         engine::Destroy(&At(c, "View/Content/Item2"));
       }},
      {"a change deep down and one above it",
       [](SceneObject& c) {
         // The label lies inside the panel's own subtree, so one frame has a change within a part
         // that is itself changed.
         Comp<Label>(&At(c, "Panel/List/Row0/Text")).SetText("Deep");
         Comp<Image>(&At(c, "Panel")).SetColor({0.3f, 0.3f, 0.3f, 1});
       }},
      {"pressed", [&press](SceneObject& c) { Comp<engine::ui::Button>(&At(c, "Play")).OnPointerDown(press); }},
      {"released", [&press](SceneObject& c) { Comp<engine::ui::Button>(&At(c, "Play")).OnPointerUp(press); }},
      {"not interactable", [](SceneObject& c) { Comp<engine::ui::Button>(&At(c, "Play")).SetInteractable(false); }},
      {"a nested canvas goes",
       [](SceneObject& c) { engine::Destroy(&Comp<engine::ui::Canvas>(&At(c, "Panel/Inner"))); }},
      {"a burst plays", [](SceneObject& c) { Comp<engine::ui::ParticleBurst>(&At(c, "Glow")).Play(); }},
  };
  ExpectSameFrame("first frame");
  for (const Step& step : steps) {
    // Both scenes take the change before the frame runs, as one RunFrames call draws them
    // together.
    step.change(*retained_);
    step.change(*walked_);
    ExpectSameFrame(step.name);
    // The second frame has no new change, so it tests what the first one kept. It is also where a
    // destroyed object is gone, since Destroy takes effect at the end of a frame.
    ExpectSameFrame(std::string(step.name) + ", the frame after");
  }
  // Changes that are not the scene's own: the shared sprite's picture and border, the window.
  sprite_->SetPicture(Picture(16, 90));
  // The picture grows from 12 to 16 pixels while the border is still 4, so the stretched middle
  // goes from 4 to 8. No scene object was touched, yet kept quads of the sliced panel have to
  // follow.
  ExpectSameFrame("a new picture");
  sprite_->SetBorder({2, 2, 2, 2});
  ExpectSameFrame("a new border");
  recorder_->SetOutputSize({720, 1600});
  ExpectSameFrame("a new window size");
  ExpectSameFrame("a new window size, the frame after");
}

// Pictures shown once and let go (a screen's art thrown away with its objects): the canvas forgets
// them and keeps drawing what is left, as a full walk draws it.
TEST_F(UiRetainedTest, SpritesLetGoOneByOneLeaveTheKeptDrawingRight) {
  std::vector<std::shared_ptr<engine::ui::Sprite>> pictures;
  // The shades run from 40 to 190 in steps of 30, so no two pictures are alike.
  for (int i = 0; i < 6; ++i)
    pictures.push_back(engine::ui::Sprite::Make(Picture(8, static_cast<std::uint8_t>(40 + 30 * i))));
  // Both canvases show the same six sprite objects, which lets SameQuad compare their textures
  // directly.
  for (SceneObject* canvas : {retained_, walked_}) {
    for (int i = 0; i < 6; ++i) {
      SceneObject* own = canvas->AddChild(
          engine::ui::MakeImage("Own" + std::to_string(i), engine::ui::kWhite, pictures[static_cast<std::size_t>(i)]));
      // The centres lie 60 apart from -300 to 0 and each image is 50 wide, so they leave gaps of
      // 10 and do not overlap.
      engine::ui::Centre(RectOf(*own), {50, 50}, {-300.0f + 60.0f * static_cast<float>(i), 800});
    }
  }
  ExpectSameFrame("six pictures more");
  // The order takes one from the middle, then the first, then the last of those left, so removal
  // is tried at different places and not just at one end.
  for (int i : {2, 0, 5, 1, 4, 3}) {
    for (SceneObject* canvas : {retained_, walked_}) engine::Destroy(&At(*canvas, ("Own" + std::to_string(i)).c_str()));
    // Drops the test's own reference before the frame runs, so the test no longer keeps the sprite
    // alive while the canvases draw without it.
    pictures[static_cast<std::size_t>(i)].reset();
    ExpectSameFrame("picture " + std::to_string(i) + " let go");
    ExpectSameFrame("picture " + std::to_string(i) + " let go, the frame after");
  }
}

}  // namespace

namespace {

// The raycast leaves out subtrees the last walk found without targets; whatever changes there
// since must still be found in the same frame, before any walk.
TEST_F(UiRetainedTest, RaycastsFindWhatChangedSinceTheLastFrame) {
  // Order 5 puts this canvas above the fixture's two scenes, which use 0 and 1.
  SceneObject* canvas = MakeCanvas(5, "Front");
  SceneObject* board = canvas->AddChild(engine::ui::MakeRect("Board"));
  engine::ui::Centre(RectOf(*board), {600, 600});
  std::vector<SceneObject*> cells;
  for (int i = 0; i < 36; ++i) {
    // Cells fill the board row by row from the top left: cell 7 is column 1, row 1 at (-150, 150),
    // and cell 20 is column 2, row 3 at (-50, -50).
    const int column = i % 6;
    const int row = i / 6;
    SceneObject* cell =
        AddImage(board, "Cell" + std::to_string(i), {100, 100},
                 {-250.0f + 100.0f * static_cast<float>(column), 250.0f - 100.0f * static_cast<float>(row)});
    // With every cell's target switched off, the first frame finds nothing to hit below the board,
    // which is the state the later changes have to break.
    Comp<Image>(cell).SetRaycastTarget(false);
    cells.push_back(cell);
  }
  RunFrames(1);
  // What this canvas hits (the others of the fixture lie below it).
  const engine::ui::Canvas* front = &Comp<engine::ui::Canvas>(canvas);
  // The raycast covers all canvases, so a hit on one of the scenes below counts as no hit here.
  const auto hitAt = [&](SceneObject* cell) -> const SceneObject* {
    const engine::ui::RaycastHit hit = engine::ui::Canvas::RaycastAll(Center(cell));
    return hit.canvas == front ? hit.object : nullptr;
  };
  EXPECT_EQ(hitAt(cells[7]), nullptr) << "no cell takes pointers";

  // No frame runs between this and the raycast, so the hit can't come from a new walk.
  Comp<Image>(cells[7]).SetRaycastTarget(true);
  EXPECT_EQ(hitAt(cells[7]), cells[7]) << "a target again, before the next frame";
  RunFrames(1);
  EXPECT_EQ(hitAt(cells[7]), cells[7]);

  SceneObject* button = cells[20]->AddChild(engine::ui::MakeButton("Button", "B", 20, {1, 1, 1, 1}));
  // Centred in its cell, so a raycast at the cell's centre lands on the button. The cell itself is
  // still no target.
  engine::ui::Centre(RectOf(*button), {80, 80});
  EXPECT_EQ(hitAt(cells[20]), button) << "a new child, before it was ever drawn";
  RunFrames(1);
  EXPECT_EQ(hitAt(cells[20]), button);

  // Switching off the parent must hide the button from the raycast at once, again without a frame
  // between.
  cells[20]->SetActive(false);
  EXPECT_EQ(hitAt(cells[20]), nullptr);
  cells[20]->SetActive(true);
  RunFrames(1);
  engine::Destroy(button);
  // The first frame completes the removal and the second walks the tree without the button.
  RunFrames(2);  // gone at the end of the frame
  EXPECT_EQ(hitAt(cells[20]), nullptr);
  // Cell 7 was the last target left on the board, so the canvas is back to having nothing to hit.
  Comp<Image>(cells[7]).SetRaycastTarget(false);
  EXPECT_EQ(hitAt(cells[7]), nullptr);
}

}  // namespace
