/*
 * Registers the TextChannel component with the engine under that name.
 */
#include "presentation/scene/TextChannel.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::TextChannel, TextChannel)
