/*
 * Registers TextHolder, whose code is in its header, with the engine.
 */
#include "ui/info/tutorial/TextHolder.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::TextHolder, TextHolder)
