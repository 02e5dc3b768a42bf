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

namespace {

// Instantiating a mesh copies its geometry (as MeshFilter::mesh() does for its own copy).
[[maybe_unused]] const bool meshCopyRegistered = [] {
  engine::TypeRegistry::Register(typeid(engine::Mesh), "Mesh").copyFields =
      [](const engine::Object& src, engine::Object& dst, const engine::CloneRemap&) {
        auto& from = const_cast<engine::Mesh&>(static_cast<const engine::Mesh&>(src));
        auto& to = static_cast<engine::Mesh&>(dst);
        std::vector<engine::CombineInstance> all;
        for (int32_t i = 0; i < from.subMeshCount(); ++i) all.push_back({&from, i, engine::Matrix4x4::identity()});
        if (!all.empty()) to.CombineMeshes(all, false, false);
        else to.set_vertices(from.vertices());
      };
  return true;
}();

}  // namespace
