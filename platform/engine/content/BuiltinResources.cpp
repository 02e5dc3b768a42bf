// The engine's built-in assets, fetched by fixed name.
#include "engine/content/Resources.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/rendering/Mesh.h"

namespace engine {

namespace {

constexpr std::string_view kQuadName = "Quad.fbx";

// A unit quad in the xy plane facing -z, as the engine's built-in one.
Ref<Mesh> MakeQuad() {
  Ref<Mesh> quad = Object::New<Mesh>();
  quad->set_name("Quad");
  quad->set_vertices({{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}});
  quad->set_normals(std::vector<Vector3>(4, Vector3(0.0f, 0.0f, -1.0f)));
  quad->set_uv({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
  quad->set_triangles({0, 3, 1, 3, 0, 2});
  quad->RecalculateBounds();
  return quad;
}

}  // namespace

Ref<Object> Resources::GetBuiltinResource(std::string_view name) {
  static Ref<Mesh> quad;
  if (name == kQuadName) {
    if (!quad) quad = MakeQuad();  // again after someone destroyed it
    return quad;
  }
  Debug::LogError("The resource " + std::string(name) + " could not be loaded from the resource file!");
  return {};
}

}  // namespace engine
