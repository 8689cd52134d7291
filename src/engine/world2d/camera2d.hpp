#pragma once
// An orthographic camera over the 2D world: it shows 2 × OrthographicSize world units of height
// around its position (its object's Transform2D), as wide as the window's aspect makes it, and maps
// window pixels (origin top-left, y down) to world units (y up) and back for the current window.
//
// While enabled it is one of the engine's render layers and pointer sinks:
// - It draws every live renderer (renderer2d.hpp). RenderOrder places the world among the other
//   layers (a canvas's is its sort order): the default -100 draws it under the interface, an order
//   above a canvas's draws it over that canvas.
// - It records what it drew and sends the same quads again while nothing in the world, the camera
//   or the window size changed; a still world asks for no frames (nothing here has an update).
// - It hears the pointer events no layer above it kept (a canvas keeps the presses on its
//   elements), so a component polling GetPointerDown / GetPointer / GetPointerUp in its update
//   sees the presses meant for the world, in world units with PointerWorldPosition. It keeps no
//   event: sinks below still hear them.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/input/pointer_sink.hpp"
#include "engine/render/render_layer.hpp"
#include "engine/ui/canvas_tree.hpp"
#include "engine/world2d/bounds2d.hpp"
#include "engine/world2d/transform2d.hpp"
#include "engine/world2d/world_pointer_state.hpp"

namespace engine {
class Engine;
}

namespace engine::ui {
class TextureCache;
}

namespace engine::world2d {

class Renderer2D;

class Camera2D : public Component, public RenderLayer, public PointerSink {
 public:
  static constexpr int kDefaultOrder = -100;

  Camera2D() = default;
  ~Camera2D() override;

  /// The camera enabled first among those enabled now, or null.
  [[nodiscard]] static Camera2D* Main();

  /// Half the height shown, in world units.
  [[nodiscard]] float OrthographicSize() const { return orthographicSize_; }
  /// Sizes that are not above 0 are refused with a warning.
  void SetOrthographicSize(float halfHeight);
  [[nodiscard]] int RenderOrder() const override { return renderOrder_; }
  void SetRenderOrder(int order);
  [[nodiscard]] int PointerPriority() const override { return pointerPriority_; }
  void SetPointerPriority(int priority);

  /// The world point at the centre of the view.
  [[nodiscard]] Vec2 Position() const;
  /// The window's size now (the renderer's output); 0 × 0 without a running engine.
  [[nodiscard]] static platform::SizeI ScreenSize();

  /// World units to window pixels, for a window of `screen` pixels.
  [[nodiscard]] Affine2 WorldToScreenMatrix(platform::SizeI screen) const;
  [[nodiscard]] Vec2 WorldToScreen(Vec2 world, platform::SizeI screen) const;
  [[nodiscard]] Vec2 ScreenToWorld(Vec2 screen, platform::SizeI size) const;
  [[nodiscard]] Bounds2D VisibleBounds(platform::SizeI screen) const;
  /// The same for the current window.
  [[nodiscard]] Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen(world, ScreenSize()); }
  [[nodiscard]] Vec2 ScreenToWorld(Vec2 screen) const { return ScreenToWorld(screen, ScreenSize()); }
  [[nodiscard]] Bounds2D VisibleBounds() const { return VisibleBounds(ScreenSize()); }

  /// The pointer was pressed on the world in this frame.
  [[nodiscard]] bool GetPointerDown(int pointerId = 0) const;
  /// A press on the world is held.
  [[nodiscard]] bool GetPointer(int pointerId = 0) const;
  /// A press on the world ended in this frame.
  [[nodiscard]] bool GetPointerUp(int pointerId = 0) const;
  /// Where the world last saw the pointer, in window pixels and in world units (through the
  /// camera as it is now).
  [[nodiscard]] Vec2 PointerScreenPosition(int pointerId = 0) const { return pointers_.Position(pointerId); }
  [[nodiscard]] Vec2 PointerWorldPosition(int pointerId = 0) const {
    return ScreenToWorld(pointers_.Position(pointerId));
  }

  // RenderLayer and PointerSink.
  void Render(platform::Renderer& renderer) override;
  bool OnPointerEvent(const platform::InputEvent& event) override;

  /// How many times the camera recorded its frame anew (the other frames resent the last one).
  [[nodiscard]] std::uint64_t Recordings() const { return recordings_; }
  /// The quads of the last frame.
  [[nodiscard]] const std::vector<platform::Quad>& Quads() const { return quads_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Register();
  void Unregister();
  void Record(platform::Renderer& renderer, const Affine2& view);

  float orthographicSize_ = 5.0f;
  int renderOrder_ = kDefaultOrder;
  int pointerPriority_ = kDefaultOrder;
  Engine* engine_ = nullptr;  // where this camera is registered while enabled
  WorldPointerState pointers_;

  // The recorded frame and what it was recorded from.
  std::vector<platform::Quad> quads_;
  std::vector<Renderer2D*> drawOrder_;
  ui::RetainedSprites sprites_;
  std::shared_ptr<ui::TextureCache> textures_;
  std::uint64_t recordedAt_ = 0;  // WorldRevisions::Drawing()
  Affine2 recordedView_;
  bool recorded_ = false;
  std::uint64_t recordings_ = 0;
};

}  // namespace engine::world2d
