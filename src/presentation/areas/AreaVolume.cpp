/*
 * Lists the component's collider and value as serialized fields and registers the type with the
 * engine by name.
 */
#include "presentation/areas/AreaVolume.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

void AreaVolume::DescribeFields(engine::Fields<AreaVolume>& f) {
    f("Collider", &AreaVolume::Collider)("Value", &AreaVolume::Value);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AreaVolume, AreaVolume)
