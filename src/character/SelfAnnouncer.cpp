/*
 * Registers the announcer type; its behaviour is inline in the header.
 */
#include "character/SelfAnnouncer.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SelfAnnouncer, SelfAnnouncer)
