#include "field/objects/BreakableMapObject.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void BreakableMapObject::ApplyHit(const std::shared_ptr<AttackSpec>& attack) {
    Break();
    Hit(attack);
}

void BreakableMapObject::Break() {
    if (IsBroken) return;
    IsBroken = true;
}

}  // namespace orvane
ENGINE_REGISTER_TYPE_NAMED(orvane::BreakableMapObject, BreakableMapObject)
