// Registration of the rendering types that content and the engine create by name.
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshCopy.h"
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

namespace engine {

void CopyMeshGeometry(const Mesh& from, Mesh& to) {
  to.set_vertices(from.vertices());
  to.set_normals(from.normals());
  to.set_tangents(from.tangents());
  to.set_colors(from.colors());
  for (int32_t c = 0; c < 8; ++c) to.SetUVs(c, from.GetUVs(c));
  to.set_subMeshCount(from.subMeshCount());
  for (int32_t i = 0; i < from.subMeshCount(); ++i)
    to.SetIndices(from.GetIndices(i), from.GetTopology(i), i, false);
  to.set_bounds(from.bounds());
}

}  // namespace engine

namespace {

// Instantiating a mesh copies its geometry (as MeshFilter::mesh() does for its own copy): every
// vertex stream once, each sub-mesh's indices and topology, the bounds.
[[maybe_unused]] const bool meshCopyRegistered = [] {
  engine::TypeRegistry::Register(typeid(engine::Mesh), "Mesh").copyFields =
      [](const engine::Object& src, engine::Object& dst, const engine::CloneRemap&) {
        engine::CopyMeshGeometry(static_cast<const engine::Mesh&>(src), static_cast<engine::Mesh&>(dst));
      };
  return true;
}();

}  // namespace
