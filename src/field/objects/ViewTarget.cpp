/*
 * Passes a use on to the object's ProximityObject first, so followers of Used run after that
 * Interact call has returned.
 */
#include "field/objects/ViewTarget.h"

#include "field/objects/ProximityObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void ViewTarget::Use() {
    if (const engine::Ref<ProximityObject> point = GetComponent<ProximityObject>()) point->Interact();
    used_.OnNext(rx::Unit{});
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ViewTarget, ViewTarget)
