/*
 * Registers the text relay with the engine's type registry under its unqualified name.
 */
#include "character/presentation/PrefixedTextRelay.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::PrefixedTextRelay, PrefixedTextRelay)
