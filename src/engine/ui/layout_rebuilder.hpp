#pragma once
// The layout pass: lays out the layout groups and size fitters whose inputs changed, once per
// frame before the canvases raycast pointers and draw (they call RebuildDirty), so a frame never
// shows, or is hit with, a stale layout. Nothing marked, nothing done.
//
// What marks a layout: a child rectangle that comes, goes, is switched on or off, or changes size;
// a layout setting; a group whose own rectangle changed size (seen when it is next placed); a new
// window size (everything). A mark goes to the root of its chain of nested groups (the highest
// ancestor reached through parents that have a layout group), which is laid out top-down: its
// size fitter, then its group, then each child that has a group or a fitter. Several roots go
// parents first. A group nested under a plain rectangle inside another group follows in the same
// pass when it was marked itself, else at the next one.

namespace engine {
class SceneObject;
}

namespace engine::ui {

class LayoutRect;

class LayoutRebuilder {
 public:
  /// Lays out the chain `object` belongs to at the next pass (an object without a layout group or
  /// fitter marks its parent's group, if any).
  static void MarkLayoutForRebuild(SceneObject& object);
  static void MarkLayoutForRebuild(LayoutRect& rect);
  /// Lays out `rect` and what is below it now (its fitter, its group, nested groups and fitters).
  static void ForceRebuildLayoutImmediate(LayoutRect& rect);
  /// Every live layout group and fitter (the window changed size).
  static void MarkAll();
  /// The pass: lays out everything marked, parents first, until nothing is left (a few rounds at
  /// most). The canvases call it; code that needs its layout now calls ForceRebuildLayoutImmediate.
  static void RebuildDirty();
  [[nodiscard]] static bool HasDirty();

  // The layout components enter and leave here, for MarkAll.
  static void Register(SceneObject& object);
  static void Unregister(SceneObject& object);
};

}  // namespace engine::ui
