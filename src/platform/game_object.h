#pragma once
// Scene objects: a name, an active flag, a place in the hierarchy, a
// transform and components. Objects are created and destroyed through the
// Engine; destruction takes effect at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace engine {

class Engine;
class GameObject;

/// Position, rotation about the camera axis (degrees) and scale, relative to the parent.
class Transform {
 public:
  Vector3 localPosition;
  float localRotation = 0;  // degrees, counter-clockwise
  Vector3 localScale = Vector3::one();

  /// World position (parents' scale, rotation and position applied).
  Vector3 position() const;
  void SetPosition(Vector3 world);
  /// World rotation in degrees.
  float rotation() const;
  /// Product of the scales up the hierarchy.
  Vector3 lossyScale() const;
  /// A point in this transform's local space turned into world space.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  GameObject* gameObject() const { return owner_; }
  GameObject* parent() const;
  /// Re-parents the owner; with worldPositionStays the world position is kept.
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  /// Descendant by "/"-separated path of names ("Image/Video"); null when absent.
  GameObject* Find(std::string_view path) const;
  size_t childCount() const;
  GameObject* GetChild(size_t index) const;

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag;
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Engine& engine() const { return *engine_; }

  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every ancestor active (kept up to date, not walked).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Shows or hides the object; OnEnable/OnDisable run on it and its active children.
  void SetActive(bool active);

  /// Adds a component; Awake and OnEnable run at once when the object is active.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    c->hooks_ = HooksOf<T>();
    Attach(std::move(c), std::type_index(typeid(T)));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }

  /// Calls OnMessage(name) on every component; true when one handled it.
  bool SendMessage(std::string_view message);

  /// Marked for destruction at the end of the frame.
  bool destroyed() const { return markedForDestroy_; }

  // Engine use.
  void RunAwakeAndEnable();
  void RunDisable();
  void RunDestroy();
  void DetachFromParent();
  uint64_t creationIndex() const { return creationIndex_; }

 private:
  friend class Engine;
  friend class Transform;
  void Attach(std::unique_ptr<Component> c, std::type_index type);
  void PropagateActive(bool nowActive);
  /// Recomputes the cached hierarchy state here and below, after activeSelf_ or parent_ changed.
  void RefreshActiveTree();

  Engine* engine_;
  Transform transform_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool markedForDestroy_ = false;
  bool dontDestroyOnLoad_ = false;
  uint64_t creationIndex_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* c = GetComponent<T>()) return c;
  for (auto* child : children_)
    if (auto* c = child->GetComponentInChildren<T>(includeInactive)) return c;
  return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (auto* child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <typename T>
Ref<T>::Ref(T* target) : target_(target) {
  if (!target) return;
  if constexpr (std::is_base_of_v<GameObject, T>) {
    object_ = target->weak_from_this();
  } else {
    object_ = target->gameObject()->weak_from_this();
  }
}

using ObjRef = Ref<GameObject>;

}  // namespace engine
