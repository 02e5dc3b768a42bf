// Registration of the rendering components declared in headers only.
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/ReflectionProbe.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(engine::Light, Light)
ENGINE_REGISTER_TYPE_NAMED(engine::ReflectionProbe, ReflectionProbe)
