/*
 * Enters the kind-C link in the engine's type registry under its unqualified name.
 */
#include "gameplay/KindCCharacterLink.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::KindCCharacterLink, KindCCharacterLink)
