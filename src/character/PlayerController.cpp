#include "character/PlayerController.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::PlayerController, PlayerController)
