#pragma once
// The one liveness rule of the engine. Every scene object and component holds an ObjectId: an
// index into a table of slots plus the generation the slot had when the id was issued. When the
// object is destroyed (at the end of the frame of its Destroy call) or freed, its slot's generation
// moves on, so every copy of the old id reads as dead from then on, even after the slot (or the
// object's address) is used again.
//
// Everything that outlives a call and refers to an object keeps its id, never its address:
// handles, routines and timed calls (their owner), tweens and UI event listeners (their required
// owner), event-bus handlers and service registrations (their provider). Checking an id is an array
// index and a compare.
//
//   engine::ObjectId owner = component;   // a component or scene object converts to its id
//   if (owner.IsLive()) ...               // false once it was destroyed
//
// The table belongs to the main thread, like the scene itself.

#include <cstddef>
#include <cstdint>

namespace engine {

class Component;
class SceneObject;

class ObjectId;

namespace detail {

struct IdSlot {
  std::uint32_t generation = 0;  // odd while the slot is in use, even while it is free
  std::uint32_t nextFree = 0;
};

// Plain data, never destroyed: objects freed during the program's exit may still release ids.
struct IdTable {
  IdSlot* slots = nullptr;
  std::uint32_t size = 0;
  std::uint32_t capacity = 0;
  std::uint32_t freeHead = 0;  // 0: none (slot 0 is the never-live slot of the null id)
};

// Slot 0 is never handed out; its generation matches no id, the null id (generation 0) included.
inline constinit IdSlot gNullSlot{2, 0};
inline constinit IdTable gIds{&gNullSlot, 1, 1, 0};

/// A fresh id for a new object.
[[nodiscard]] ObjectId AllocateId();
/// Marks the id dead and frees its slot; does nothing when it is already dead.
void ReleaseId(ObjectId id);
/// Slots in use (for tests and statistics).
[[nodiscard]] std::size_t LiveIdCount();

}  // namespace detail

class ObjectId {
 public:
  /// The null id: never live.
  ObjectId() = default;
  ObjectId(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a pointer
  // NOLINTBEGIN(google-explicit-constructor): APIs that take an owner take the object itself
  ObjectId(const Component& component);
  ObjectId(const Component* component);
  ObjectId(const SceneObject& object);
  ObjectId(const SceneObject* object);
  // NOLINTEND(google-explicit-constructor)

  /// The object has not been destroyed or freed.
  [[nodiscard]] bool IsLive() const { return detail::gIds.slots[index_].generation == generation_; }
  [[nodiscard]] bool IsNull() const { return generation_ == 0; }

  friend bool operator==(const ObjectId&, const ObjectId&) = default;

 private:
  friend ObjectId detail::AllocateId();
  friend void detail::ReleaseId(ObjectId id);

  ObjectId(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

  std::uint32_t index_ = 0;       // always below the table's size: only the table makes ids
  std::uint32_t generation_ = 0;  // odd for ids the table issued; 0 for the null id
};

}  // namespace engine
