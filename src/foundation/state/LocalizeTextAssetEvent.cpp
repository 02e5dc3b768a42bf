/*
 * Registers the event type with the engine under its unqualified name.
 */
#include "foundation/state/LocalizeTextAssetEvent.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::LocalizeTextAssetEvent, LocalizeTextAssetEvent)
