#include "ui/hud/parts/HudPromptHub.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::HudPromptHub, HudPromptHub)
