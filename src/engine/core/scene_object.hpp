#pragma once
// A node of the scene tree: a name, a tag, an active flag, a local scale and rotation, children and
// components.
//
// A new object is "unborn" until it is attached to a scene (directly, under a live parent, or by a
// scene load); building a tree and configuring its components therefore runs no hooks. Attaching
// brings the whole tree alive in one batch (see Component for the hook order).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/vec3.hpp"

namespace engine {

class Scene;
class SceneRuntime;

class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  /// Makes an unborn object.
  static std::shared_ptr<SceneObject> Make(std::string name);

  /// Told when what a tree shows changed without a component hearing of it: `object` itself (scale
  /// or rotation, destroy requested, about to move) or, with `childrenOnly`, its list of children
  /// (reordered, or an object moved in). Canvases drop what they kept of its drawing from here.
  /// One observer per process; null for none.
  using TreeObserver = void (*)(const SceneObject& object, bool childrenOnly);
  static void SetTreeObserver(TreeObserver observer);

  [[nodiscard]] const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
  [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  /// Dead once this object is destroyed (see object_id.hpp).
  [[nodiscard]] ObjectId Id() const { return id_; }
  /// Alive in a loaded scene (not unborn, not destroyed).
  [[nodiscard]] bool IsLive() const { return live_; }
  [[nodiscard]] bool IsDestroyed() const { return destroyed_; }
  [[nodiscard]] bool IsDestroyPending() const { return destroyPending_; }
  [[nodiscard]] Scene* GetScene() const;

  // Scale and rotation about the object's pivot, in its parent's space: every object has them, with
  // a layout rectangle or without (an object in a canvas without one turns about its parent's
  // centre). They change how the object is drawn and hit, never the layout around it.
  [[nodiscard]] Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale);
  /// Angles in degrees about x, y and z; z turns the object in the screen plane.
  [[nodiscard]] Vec3 LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Vec3 degrees);
  /// Scale 1 and no rotation.
  [[nodiscard]] bool HasIdentityTransform() const { return identityTransform_; }
  /// Grows with every change of scale or rotation, so cached placements know to recompute.
  [[nodiscard]] std::uint32_t TransformRevision() const { return transformRevision_; }

  // Hierarchy.
  [[nodiscard]] SceneObject* Parent() const { return parent_; }
  [[nodiscard]] std::size_t ChildCount() const { return children_.size(); }
  /// The child at `index`, or null when out of range.
  [[nodiscard]] SceneObject* Child(std::size_t index) const;
  /// A descendant by path of names ("Panel/Title"); null when missing.
  [[nodiscard]] SceneObject* Find(std::string_view path) const;
  [[nodiscard]] int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  [[nodiscard]] bool IsChildOf(const SceneObject& ancestor) const;
  [[nodiscard]] SceneObject& Root();

  /// Adds an unborn tree as the last child. If this object is alive, the tree comes alive now.
  /// Returns the child.
  SceneObject* AddChild(std::shared_ptr<SceneObject> child);
  /// Moves this object under `parent` (null: to the root of its scene), keeping its local values.
  void SetParent(SceneObject* parent);

  // Components.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
  }

  template <typename T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& component : components_) {
      if (component->destroyed_) continue;
      if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
  }

  /// Every component of type T on this object, in component order.
  template <typename T>
  [[nodiscard]] std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& component : components_) {
      if (component->destroyed_) continue;
      if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
    }
    return out;
  }

  template <typename T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && live_) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
      if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && live_) return;
    for (const auto& component : components_) {
      if (component->destroyed_) continue;
      if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
    }
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }

  template <typename T>
  [[nodiscard]] T* GetComponentInParent() const {
    for (const SceneObject* node = this; node != nullptr; node = node->parent_) {
      if (auto* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  [[nodiscard]] const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
  [[nodiscard]] const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }

 private:
  friend class SceneRuntime;
  friend class Scene;
  friend class Component;
  friend void Destroy(SceneObject* object);
  friend void Destroy(Component* component);

  void AttachComponent(std::shared_ptr<Component> component);
  void TransformChanged();
  void ApplyUnbornActivation(bool parentActive);

  ObjectId id_;
  std::string name_;
  std::string tag_ = "Untagged";
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  SceneRuntime* runtime_ = nullptr;  // set while alive
  std::vector<std::shared_ptr<SceneObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool live_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  bool identityTransform_ = true;
  // Last, after what the frame's walks read.
  std::uint32_t transformRevision_ = 0;
  Vec3 localScale_{1.0f, 1.0f, 1.0f};
  Vec3 localRotation_{};
};

template <typename T>
T* Component::GetComponent() const {
  return owner_ != nullptr ? owner_->GetComponent<T>() : nullptr;
}

/// Destroys the object with its children at the end of the current frame.
void Destroy(SceneObject* object);
/// Destroys one component at the end of the current frame.
void Destroy(Component* component);

}  // namespace engine
