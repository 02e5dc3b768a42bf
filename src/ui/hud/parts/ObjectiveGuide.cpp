#include "ui/hud/parts/ObjectiveGuide.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ObjectiveGuide, ObjectiveGuide)
