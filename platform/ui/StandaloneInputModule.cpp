#include "ui/StandaloneInputModule.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(ui::StandaloneInputModule, StandaloneInputModule)
