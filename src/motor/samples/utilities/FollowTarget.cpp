/*
 * Registers the follower with the engine's type registry under its unqualified name.
 */
#include "motor/samples/utilities/FollowTarget.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::FollowTarget, FollowTarget)
