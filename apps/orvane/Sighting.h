#pragma once
// A watcher's hold on the object of a type it looks at every frame (one of its kind stands at a
// time): kept while it stands (alive, active, enabled), looked up again only once it no longer does.
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace runner {

template <class T>
class Sighting {
 public:
  engine::Ref<T> Get() {
    if (!Standing()) seen_ = engine::Object::FindObjectOfType<T>();
    return seen_;
  }

 private:
  bool Standing() const {
    if (!seen_) return false;
    const engine::GameObject* go = seen_->gameObjectPtr();
    if (!go || !go->activeInHierarchy()) return false;
    if constexpr (std::is_base_of_v<engine::Behaviour, T>) return seen_->enabled();
    return true;
  }

  engine::Ref<T> seen_;
};

}  // namespace runner
