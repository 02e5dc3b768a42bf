/*
 * Registers the area asset type by name and describes its single serialized field, the optional
 * event entries.
 */
#include "field/AreaDefinitionAsset.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::AreaDefinitionAsset, AreaDefinitionAsset)

namespace orvane {

void AreaDefinitionAsset::DescribeFields(engine::Fields<AreaDefinitionAsset>& f) {
    f("EventEntries", &AreaDefinitionAsset::EventEntries);
}

}  // namespace orvane
