#pragma once
// Queries against the live 2D colliders (enabled, on active objects, in any loaded scene): what is
// at a world point, and what overlaps what. Main thread.
//
// The pointers handed out are good for the current call and frame: keep a Handle<Collider2D> to
// hold on to one (a collider destroyed at the end of the frame reads as missing there).
//
//   const Vec2 at = Camera2D::Main()->PointerWorldPosition();
//   if (Collider2D* hit = Physics2D::OverlapPoint(at); hit != nullptr && hit->Object().CompareTag("line")) ...

#include <cstddef>
#include <vector>

#include "engine/world2d/vec2_math.hpp"

namespace engine::world2d {

class Collider2D;

class Physics2D {
 public:
  /// The top collider covering the world point (Collider2D::IsAbove), or null.
  [[nodiscard]] static Collider2D* OverlapPoint(Vec2 point);
  /// Every collider covering the point, top first. Returns how many.
  static std::size_t OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out);
  /// Whether the two shapes share a point (touching counts). A collider that is not live still
  /// has a shape and can be asked.
  [[nodiscard]] static bool Overlaps(const Collider2D& a, const Collider2D& b);
  /// Every live collider other than `collider` that overlaps it, top first. Returns how many.
  static std::size_t OverlapCollider(const Collider2D& collider, std::vector<Collider2D*>& out);

  /// The live colliders, in the order they were enabled.
  [[nodiscard]] static const std::vector<Collider2D*>& LiveColliders();

 private:
  friend class Collider2D;
  static void Register(Collider2D& collider);
  static void Unregister(Collider2D& collider);
};

}  // namespace engine::world2d
