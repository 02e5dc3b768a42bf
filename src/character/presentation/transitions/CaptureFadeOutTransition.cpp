/*
 * Lists the image and duration inherited from the template base for serialization and registers
 * the type, with Fields fully included only here.
 */
#include "character/presentation/transitions/CaptureFadeOutTransition.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

void CaptureFadeOutTransition::DescribeFields(engine::Fields<CaptureFadeOutTransition>& f) {
    f("Image", &CaptureFadeOutTransition::Image)("Duration", &CaptureFadeOutTransition::Duration);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CaptureFadeOutTransition, CaptureFadeOutTransition)
