// Registration of the rendering types that content and the engine create by name.
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/ReflectionProbe.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(engine::Light, Light)
ENGINE_REGISTER_TYPE_NAMED(engine::ReflectionProbe, ReflectionProbe)
ENGINE_REGISTER_TYPE_NAMED(engine::Material, Material)
ENGINE_REGISTER_TYPE_NAMED(engine::Mesh, Mesh)
ENGINE_REGISTER_TYPE_NAMED(engine::RenderTexture, RenderTexture)
ENGINE_REGISTER_TYPE_NAMED(engine::Texture2D, Texture2D)
ENGINE_REGISTER_TYPE_NAMED(engine::Sprite, Sprite)
