/*
 * Registers the grid screen under its unqualified name; its behaviour is inherited.
 */
#include "ui/hud/widgets/CollectionGridScreen.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CollectionGridScreen, CollectionGridScreen)
