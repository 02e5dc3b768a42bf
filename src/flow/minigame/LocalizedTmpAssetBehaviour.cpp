/*
 * Registers the font event component in the engine's type registry under its unqualified name.
 */
#include "flow/minigame/LocalizedTmpAssetBehaviour.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::LocalizedTmpAssetBehaviour, LocalizedTmpAssetBehaviour)
