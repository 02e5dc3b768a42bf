/*
 * Owns a profile's effects and finds them by their runtime type. Add refuses a second effect of a
 * type, and CopyFrom clones each effect so that two profiles share none. Pointers handed out by
 * Add and TryGet stay owned by the profile and are invalid once Remove or CopyFrom has destroyed
 * the effect.
 */
#pragma once
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/ScriptableObject.h"
#include "render/VolumeComponent.h"

namespace render {

// An ordered set of effects, at most one of each type.
class VolumeProfile : public engine::ScriptableObject {
 public:
  template <class T>
  bool TryGet(T*& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) {
        out = t;
        return true;
      }
    // Clears the caller's pointer on a miss, so no earlier value is left in it.
    out = nullptr;
    return false;
  }
  template <class T>
  bool Has() const {
    T* t = nullptr;
    return TryGet(t);
  }
  // Throws std::logic_error when the profile already has one.
  template <class T>
  T* Add(bool overrides = false) {
    // Checked before anything is built, so a throw leaves the profile unchanged.
    if (Has<T>()) throw std::logic_error("Component already exists in the volume");
    auto c = std::make_unique<T>();
    if (overrides) SetAllOverrides(*c);
    // Taken before the move empties c. The effect stays at this address when the vector grows.
    T* raw = c.get();
    components_.push_back(std::move(c));
    return raw;
  }
  template <class T>
  void Remove() {
    std::erase_if(components_, [](const auto& c) { return dynamic_cast<T*>(c.get()) != nullptr; });
  }
  const std::vector<std::unique_ptr<VolumeComponent>>& components() const { return components_; }
  // A copy with copies of every effect.
  void CopyFrom(const VolumeProfile& other) {
    // The other profile must not be this one, since clearing first would empty the source.
    components_.clear();
    for (const auto& c : other.components_) components_.push_back(c->Clone());
  }

 private:
  // Chosen at compile time; an effect type without a branch here compiles but gets no overrides
  // set.
  template <class T>
  static void SetAllOverrides(T& c) {
    if constexpr (std::is_same_v<T, Vignette>) {
      for (auto* p : {&c.intensity, &c.smoothness}) p->set_overrideState(true);
      c.color.set_overrideState(true);
      c.center.set_overrideState(true);
      c.rounded.set_overrideState(true);
    } else if constexpr (std::is_same_v<T, ColorAdjustments>) {
      c.postExposure.set_overrideState(true);
      c.contrast.set_overrideState(true);
      c.colorFilter.set_overrideState(true);
      c.hueShift.set_overrideState(true);
      c.saturation.set_overrideState(true);
    }
  }
  std::vector<std::unique_ptr<VolumeComponent>> components_;
};

}  // namespace render
