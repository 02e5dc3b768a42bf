#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace orvane {

// One hit reported by a projectile or a beam: where, which collider, and its game object.
struct HitEventArgs {
    engine::Vector3 point;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::GameObject> gameObject;
};

// Raised with the reporting component as sender.
using HitEvent = engine::Event<engine::Object*, const HitEventArgs&>;

}  // namespace orvane
