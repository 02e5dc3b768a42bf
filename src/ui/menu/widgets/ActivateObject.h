#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace orvane {

// Sets the object active; an absent object is left alone.
inline void ActivateObject(const engine::Ref<engine::GameObject>& object) {
    if (object) object->SetActive(true);
}

}  // namespace orvane
