#include "gameplay/CharacterParams.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterParams, CharacterParams)
