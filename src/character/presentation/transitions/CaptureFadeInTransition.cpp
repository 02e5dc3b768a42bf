/*
 * Describes the two inherited fields for serialization and registers the type; the definition sits
 * here because the header only forward-declares Fields.
 */
#include "character/presentation/transitions/CaptureFadeInTransition.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

void CaptureFadeInTransition::DescribeFields(engine::Fields<CaptureFadeInTransition>& f) {
    f("Image", &CaptureFadeInTransition::Image)("Duration", &CaptureFadeInTransition::Duration);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CaptureFadeInTransition, CaptureFadeInTransition)
