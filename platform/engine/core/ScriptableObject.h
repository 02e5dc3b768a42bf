#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace engine {

// A data asset. Created with CreateInstance (kept by the engine until destroyed) or loaded from content.
class ScriptableObject : public Object {
 public:
  template <class T>
  static Ref<T> CreateInstance() {
    static_assert(std::is_base_of_v<ScriptableObject, T>);
    auto r = Object::New<T>();
    r->Awake();
    r->OnEnable();
    return r;
  }
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 protected:
  void OnObjectDestroyed() override {
    OnDisable();
    OnDestroy();
  }
};

}  // namespace engine
