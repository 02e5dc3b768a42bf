#include "event/EventScriptPlayer.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::EventScriptPlayer, EventScriptPlayer)
