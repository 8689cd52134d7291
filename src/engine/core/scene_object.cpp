/*
 * Keeps the tree of scene objects: a parent shares ownership of its children, and each child
 * points back with a raw pointer. A tree starts unborn, when edits only change links and flags;
 * once it is live, changes to activation, parents and components, and destruction, go through the
 * scene runtime. Transform, activation and parent changes and destroy requests are also reported
 * to one observer shared by all objects.
 */
#include "engine/core/scene_object.hpp"

#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/core/scene_runtime.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {

SceneObject::TreeObserver treeObserver = nullptr;

// With childrenOnly true, the list of children under the object changed; with false, the object
// itself did. Null is accepted because callers pass parent_, which is null for a root.
void TreeChanged(const SceneObject* object, bool childrenOnly) {
  if (treeObserver != nullptr && object != nullptr) treeObserver(*object, childrenOnly);
}

}  // namespace

void SceneObject::SetTreeObserver(TreeObserver observer) { treeObserver = observer; }

SceneObject::SceneObject(std::string name) : id_(detail::AllocateId()), name_(std::move(name)) {}

SceneObject::~SceneObject() {
  // Does nothing when the id is already dead: the generation check keeps a second release from
  // freeing a slot that a newer object may be using.
  detail::ReleaseId(id_);
  // A component still held elsewhere has lost its object: it reads as missing too.
  for (auto& component : components_) {
    component->owner_ = nullptr;
    detail::ReleaseId(component->id_);
  }
}

std::shared_ptr<SceneObject> SceneObject::Make(std::string name) {
  return std::make_shared<SceneObject>(std::move(name));
}

// A root gets scene_ as soon as it is added, even while its scene is being built, so liveness
// decides whether the scene is shown to callers.
Scene* SceneObject::GetScene() const { return live_ ? scene_ : nullptr; }

SceneObject* SceneObject::Child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// Walks down one level per path part: "Board/Cell" looks for a child "Board", then for "Cell"
// among its children. The first match in sibling order is taken and there is no going back: if the
// first "Board" has no "Cell", the result is null even when a second one has.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* node = this;
  while (!path.empty() && node != nullptr) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& child : node->children_) {
      if (child->name_ == part && !child->destroyed_) {
        next = child.get();
        break;
      }
    }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // The node is still this object only when the path was empty, which finds nothing.
  return const_cast<SceneObject*>(node == this ? nullptr : node);
}

int SceneObject::SiblingIndex() const {
  // With neither parent nor scene there is no list of siblings; the object's own children stand
  // in, the search misses, and the result is 0.
  const auto& siblings = parent_ != nullptr ? parent_->children_ : (scene_ != nullptr ? scene_->roots_ : children_);
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  auto* siblings = parent_ != nullptr ? &parent_->children_ : (scene_ != nullptr ? &scene_->roots_ : nullptr);
  if (siblings == nullptr) return;
  auto it = std::find_if(siblings->begin(), siblings->end(), [this](const auto& s) { return s.get() == this; });
  if (it == siblings->end()) return;
  // Holds a reference while the object is in no list; otherwise the erase could free it.
  std::shared_ptr<SceneObject> self = *it;
  siblings->erase(it);
  // The index counts the list without this object. Moving A to 1 in [A, B, C] leaves [B, C], then
  // gives [B, A, C]; an index of 9 is clamped to 2, the end.
  const int clamped = std::clamp(index, 0, static_cast<int>(siblings->size()));
  siblings->insert(siblings->begin() + clamped, std::move(self));
  TreeChanged(parent_, true);
}

// Relies on the clamp in SetSiblingIndex to turn a huge index into the last place.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// An object counts as a child of itself, which is how SetParent also refuses to make an object its
// own parent.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* node = this; node != nullptr; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

SceneObject& SceneObject::Root() {
  SceneObject* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return *node;
}

void SceneObject::SetLocalScale(Vec3 scale) {
  // Setting the same value again must not raise the revision or make components drop what they
  // cached.
  if (scale == localScale_) return;
  localScale_ = scale;
  TransformChanged();
}

void SceneObject::SetLocalRotation(Vec3 degrees) {
  if (degrees == localRotation_) return;
  localRotation_ = degrees;
  TransformChanged();
}

void SceneObject::TransformChanged() {
  identityTransform_ = localScale_ == Vec3{1.0f, 1.0f, 1.0f} && localRotation_ == Vec3{};
  ++transformRevision_;
  TreeChanged(this, false);
  // Told, not asked: a placement cached by a component is thrown away here, so the frame's walk
  // need not look at every object's transform.
  for (const auto& component : components_) component->OnTransformChanged();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  TreeChanged(this, false);
  if (runtime_ != nullptr && live_) {
    runtime_->RefreshActivation(*this);
    return;
  }
  // Unborn: only the flags; hooks run when the tree comes alive.
  ApplyUnbornActivation(parent_ == nullptr || parent_->activeInHierarchy_);
}

SceneObject* SceneObject::AddChild(std::shared_ptr<SceneObject> child) {
  if (!child) return nullptr;
  // An unborn root has no parent and is not live, so only scene_ tells that it already has a
  // place.
  if (child->parent_ != nullptr || child->live_ || child->scene_ != nullptr || child.get() == this) {
    Log::Error("[SceneObject] AddChild takes a new object; use SetParent to move '{}'", child->name_);
    return nullptr;
  }
  if (destroyed_) {
    Log::Error("[SceneObject] Cannot add '{}' under the destroyed object '{}'", child->name_, name_);
    return nullptr;
  }
  SceneObject* raw = child.get();
  // The links are in place before the child comes alive, so it can already reach its parent then.
  raw->parent_ = this;
  children_.push_back(std::move(child));
  TreeChanged(this, true);
  if (live_ && runtime_ != nullptr) {
    runtime_->BringAlive(*raw, *scene_);
  } else {
    raw->ApplyUnbornActivation(activeInHierarchy_);
  }
  return raw;
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == parent_ || destroyed_) return;
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error("[SceneObject] Cannot make '{}' a child of its own descendant '{}'", name_, parent->name_);
    return;
  }
  // Only AddChild and AddRoot bring a tree alive; a plain move between the two states would leave
  // the live flags of parent and child at odds.
  if (parent != nullptr && live_ != parent->live_) {
    Log::Error("[SceneObject] Cannot move '{}' between a live and an unborn tree", name_);
    return;
  }
  if (parent == nullptr && scene_ == nullptr) {
    Log::Error("[SceneObject] '{}' has no scene to become a root of", name_);
    return;
  }
  // Reported before the move, while the object still hangs in its old place; the new parent is
  // reported at the end.
  TreeChanged(this, false);
  // Take this object out of its current list of siblings.
  std::shared_ptr<SceneObject> self = shared_from_this();
  auto& oldSiblings = parent_ != nullptr ? parent_->children_ : scene_->roots_;
  std::erase_if(oldSiblings, [this](const auto& s) { return s.get() == this; });

  if (parent != nullptr) {
    parent->children_.push_back(self);
  } else {
    scene_->roots_.push_back(self);
  }
  parent_ = parent;
  if (runtime_ != nullptr) runtime_->OnParentChanged(*this);
  TreeChanged(parent_, true);
}

void SceneObject::ApplyUnbornActivation(bool parentActive) {
  // An object with activeSelf_ true under an inactive parent ends up inactive, and so does
  // everything below it. activeSelf_ stays as it was, so the tree's own settings count again once
  // the parent is active.
  activeInHierarchy_ = activeSelf_ && parentActive;
  for (auto& child : children_) child->ApplyUnbornActivation(activeInHierarchy_);
}

void SceneObject::AttachComponent(std::shared_ptr<Component> component) {
  component->owner_ = this;
  // Taken before the move empties the pointer; the component itself stays where it is when the
  // vector grows.
  Component& ref = *component;
  components_.push_back(std::move(component));
  if (live_ && runtime_ != nullptr) runtime_->BringAlive(ref);
}

// A live object is only queued for destruction here, so pointers to it stay usable until the
// runtime carries the request out. A repeated call returns early and queues nothing twice.
void Destroy(SceneObject* object) {
  if (object == nullptr || object->IsDestroyed() || object->IsDestroyPending()) return;
  if (object->IsLive()) {
    TreeChanged(object, false);
    object->runtime_->RequestDestroy(*object);
    return;
  }
  Log::Warning("[SceneObject] Destroy of the unborn object '{}' ignored; drop its last reference instead",
               object->Name());
}

void Destroy(Component* component) {
  if (component == nullptr || component->IsDestroyPending()) return;
  SceneObject& owner = component->Object();
  // On an unborn owner the component stays attached, and no warning is logged.
  if (!owner.IsLive()) return;
  // A component has no report of its own: the observer is told that its owner changed.
  TreeChanged(&owner, false);
  owner.runtime_->RequestDestroy(*component);
}

}  // namespace engine
