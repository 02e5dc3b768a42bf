#include "ui/hud/parts/SingleTargetMarkerHost.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SingleTargetMarkerHost, SingleTargetMarkerHost)
