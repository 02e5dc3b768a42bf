#include "ui/menu/system/MenuCloseListener.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::MenuCloseListener, MenuCloseListener)
