/*
 * Registers the forwarder type and answers Rebind purely from whether Driver is set.
 */
#include "character/CommandForwarder.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

bool CommandForwarder::Rebind() { return static_cast<bool>(Driver); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CommandForwarder, CommandForwarder)
