#include "engine/core/object_id.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"

namespace engine {
namespace detail {
namespace {

std::size_t gLiveIds = 0;

void Grow(IdTable& table) {
  const std::uint32_t capacity = std::max<std::uint32_t>(64, table.capacity * 2);
  auto* slots = new IdSlot[capacity];
  std::copy(table.slots, table.slots + table.size, slots);
  // The first table is the static null slot; later ones are ours. The current one is never freed:
  // objects that statics hold are freed while the program exits, and they still release their ids.
  if (table.slots != &gNullSlot) delete[] table.slots;
  table.slots = slots;
  table.capacity = capacity;
}

}  // namespace

ObjectId AllocateId() {
  IdTable& table = gIds;
  std::uint32_t index = table.freeHead;
  if (index != 0) {
    table.freeHead = table.slots[index].nextFree;
  } else {
    if (table.size == table.capacity) Grow(table);
    index = table.size++;
    table.slots[index] = IdSlot{0, 0};
  }
  IdSlot& slot = table.slots[index];
  ++slot.generation;  // even (free) -> odd (in use); 2^31 reuses of one slot wrap to 1, never 0
  ++gLiveIds;
  return ObjectId(index, slot.generation);
}

void ReleaseId(ObjectId id) {
  if (!id.IsLive()) return;
  IdTable& table = gIds;
  IdSlot& slot = table.slots[id.index_];
  ++slot.generation;  // odd -> even: every copy of the id is dead now
  slot.nextFree = table.freeHead;
  table.freeHead = id.index_;
  --gLiveIds;
}

std::size_t LiveIdCount() { return gLiveIds; }

}  // namespace detail

ObjectId::ObjectId(const Component& component) : ObjectId(component.Id()) {}
ObjectId::ObjectId(const Component* component) : ObjectId(component != nullptr ? component->Id() : ObjectId{}) {}
ObjectId::ObjectId(const SceneObject& object) : ObjectId(object.Id()) {}
ObjectId::ObjectId(const SceneObject* object) : ObjectId(object != nullptr ? object->Id() : ObjectId{}) {}

}  // namespace engine
