#include "character/animation/AnimatorParamOnState.h"

#include "character/animation/ResetTriggerOnState.h"
#include "character/animation/SetBoolOnState.h"
#include "character/animation/SetIntegerOnState.h"

#include "engine/core/TypeRegistry.h"

// The parameter behaviours animator controllers name by type.
ENGINE_REGISTER_TYPE_NAMED(orvane::SetBoolOnState, SetBoolOnState)
ENGINE_REGISTER_TYPE_NAMED(orvane::SetIntegerOnState, SetIntegerOnState)
ENGINE_REGISTER_TYPE_NAMED(orvane::ResetTriggerOnState, ResetTriggerOnState)
