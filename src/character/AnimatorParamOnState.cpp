#include "character/AnimatorParamOnState.h"

#include "character/ResetTriggerOnState.h"
#include "character/SetBoolOnState.h"
#include "character/SetIntegerOnState.h"

#include "engine/core/TypeRegistry.h"

// The parameter behaviours animator controllers name by type.
ENGINE_REGISTER_TYPE_NAMED(orvane::SetBoolOnState, SetBoolOnState)
ENGINE_REGISTER_TYPE_NAMED(orvane::SetIntegerOnState, SetIntegerOnState)
ENGINE_REGISTER_TYPE_NAMED(orvane::ResetTriggerOnState, ResetTriggerOnState)
