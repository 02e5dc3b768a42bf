/*
 * Rescales a 0..1 value to -1..1 and writes it to the named axis of the active backend.
 */
#include "motor/samples/input/SliderAxisInput.h"

#include "motor/samples/input/VirtualInputHub.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

// A centred slider (0.5) gives 0 and 0.25 gives -0.5. The axis is looked up by name on each call,
// so no channel is held here.
void SliderAxisInput::Apply(float value) { VirtualInputHub::SetAxis(axisName_, value * 2.0f - 1.0f); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SliderAxisInput, SliderAxisInput)
