#pragma once
// The base of what cameras draw in the world (sprites, lines). Every camera draws every live
// renderer (enabled, on an active object), lowest sorting order first; at equal order, in the order
// they were enabled, so what came later draws on top.
//
// A renderer says when what it draws changed (MarkChanged), which is how a camera knows to record
// its frame again; a still world costs a camera one comparison and a resend of its last quads.

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/world2d/bounds2d.hpp"
#include "engine/world2d/world_draw_context.hpp"

namespace engine::world2d {

class Renderer2D : public Component {
 public:
  Renderer2D() = default;
  ~Renderer2D() override;

  [[nodiscard]] int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

  /// The world box around what it draws; empty when it draws nothing.
  [[nodiscard]] virtual Bounds2D WorldBounds() const = 0;
  /// Sends its quads (called by cameras while they record).
  virtual void Draw(WorldDrawContext& context) = 0;

  [[nodiscard]] std::uint64_t EnableSequence() const { return enableSequence_; }
  /// The live renderers, in the order they were enabled.
  [[nodiscard]] static const std::vector<Renderer2D*>& LiveRenderers();
  /// Whether `a` draws before (under) `b`.
  [[nodiscard]] static bool DrawsBefore(const Renderer2D& a, const Renderer2D& b);

 protected:
  /// What it draws changed: cameras record their next frame again.
  static void MarkChanged();
  void OnEnable() final;
  void OnDisable() final;

 private:
  int sortingOrder_ = 0;
  std::uint64_t enableSequence_ = 0;
};

}  // namespace engine::world2d
