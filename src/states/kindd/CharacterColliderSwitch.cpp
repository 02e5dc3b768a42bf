/*
 * Registers the attack collider switch with the engine under its unqualified name.
 */
#include "states/kindd/CharacterColliderSwitch.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterColliderSwitch, CharacterColliderSwitch)
