#pragma once
// A screen-space canvas: the root of an interface tree, drawn over the frame and routing pointers
// to it. Its reference resolution (1080 × 1920 by default) is scaled to fit the window:
// scale = min(windowWidth / referenceWidth, windowHeight / referenceHeight), so the reference area
// always shows whole and the window is at least the reference in one dimension (window / scale
// units).
//
// A portrait game keeps a portrait column (on by default): where the window is wider than the
// reference's aspect (a tablet, a landscape desktop window) the root rectangle is a centred column
// of the reference's aspect and the full height, so screens built for a phone keep their shape;
// rectangles directly under the canvas that fill the window (LayoutRect::SetFillsWindow, for
// backgrounds) reach past it to the sides. A taller window (a 20:9 phone) keeps the full width
// and the extra height: what a layout does with it is up to its flexible elements.
//
// A change of the window's size shows on the next frame: the screen frame follows the renderer's
// output, and every layout group and size fitter is laid out again before that frame's raycasts
// and drawing. The canvas runs the layout pass (layout_rebuilder.hpp) before it raycasts a pointer
// and before it draws, which costs nothing when nothing is marked.
//
// While enabled, a canvas is one of the engine's render layers and pointer sinks. A higher sort
// order draws on top and sees pointers first; a press that hits nothing in any canvas is left for
// the sinks below. Drawing: depth first, later siblings on top; inactive objects, disabled graphics
// and subtrees with zero alpha are skipped. A canvas inside another canvas's tree is drawn by
// itself, as its own root.

#include <memory>

#include "engine/core/component.hpp"
#include "engine/input/pointer_sink.hpp"
#include "engine/render/render_layer.hpp"
#include "engine/ui/canvas_tree.hpp"
#include "engine/ui/layout_frame.hpp"
#include "engine/ui/pointer_router.hpp"
#include "engine/ui/raycast_hit.hpp"

namespace engine {
class Engine;
}

namespace engine::ui {

class TextureCache;

class Canvas : public Component, public RenderLayer, public PointerSink {
 public:
  Canvas();
  ~Canvas() override;

  [[nodiscard]] int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order);
  [[nodiscard]] Vec2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 resolution);
  /// How far (reference units) a press must move to become a drag.
  [[nodiscard]] float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float referenceUnits) { dragThreshold_ = referenceUnits; }

  /// The portrait column (on by default); off, the root rectangle is the whole window.
  [[nodiscard]] bool PortraitColumn() const { return portraitColumn_; }
  void SetPortraitColumn(bool on);

  /// Window pixels per canvas unit, for the current window size.
  [[nodiscard]] float Scale();
  /// The root rectangle's size in canvas units (the column, when there is one).
  [[nodiscard]] Vec2 RootSize();
  /// The whole window's size in canvas units.
  [[nodiscard]] Vec2 WindowSize();
  /// The frame the canvas's root is laid out in, for the current window size.
  const LayoutFrame& ScreenFrame();
  /// The frame of the whole window (the same as ScreenFrame when there is no column).
  const LayoutFrame& WindowFrame();

  /// The top-most raycast target of this canvas under a window point.
  RaycastHit Raycast(Vec2 screenPoint);
  /// The top-most raycast target of every enabled canvas (sort order, then draw order).
  static RaycastHit RaycastAll(Vec2 screenPoint);
  /// The nearest canvas at or above `object`, or null.
  static Canvas* Of(const SceneObject& object);
  /// The visible step of a tween that moves `object` (Tween::SetVisibleStep): one window pixel in
  /// the units of its canvas (what positions under it measure, unscaled) while it is drawn,
  /// infinity while it is not (inactive, or under a canvas group at alpha 0: nothing it does
  /// shows), 0 outside a canvas (every frame).
  static float PixelStepOf(const SceneObject& object);
  /// Drops the retained drawing: the next frame walks every object of the canvas again.
  void RedrawAll() { tree_.InvalidateAll(); }
  /// The commands the canvas sent in its last frame.
  [[nodiscard]] const CanvasTree& Tree() const { return tree_; }

  /// The data of a press in progress on this canvas, or null.
  [[nodiscard]] const PointerEventData* PressOf(int pointerId) const { return router_.Find(pointerId); }

  // RenderLayer and PointerSink.
  [[nodiscard]] int RenderOrder() const override { return sortOrder_; }
  void Render(platform::Renderer& renderer) override;
  [[nodiscard]] int PointerPriority() const override { return sortOrder_; }
  bool OnPointerEvent(const platform::InputEvent& event) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Register();
  void Unregister();
  void UpdateScreen(platform::SizeI size);
  void UpdateScreenFromEngine();

  int sortOrder_ = 0;
  Vec2 referenceResolution_{1080.0f, 1920.0f};
  float dragThreshold_ = 10.0f;
  float scale_ = 1.0f;
  platform::SizeI screen_{};
  bool screenKnown_ = false;
  bool portraitColumn_ = true;
  LayoutFrame screenFrame_;
  LayoutFrame windowFrame_;
  CanvasTree tree_;
  PointerRouter router_;
  std::shared_ptr<TextureCache> textures_;
  Engine* engine_ = nullptr;  // where this canvas is registered while enabled
};

}  // namespace engine::ui
