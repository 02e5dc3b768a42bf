/*
 * Moves a capsule by sweeping it through the physics world and sliding along what it meets. A move
 * works on the capsule's centre: sweeps first, then a push out of overlaps, then the transform and
 * the collision object are written, and only after that do behaviours hear about the hits.
 * SimpleMove adds an accumulated fall speed and goes through Move, whose stored flags decide
 * whether the controller counts as grounded.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/detail/PhysicsQuery.h"

ENGINE_REGISTER_TYPE_NAMED(engine::CharacterController, CharacterController)

namespace engine {

void CharacterController::DescribeFields(Fields<CharacterController>& f) {
  f.Base<Collider>()("center", &CharacterController::center_)("radius", &CharacterController::radius_)(
      "height", &CharacterController::height_)("slopeLimit", &CharacterController::slopeLimit_)(
      "stepOffset", &CharacterController::stepOffset_)("skinWidth", &CharacterController::skinWidth_)(
      "minMoveDistance", &CharacterController::minMoveDistance_);
}

using detail::PhysicsWorld;
using detail::ToBt;

CollisionFlags CharacterController::Move(const Vector3& motion) {
  Transform* t = transformPtr();
  if (!alive() || !t) throw NullReferenceException();
  auto& pw = PhysicsWorld::Get();
  // Without a slot the collider is not in the physics world; position, velocity and flags keep
  // their earlier values.
  if (!slot()) {
    Debug::LogError("CharacterController.Move called on inactive controller", this);
    return CollisionFlags::None;
  }
  // Rebuild a changed shape first, since the capsule read below must match the current parameters.
  if (slot()->dirty) pw.Sync(0, false);
  const float dt = Time::deltaTime();
  const Vector3 start = t->position();
  const Quaternion rot = t->rotation();
  // World-space vector from the transform's position to the capsule's centre; it is added here and
  // taken off again when the transform is written.
  const Vector3 offset = rot * Vector3::Scale(t->lossyScale(), center_);
  Vector3 pos = start + offset;
  auto* shape = static_cast<btCapsuleShape*>(slot()->shape.get());
  const float halfSegment = shape->getHalfHeight();
  const int layer = gameObjectPtr()->layer();
  int32_t mask = 0;
  for (int i = 0; i < 32; ++i)
    if (pw.LayersCollide(layer, i)) mask |= 1 << i;
  CollisionFlags flags = CollisionFlags::None;
  std::vector<ControllerColliderHit> hits;
  const float moveLength = motion.magnitude();
  // A move this short leaves the transform alone but still clears the flags, so isGrounded() is
  // false after it.
  if (moveLength < minMoveDistance_) {
    velocity_ = Vector3::zero();
    collisionFlags_ = CollisionFlags::None;
    return collisionFlags_;
  }
  Vector3 remaining = motion;
  if (detectCollisions_) {
    // Each pass covers one straight stretch up to a hit; motion left after the fifth pass is
    // dropped.
    for (int iter = 0; iter < 5; ++iter) {
      const float len = remaining.magnitude();
      if (len < 1e-6f) break;
      const Vector3 dir = remaining / len;
      float swept = 0;
      auto found = detail::SweepQuery(shape, rot, pos, dir, len + skinWidth_, mask, QueryTriggerInteraction::Ignore,
                                      true, detail::InitialOverlaps::Sweep, swept, this);
      if (found.empty()) {
        pos = pos + remaining;
        break;
      }
      const auto& h = *std::min_element(found.begin(), found.end(),
                                        [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
      // Stop skinWidth_ short of the surface: with len 1, skin 0.01 and a hit at distance 0.5, the
      // advance is 0.49. The lower clamp keeps a closer surface from moving the capsule backwards.
      const float advance = std::clamp(h.fraction * swept - skinWidth_, 0.0f, len);
      pos = pos + dir * advance;
      // Contacts are sorted by world height against the ends of the capsule's inner segment. With
      // pos.y 1 and halfSegment 0.5, below 0.501 is Below, above 1.499 is Above, the rest Sides.
      if (h.point.y < pos.y - halfSegment + 1e-3f)
        flags = flags | CollisionFlags::Below;
      else if (h.point.y > pos.y + halfSegment - 1e-3f)
        flags = flags | CollisionFlags::Above;
      else
        flags = flags | CollisionFlags::Sides;
      ControllerColliderHit hit;
      hit.controller_ = Ref<CharacterController>(this);
      hit.collider_ = Ref<Collider>(h.collider);
      hit.point_ = h.point;
      hit.normal_ = h.normal;
      hit.moveDirection_ = motion / moveLength;
      hit.moveLength_ = moveLength;
      hits.push_back(hit);
      remaining = remaining - dir * advance;
      // Remove only the part heading into the surface: (0.5, -0.5, 0) left over on a floor with
      // normal (0, 1, 0) becomes (0.5, 0, 0).
      const float into = Vector3::Dot(remaining, h.normal);
      if (into < 0) remaining = remaining - h.normal * into;
    }
    // Push out of anything still overlapping.
    for (int iter = 0; iter < 4; ++iter) {
      // A push can cause a new overlap, so query again until a pass moves nothing, at most four
      // times.
      bool pushed = false;
      for (const auto& o : detail::OverlapQuery(shape, ToBt(pos, rot), mask, QueryTriggerInteraction::Ignore, this))
        if (o.depth < 0) {
          pos = pos + o.normal * -o.depth;
          pushed = true;
        }
      if (!pushed) break;
    }
  } else {
    pos = pos + motion;
  }
  t->set_position(pos - offset);
  detail::ColliderSlot* s = slot();
  s->object->setWorldTransform(PhysicsWorld::ShapePose(this));
  pw.world()->updateSingleAabb(s->object.get());
  s->pos = t->position();
  s->rot = t->rotation();
  // Velocity comes from the distance really covered, so a blocked move reports less than was asked
  // for.
  velocity_ = dt > 0 ? (t->position() - start) / dt : Vector3::zero();
  collisionFlags_ = flags;

  // A collider met in several passes is reported once, with its first hit. Receivers are gathered
  // beforehand because a callback may change the component list.
  std::set<const Collider*> told;
  std::vector<Ref<MonoBehaviour>> receivers;
  for (const auto& c : gameObjectPtr()->components())
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get()); mb && mb->alive() && mb->awake()) receivers.emplace_back(mb);
  for (const auto& hit : hits) {
    if (!told.insert(hit.collider()).second) continue;
    for (auto& r : receivers)
      if (r) Player::Guard([&] { r->OnControllerColliderHit(hit); });
  }
  // The local value is returned because a callback may call Move again and overwrite
  // collisionFlags_.
  return flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
  const float dt = Time::deltaTime();
  // Fall speed builds up between calls while airborne: from 0, with gravity.y -10 and dt 0.1, it
  // is -1, then -2, giving steps of -0.1 and -0.2.
  simpleMoveFall_ = isGrounded() ? 0.0f : simpleMoveFall_ + PhysicsWorld::Get().gravity.y * dt;
  Move(Vector3(speed.x * dt, simpleMoveFall_ * dt, speed.z * dt));
  if (isGrounded()) simpleMoveFall_ = 0.0f;
  return isGrounded();
}

}  // namespace engine
