#pragma once
// Weak references: a Ref reads as empty once its object has been destroyed
// (at the end of the frame it was destroyed in). Hold a Ref, never a raw
// pointer, wherever the target can go away first.
#include <memory>

namespace engine {

class GameObject;

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target);  // defined in game_object.h
  template <typename U>
  Ref(const Ref<U>& other) : object_(other.object_), target_(other.target_) {}

  T* get() const { return object_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { object_.reset(); target_ = nullptr; }

 private:
  template <typename U> friend class Ref;
  std::weak_ptr<GameObject> object_;
  T* target_ = nullptr;
};

}  // namespace engine
