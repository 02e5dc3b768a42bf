#include "ui/hud/parts/CharacterMarkerHost.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterMarkerHost, CharacterMarkerHost)
