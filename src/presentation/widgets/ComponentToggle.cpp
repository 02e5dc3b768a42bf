/*
 * Registers the toggle and lists its target as its one described field; the switching itself is
 * inline in the class.
 */
#include "presentation/widgets/ComponentToggle.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ComponentToggle, ComponentToggle)

namespace orvane {

void ComponentToggle::DescribeFields(engine::Fields<ComponentToggle>& f) { f("Target", &ComponentToggle::Target); }

}  // namespace orvane
