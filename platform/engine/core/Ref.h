#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Exceptions.h"

namespace engine {

class Object;

namespace detail {
// Shared by an object and every reference to it; cleared when the object is destroyed.
struct Liveness {
  Object* object = nullptr;
  bool alive = true;
};
}  // namespace detail

// A weak handle to an engine object (game object, component, asset). It reads as null once the
// object is destroyed, as the engine's own null test does; dereferencing an empty or destroyed
// reference throws NullReferenceException. T may also be an interface a component implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // From a raw pointer to an object (or to an interface of one); null stays empty.
  // A template, so that copying a Ref of a type that is only declared checks no constraint on it.
  template <class U>
    requires std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, T>
  Ref(U* ptr) : ptr_(ptr) {
    if (ptr_) live_ = LivenessOf(ptr_);
  }
  Ref(std::shared_ptr<detail::Liveness> live, T* ptr) : live_(std::move(live)), ptr_(ptr) {
    if (!ptr_) live_.reset();
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : live_(other.liveness()), ptr_(other.raw()) {}

  // The engine's null test: false when empty or destroyed.
  bool alive() const noexcept { return live_ && live_->alive; }
  explicit operator bool() const noexcept { return alive(); }

  // The pointer, or nullptr when empty or destroyed.
  T* get() const noexcept { return alive() ? ptr_ : nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  T& Checked() const {
    if (!alive()) throw NullReferenceException();
    return *ptr_;
  }

  // A reference to the same object as another type, empty when it is not one.
  template <class U>
  Ref<U> As() const {
    if (!alive()) return {};
    if constexpr (std::is_convertible_v<T*, U*>) {
      return Ref<U>(live_, static_cast<U*>(ptr_));
    } else {
      U* p = dynamic_cast<U*>(ptr_);
      return p ? Ref<U>(live_, p) : Ref<U>();
    }
  }

  void reset() noexcept {
    live_.reset();
    ptr_ = nullptr;
  }

  // The stored pointer even after destruction; only for identity, never dereference.
  T* raw() const noexcept { return ptr_; }
  const std::shared_ptr<detail::Liveness>& liveness() const noexcept { return live_; }

  // Equality as the engine compares objects: the same object, or both null (destroyed counts as null).
  template <class U>
  bool operator==(const Ref<U>& other) const noexcept {
    const bool a = alive(), b = other.alive();
    if (!a || !b) return a == b;
    return live_ == other.liveness();
  }
  bool operator==(std::nullptr_t) const noexcept { return !alive(); }

 private:
  static std::shared_ptr<detail::Liveness> LivenessOf(T* p);
  std::shared_ptr<detail::Liveness> live_;
  T* ptr_ = nullptr;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<const void*>()(r.liveness().get()); }
};
