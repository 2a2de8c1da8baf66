/*
 * Turns local coordinates into world ones along the parent chain, and runs component callbacks as
 * objects are shown, hidden, re-parented and destroyed. Activity is cached: RefreshActiveTree
 * first updates the flags of the subtree and tells the engine, and PropagateActive runs the
 * callbacks afterwards, so a callback sees the new state. The awoken_ and enabledCalled_ flags
 * keep Awake to one run and pair OnEnable with OnDisable. Callbacks can add components or
 * children, so the loops that run them go by index, which stays usable when a vector grows.
 */
#include "platform/game_object.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/engine.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Counter-clockwise in the x-y plane, z untouched: (1, 0, 5) by 90 degrees gives about (0, 1, 5).
// Zero degrees returns the input exactly, without rounding.
Vector3 Rotate(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// An axis scaled to zero has no inverse; 0 keeps infinities and NaN from a zero divisor out of the
// result.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

// ---- Transform -----------------------------------------------------------

GameObject* Transform::parent() const { return owner_->parent_; }

// Scale, then rotation, then position, then the same in each ancestor. With scale 2, rotation 90
// and position (3, 0), the point (1, 0) goes to (2, 0), (0, 2) and (3, 2).
Vector3 Transform::TransformPoint(Vector3 p) const {
  Vector3 q{p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
  q = Rotate(q, localRotation) + localPosition;
  return owner_->parent_ ? owner_->parent_->transform_.TransformPoint(q) : q;
}

// Undoes TransformPoint in reverse order, outermost ancestor first: (3, 2) in that example goes
// back to (0, 2), (2, 0) and (1, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = owner_->parent_ ? owner_->parent_->transform_.InverseTransformPoint(world) : world;
  p = Rotate(p - localPosition, -localRotation);
  return {SafeDiv(p.x, localScale.x), SafeDiv(p.y, localScale.y), SafeDiv(p.z, localScale.z)};
}

// localPosition is already in the parent's space, so the object's own scale and rotation play no
// part.
Vector3 Transform::position() const {
  return owner_->parent_ ? owner_->parent_->transform_.TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
  localPosition = owner_->parent_ ? owner_->parent_->transform_.InverseTransformPoint(world) : world;
}

// A plain sum, not wrapped: 270 under a parent at 180 gives 450.
float Transform::rotation() const {
  return localRotation + (owner_->parent_ ? owner_->parent_->transform_.rotation() : 0.0f);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale;
  if (owner_->parent_) {
    Vector3 p = owner_->parent_->transform_.lossyScale();
    s = {s.x * p.x, s.y * p.y, s.z * p.z};
  }
  return s;
}

void Transform::SetParent(GameObject* newParent, bool worldPositionStays) {
  GameObject* self = owner_;
  if (newParent == self->parent_) return;
  // A cycle would make the walks up the parents, such as position(), endless.
  for (auto* p = newParent; p; p = p->parent_) assert(p != self && "an object cannot be its own ancestor");
  // Activity and world position depend on the old parent, so both are read before the links
  // change.
  const bool wasActive = self->activeInHierarchy();
  const Vector3 world = position();
  self->DetachFromParent();
  self->parent_ = newParent;
  if (newParent) newParent->children_.push_back(self);
  // Detaching may have switched the object on for a moment as a root. Callbacks depend only on the
  // states before and after the whole move, so going from one hidden parent to another runs none.
  self->RefreshActiveTree();
  if (worldPositionStays) SetPosition(world);
  const bool nowActive = self->activeInHierarchy();
  if (wasActive != nowActive) self->PropagateActive(nowActive);
}

// Takes the first unmarked child matching each part, hidden ones included, and never backtracks to
// a second child of the same name. An empty path gives null.
GameObject* Transform::Find(std::string_view path) const {
  const GameObject* at = owner_;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto* c : at->children_)
      if (c->name == part && !c->markedForDestroy_) { next = c; break; }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at == owner_ ? nullptr : at);
}

size_t Transform::childCount() const { return owner_->children_.size(); }
GameObject* Transform::GetChild(size_t index) const {
  return index < owner_->children_.size() ? owner_->children_[index] : nullptr;
}

// ---- GameObject ----------------------------------------------------------

GameObject::GameObject(Engine& engine, std::string name_) : name(std::move(name_)), engine_(&engine) {
  transform_.owner_ = this;
}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveTree() {
  // Reads the parent's cached flag, so a parent must be refreshed before its children.
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // then nothing below changes either
  activeInHierarchy_ = now;
  for (auto& c : components_) {
    c->objectActive_ = now;
    engine_->RefreshHooks(c.get());
  }
  for (auto* child : children_) child->RefreshActiveTree();
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveTree();
  const bool now = activeInHierarchy();
  if (was != now) PropagateActive(now);
}

// Parents go before children. A child switched off itself is skipped with its subtree, since its
// state did not change.
void GameObject::PropagateActive(bool nowActive) {
  if (nowActive) {
    RunAwakeAndEnable();
    for (size_t i = 0; i < children_.size(); ++i)
      if (children_[i]->activeSelf_) children_[i]->PropagateActive(true);
  } else {
    RunDisable();
    for (size_t i = 0; i < children_.size(); ++i)
      if (children_[i]->activeSelf_) children_[i]->PropagateActive(false);
  }
}

void GameObject::RunAwakeAndEnable() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (!c->awoken_) {
      // Set before the call, so that hiding and showing the object from inside Awake does not run
      // Awake again.
      c->awoken_ = true;
      c->Awake();
    }
    // Awake may have hidden the object again.
    if (!activeInHierarchy()) return;
    if (c->enabled_ && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      c->OnEnable();
    }
  }
}

void GameObject::RunDisable() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    // Applies to components whose OnEnable never ran as well.
    engine_->scheduler().StopOwnedBy(c);
  }
}

// OnDisable comes before OnDestroy; an object already hidden had its OnDisable then. Components
// that never awoke get no OnDestroy, and destroyed_ keeps a second call from repeating it.
void GameObject::RunDestroy() {
  if (activeInHierarchy()) RunDisable();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->awoken_ && !c->destroyed_) c->OnDestroy();
    c->destroyed_ = true;
    engine_->scheduler().StopOwnedBy(c);
  }
}

void GameObject::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  // As a root, the object's activity now rests on activeSelf_ alone. No callbacks run here;
  // SetParent decides on those.
  RefreshActiveTree();
}

void GameObject::Attach(std::unique_ptr<Component> c, std::type_index type) {
  Component* raw = c.get();
  raw->object_ = this;
  raw->index_ = static_cast<uint32_t>(components_.size());
  raw->objectActive_ = activeInHierarchy_;
  components_.push_back(std::move(c));
  // Registered before Awake, with owner, index and activity already filled in. On a hidden object
  // Awake waits until RunAwakeAndEnable.
  engine_->Register(raw, type);
  if (!activeInHierarchy()) return;
  raw->awoken_ = true;
  raw->Awake();
  // Awake may have hidden the object, or hidden and shown it again, in which case OnEnable has
  // already run.
  if (activeInHierarchy() && raw->enabled_ && !raw->enabledCalled_) {
    raw->enabledCalled_ = true;
    raw->OnEnable();
  }
}

bool GameObject::SendMessage(std::string_view message) {
  bool handled = false;
  // Every component is asked, even after one has handled the message.
  for (size_t i = 0; i < components_.size(); ++i)
    if (!components_[i]->destroyed_ && components_[i]->OnMessage(message)) handled = true;
  return handled;
}

}  // namespace engine
