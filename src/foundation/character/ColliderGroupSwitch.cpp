/*
 * Collects the object's colliders once in Start and switches that list as a group; before Start
 * the list is empty and both switches do nothing.
 */
#include "foundation/character/ColliderGroupSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void ColliderGroupSwitch::Start() { Colliders = GetComponents<engine::Collider>(); }

void ColliderGroupSwitch::EnableAsTriggers() {
    for (const auto& collider : Colliders) {
        if (!collider) continue;
        // Set before enabling, so a disabled solid collider does not come on as solid first.
        collider->set_isTrigger(true);
        collider->set_enabled(true);
    }
}

void ColliderGroupSwitch::DisableAll() {
    for (const auto& collider : Colliders)
        if (collider) collider->set_enabled(false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ColliderGroupSwitch, ColliderGroupSwitch)
