/*
 * Registers ShopDetailPanel with the engine's type registry under its name without the namespace.
 */
#include "ui/info/shop/ShopDetailPanel.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ShopDetailPanel, ShopDetailPanel)
