/*
 * Keeps a probe's settings with its current and previous contacts, and wraps the physics queries
 * that a concrete probe builds on. Awake derives the collision mask and the probe layer; Probe
 * then moves the object to that layer, hands the transform's pose to the virtual ProbeGround and
 * puts the old layer back. Casts filter by groundLayers_, while the overlap query filters by
 * collisionMask_ and writes to one static buffer. The step and ledge setters clamp against the
 * capsule, which is looked up on demand and cached.
 */
#include "motor/FootingProbeBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

#include <cmath>

namespace orvane {

namespace {

// Puts the object back on its own layer when a probe ends, however it ends.
class LayerSwap {
public:
    LayerSwap(engine::GameObject& object, int32_t layer) : object_(object), old_(object.layer()) {
        // A negative layer, or the one the object is already on, means no swap and nothing to
        // restore.
        swapped_ = layer >= 0 && layer != old_;
        if (swapped_) object_.set_layer(layer);
    }
    ~LayerSwap() {
        if (swapped_) object_.set_layer(old_);
    }
    // A copy would restore the layer a second time, possibly while another swap is still active.
    LayerSwap(const LayerSwap&) = delete;
    LayerSwap& operator=(const LayerSwap&) = delete;

private:
    engine::GameObject& object_;
    int32_t old_;
    bool swapped_ = false;
};

}  // namespace

// One buffer serves all probes, so the next overlap query overwrites the last result; use the
// entries before querying again.
std::array<engine::Ref<engine::Collider>, FootingProbeBase::kOverlapBufferSize>& FootingProbeBase::OverlapBuffer() {
    static std::array<engine::Ref<engine::Collider>, kOverlapBufferSize> buffer;
    return buffer;
}

void FootingProbeBase::Awake() {
    RebuildCollisionMask();
    // A project without the probe layer leaves the object on its own layer while probing.
    probeLayer_ = engine::LayerMask::NameToLayer(kProbeLayerName);
}

void FootingProbeBase::OnValidate() {
    SetMaxSlopeAngle(maxSlopeAngle_);
    SetMaxStepHeight(maxStepHeight_);
    SetLedgeRadius(ledgeRadius_);
    SetProbeDistance(probeDistance_);
}

void FootingProbeBase::RebuildCollisionMask() {
    const int layer = gameObjectPtr()->layer();
    int32_t mask = 0;
    // The mask is a snapshot: after a change of the object's layer or of the collision matrix it
    // must be rebuilt. The unsigned shift covers bit 31.
    for (int i = 0; i < 32; ++i)
        if (!engine::Physics::GetIgnoreLayerCollision(layer, i)) mask |= static_cast<int32_t>(1u << i);
    collisionMask_ = mask;
}

void FootingProbeBase::Probe(bool useSphere) {
    // The swap lasts until Probe returns. A direct call to ProbeGround does not get it and casts
    // with the object on its current layer.
    LayerSwap swap(*gameObjectPtr(), probeLayer_);
    const engine::Transform* t = transformPtr();
    ProbeGround(t->position(), t->rotation(), current_, useSphere, probeDistance_);
}

void FootingProbeBase::ResetContact(const engine::Vector3& up) {
    // The copy must come before the reset, or the last contact would be lost. Probe itself does
    // not save or clear current_.
    previous_.CopyFrom(current_);
    current_.Reset();
    current_.SetPoint(transformPtr()->position());
    current_.SetNormal(up);
    current_.SetSurfaceNormal(up);
}

// With own, A, B and a count of 3, B moves to the front and the result is B, A with a count of 2.
// Order is not kept, and entries past the new count are stale.
int32_t FootingProbeBase::RemoveOwnCollider(std::span<engine::Ref<engine::Collider>> buffer, int32_t count,
                                            const engine::Collider* own) {
    int32_t i = 0;
    while (i < count) {
        const engine::Ref<engine::Collider>& entry = buffer[static_cast<size_t>(i)];
        if (entry && entry.get() != own) {
            ++i;
            continue;
        }
        --count;
        // The entry moved into this place is looked at in its turn.
        if (i < count) buffer[static_cast<size_t>(i)] = buffer[static_cast<size_t>(count)];
    }
    return count;
}

std::span<engine::Ref<engine::Collider>> FootingProbeBase::OverlapCapsuleAt(const engine::Vector3& position,
                                                                            const engine::Quaternion& rotation,
                                                                            int32_t& count) {
    const auto capsule = Capsule();
    const float radius = capsule->radius();
    const engine::Vector3 offset = engine::Vector3::up() * (capsule->height() * 0.5f - radius);
    const engine::Vector3 point1 = position + rotation * (capsule->center() - offset);
    const engine::Vector3 point2 = position + rotation * (capsule->center() + offset);
    auto& buffer = OverlapBuffer();
    count = engine::Physics::OverlapCapsuleNonAlloc(point1, point2, radius, buffer, collisionMask_,
                                                    triggerInteraction_);
    // The probe's own capsule can take one of the buffer's places before it is removed here,
    // leaving fewer for other colliders.
    count = RemoveOwnCollider(buffer, count, capsule.get());
    return buffer;
}

bool FootingProbeBase::RayCast(const engine::Vector3& origin, const engine::Vector3& direction,
                               engine::RaycastHit& hit, float distance, float backstep) const {
    // The length grows by the backstep so that the far end stays put: distance 0.5 with backstep
    // 0.05 casts 0.55, and a raw hit at 0.03 is reported as -0.02.
    if (!engine::Physics::Raycast(origin - direction * backstep, direction, hit, distance + backstep, groundLayers_,
                                  triggerInteraction_))
        return false;
    hit.set_distance(hit.distance() - backstep);
    return true;
}

bool FootingProbeBase::SphereCast(const engine::Vector3& origin, float radius, const engine::Vector3& direction,
                                  engine::RaycastHit& hit, float distance, float backstep) const {
    if (!engine::Physics::SphereCast(origin - direction * backstep, radius, direction, hit, distance + backstep,
                                     groundLayers_, triggerInteraction_))
        return false;
    hit.set_distance(hit.distance() - backstep);
    return true;
}

bool FootingProbeBase::CapsuleCast(const engine::Vector3& point1, const engine::Vector3& point2, float radius,
                                   const engine::Vector3& direction, engine::RaycastHit& hit, float distance,
                                   float backstep) const {
    // Both sphere centres shift by the same vector, so the capsule keeps its shape and tilt.
    const engine::Vector3 back = direction * backstep;
    if (!engine::Physics::CapsuleCast(point1 - back, point2 - back, radius, direction, hit, distance + backstep,
                                      groundLayers_, triggerInteraction_))
        return false;
    hit.set_distance(hit.distance() - backstep);
    return true;
}

bool FootingProbeBase::CastCapsuleShape(const engine::Vector3& position, const engine::Quaternion& rotation,
                                        const engine::Vector3& direction, engine::RaycastHit& hit, float distance,
                                        float backstep) {
    const auto capsule = Capsule();
    const float radius = capsule->radius();
    const engine::Vector3 center = position + rotation * capsule->center();
    const engine::Vector3 offset = engine::Vector3::up() * HalfSpan(capsule->height(), radius);
    return CapsuleCast(center - offset, center + offset, radius, direction, hit, distance, backstep);
}

engine::Ref<engine::CapsuleCollider> FootingProbeBase::Capsule() {
    if (!capsule_) capsule_ = GetComponent<engine::CapsuleCollider>();
    return capsule_;
}

float FootingProbeBase::HalfSpan(float height, float radius) {
    // Height 2 and radius 0.5 give 0.5; height 0.8 and radius 0.5 would give -0.1 and become 0,
    // which reduces the capsule to a sphere.
    const float offset = height * 0.5f - radius;
    return offset > 0.0f ? offset : 0.0f;  // NaN counts as 0
}

engine::Vector3 FootingProbeBase::LowerSphereCenter() {
    const auto capsule = Capsule();
    return capsule->center() - engine::Vector3::up() * HalfSpan(capsule->height(), capsule->radius());
}

void FootingProbeBase::SetMaxSlopeAngle(float value) {
    // NaN fails the first comparison and is stored as 0; 95 is stored as 89.
    maxSlopeAngle_ = value > 0.0f ? (value < 89.0f ? value : 89.0f) : 0.0f;
}

void FootingProbeBase::SetMaxStepHeight(float value) {
    float height = value >= 0.1f ? value : 0.1f;
    // The radius cap comes after the 0.1 minimum and wins over it: a capsule of radius 0.05 stores
    // 0.05. Without a capsule there is no upper limit.
    if (const auto capsule = Capsule(); capsule && height > capsule->radius()) height = capsule->radius();
    maxStepHeight_ = height;
}

void FootingProbeBase::SetLedgeRadius(float value) {
    float radius = value > 0.0f ? value : 0.0f;
    // The cap uses the radius at the time of the call; a capsule resized later needs the setter
    // run again.
    if (const auto capsule = Capsule(); capsule && radius > capsule->radius()) radius = capsule->radius();
    ledgeRadius_ = radius;
}

float FootingProbeBase::SetProbeDistance(float value) {
    // Written so that NaN also falls to the 0.01 minimum.
    probeDistance_ = value >= 0.01f ? value : 0.01f;
    return probeDistance_;
}

float FootingProbeBase::GroundAngle() const {
    if (!current_.HasGround()) return 0.0f;
    // The angle uses the transform's up at the time of the call, so turning the object changes it
    // without a new probe.
    return engine::Vector3::Angle(current_.SurfaceNormal(), transformPtr()->up());
}

// Without ground the angle is 0, so this is false in the air.
bool FootingProbeBase::IsOnSlope() const { return !engine::Mathf::Approximately(GroundAngle(), 0.0f); }

}  // namespace orvane
