/*
 * Registers the asset class with the engine under its name without the namespace.
 */
#include "gameplay/presentation/SceneListAsset.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SceneListAsset, SceneListAsset)
