/*
 * Hands a zone barrier to the current area, which keeps it and sizes its box, and switches its
 * collider on request.
 */
#include "field/area/AreaBarrier.h"

#include "field/area/AreaDefinitionAsset.h"
#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

void AreaBarrier::Register() {
    const engine::Ref<AreaDefinitionAsset> area = GlobalGameState::CurrentArea();
    if (!area) {
        engine::Debug::LogError(NoAreaLog, this);
        return;
    }
    // The order of these calls matters: the area pairs each barrier with a box entry by its place
    // in the list of live zones.
    area->AddZone(engine::Ref<AreaBarrier>(this));
}

void AreaBarrier::SetColliderEnabled(bool enabled) {
    if (Collider) Collider->set_enabled(enabled);
}

void AreaBarrier::DescribeFields(engine::Fields<AreaBarrier>& f) {
    f("Collider", &AreaBarrier::Collider)("Value", &AreaBarrier::Value);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AreaBarrier, AreaBarrier)
