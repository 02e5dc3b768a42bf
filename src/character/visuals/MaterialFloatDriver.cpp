/*
 * Pushes a float to a renderer's materials, skipping repeats of the last applied value.
 */
#include "character/visuals/MaterialFloatDriver.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::MaterialFloatDriver, MaterialFloatDriver)

namespace orvane {

void MaterialFloatDriver::Apply(bool force) {
    if (!force && (!Target || Value == lastApplied_)) return;
    // Recorded even when a forced call finds no target.
    lastApplied_ = Value;
    if (!Target) return;
    for (engine::Material* material : Target->materials())
        if (material) material->SetFloat(PropertyName, Value);
}

}  // namespace orvane
