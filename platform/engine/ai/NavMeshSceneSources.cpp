/*
 * Turns the scene's colliders into geometry for building the navigation mesh. Collect filters them
 * through Static and then picks a conversion by concrete collider type; box-like shapes share
 * BoxSource, while meshes copy their triangles. The sources keep local sizes and vertices, and a
 * matrix carries them into the world.
 */
#include "engine/ai/NavMeshSceneSources.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {
// A kinematic body still counts as static, so a collider on one is baked in where it stands at the
// moment of collection.
bool Static(const Collider& c) {
  if (!c.enabled() || c.isTrigger()) return false;
  auto body = c.attachedRigidbody();
  return !body || body->isKinematic();
}

NavMeshBuildSource BoxSource(const Transform& t, const Vector3& center, const Vector3& size) {
  NavMeshBuildSource s;
  s.shape = NavMeshBuildSource::Shape::Box;
  s.size = size;
  // The translation is applied first, in local space, so the collider's center turns and scales
  // with the object.
  s.transform = t.localToWorldMatrix() * Matrix4x4::Translate(center);
  return s;
}
}  // namespace

std::vector<NavMeshBuildSource> NavMeshSceneSources::Collect() {
  std::vector<NavMeshBuildSource> out;
  for (const auto& c : Object::FindObjectsOfType<Collider>()) {
    if (!Static(*c)) continue;
    const Transform& t = *c->transformPtr();
    if (auto* box = dynamic_cast<BoxCollider*>(c.get())) {
      out.push_back(BoxSource(t, box->center(), box->size()));
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(c.get())) {
      const float d = sphere->radius() * 2;
      out.push_back(BoxSource(t, sphere->center(), Vector3(d, d, d)));
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c.get())) {
      const float d = capsule->radius() * 2;
      // Radius 0.5 with height 0.2 gives d = 1 and h = 1, so the box is not shorter than the
      // capsule is wide.
      const float h = std::max(capsule->height(), d);
      Vector3 size(d, d, d);
      if (capsule->direction() == 0) size.x = h;
      else if (capsule->direction() == 1) size.y = h;
      else size.z = h;
      out.push_back(BoxSource(t, capsule->center(), size));
    } else if (auto* mesh = dynamic_cast<MeshCollider*>(c.get())) {
      NavMeshBuildSource s;
      s.shape = NavMeshBuildSource::Shape::Mesh;
      s.transform = t.localToWorldMatrix();
      std::vector<int32_t> tris;
      mesh->GetGeometry(s.vertices, tris, nullptr);
      s.indices.assign(tris.begin(), tris.end());
      out.push_back(std::move(s));
    }
  }
  return out;
}

}  // namespace engine
