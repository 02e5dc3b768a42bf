/*
 * Keeps a process-wide list of enabled 2D colliders and intersects 3D rays with it. Colliders
 * enter and leave the list through their enable and disable hooks. A ray query turns the ray into
 * a point on each collider's z plane, lets the collider test that point in its own local space,
 * then sorts the hits and copies out the nearest.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"

ENGINE_REGISTER_TYPE_NAMED(engine::BoxCollider2D, BoxCollider2D)

namespace engine {

namespace {
std::vector<Collider2D*>& ActiveList() {
  static auto* list = new std::vector<Collider2D*>();  // never freed: colliders may outlive static destruction
  return *list;
}
}  // namespace

const std::vector<Collider2D*>& Collider2D::Active() { return ActiveList(); }

void Collider2D::OnEngineEnable() {
  auto& list = ActiveList();
  // The search keeps a collider from being listed twice, which would report it twice per ray.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Collider2D::OnEngineDisable() { std::erase(ActiveList(), this); }

bool Collider2D::OverlapPoint(const Vector2& point) const {
  const Transform* t = transformPtr();
  if (!t) return false;
  // The collider's own z puts the point in its plane, so a difference in depth cannot shift the
  // local x and y when the object is tilted.
  const Vector3 local = t->InverseTransformPoint(Vector3(point.x, point.y, t->position().z));
  return ContainsLocal(Vector2(local.x - offset().x, local.y - offset().y));
}

bool BoxCollider2D::ContainsLocal(const Vector2& local) const {
  // fabs lets a negative size act like a positive one. Edges count as inside: a size of 2 accepts
  // x from -1 to 1.
  return std::fabs(local.x) <= std::fabs(size_.x) * 0.5f && std::fabs(local.y) <= std::fabs(size_.y) * 0.5f;
}

Transform* RaycastHit2D::transform() const {
  const Collider2D* c = collider();
  return c ? c->transformPtr() : nullptr;
}

int Physics2D::GetRayIntersectionNonAlloc(const Ray& ray, std::span<RaycastHit2D> results, float distance,
                                          int32_t layerMask) {
  const Vector3 origin = ray.origin();
  const Vector3 direction = ray.direction();
  std::vector<RaycastHit2D> hits;
  // Walks a copy, so changes to the list cannot invalidate the iteration.
  for (Collider2D* c : std::vector<Collider2D*>(ActiveList())) {
    const GameObject* go = c->gameObjectPtr();
    if (!c->alive() || !go || ((1 << go->layer()) & layerMask) == 0) continue;
    if (direction.z == 0.0f) continue;  // parallel to every collider's plane
    const float depth = c->transformPtr()->position().z;
    // Counted in lengths of direction: origin z -10, direction z 1 and depth 0 give 10.
    const float along = (depth - origin.z) / direction.z;
    // A negative value lies behind the origin.
    if (along < 0.0f || along > distance) continue;
    const Vector3 p = origin + direction * along;
    const Vector2 point(p.x, p.y);
    if (!c->OverlapPoint(point)) continue;
    RaycastHit2D hit;
    hit.collider_ = Ref<Collider2D>(c);
    hit.point_ = point;
    hit.normal_ = Vector2(-direction.x, -direction.y).normalized();
    hit.distance_ = along;
    // With distance 10, a hit at 4 gives 0.4; an infinite or zero length has no usable fraction
    // and gives 0.
    hit.fraction_ = std::isinf(distance) || distance <= 0.0f ? 0.0f : along / distance;
    hits.push_back(hit);
  }
  // Sorting before the cut keeps the nearest hits when results is short; the stable sort leaves
  // equal distances in the order of enabling.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance_ < b.distance_; });
  const size_t n = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), n, results.begin());
  return static_cast<int>(n);
}

}  // namespace engine
