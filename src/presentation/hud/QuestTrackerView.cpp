/*
 * Registers the tracker view component with the engine's type registry by name.
 */
#include "presentation/hud/QuestTrackerView.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::QuestTrackerView, QuestTrackerView)
