/*
 * Registers the icon view's type; its state is two reactive entries.
 */
#include "ui/hud/gauges/EffectIconView.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::EffectIconView, EffectIconView)
