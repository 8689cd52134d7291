#pragma once
// A jigsaw on a canvas of its own: the picture area (840 × 1120 units) with its level container
// and the hand, the jigsaw's manager, and a fresh preferences store. The window is 540 × 960, so a
// canvas unit is half a pixel. Pictures are not drawn (the puzzle shows none); covers are drawn at
// a quarter of a pixel per unit.

#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_rect.hpp"
#include "engine/ui/ui_builder.hpp"
#include "jigsaw/canvas_points.hpp"
#include "jigsaw/jigsaw_puzzle.hpp"
#include "jigsaw/jigsaw_puzzle_manager.hpp"
#include "jigsaw/puzzle_builder.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_preferences.hpp"

namespace jigsaw_testing {

class JigsawFixture : public testing_support::EngineFixture {
 protected:
  JigsawFixture() {
    canvas_ = ActiveScene().AddRoot(engine::ui::MakeCanvas("Canvas"));
    engine::SceneObject* area = canvas_->AddChild(engine::ui::MakeRect("Area"));
    engine::ui::Centre(engine::ui::RectOf(*area), {840, 1120}, {0, 60});
    container_ = area->AddChild(engine::ui::MakeRect("LevelContainer"));
    engine::ui::Stretch(engine::ui::RectOf(*container_));
    engine::SceneObject* hand = area->AddChild(engine::ui::MakeImage("Hand"));
    engine::ui::Centre(engine::ui::RectOf(*hand), {120, 150});
    engine::ui::RectOf(*hand).SetPivot({0.4f, 0.975f});
    engine::SceneObject* managers = ActiveScene().AddRoot(engine::SceneObject::Make("Managers"));
    manager_ = &managers->AddComponent<Korb::Pintara::JigsawPuzzleManager>();
    manager_->levelContainer = container_;
    manager_->hand = &engine::ui::RectOf(*hand);
    RunFrames(1);
  }

  /// The puzzle of the first picture, made live under the container (it reads the store now).
  Korb::Pintara::JigsawPuzzle& AddPuzzle() {
    engine::SceneObject* object = container_->AddChild(Korb::Pintara::BuildPuzzle({0, 0, 0.25f, nullptr}));
    RunFrames(1);
    return *object->GetComponent<Korb::Pintara::JigsawPuzzle>();
  }

  static engine::ui::Vec2 PivotOf(engine::SceneObject& object) {
    return Korb::Pintara::canvas_points::PivotOf(engine::ui::RectOf(object));
  }
  [[nodiscard]] engine::SceneObject& Hand() const { return manager_->hand->Object(); }

  testing_support::TempPreferences prefs_;
  engine::SceneObject* canvas_ = nullptr;
  engine::SceneObject* container_ = nullptr;
  Korb::Pintara::JigsawPuzzleManager* manager_ = nullptr;
};

}  // namespace jigsaw_testing
