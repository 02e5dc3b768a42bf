/*
 * Moves a Rigidbody as a character by writing its velocity. Step and StepWithRootMotion refresh
 * the ground contact, compute a velocity relative to the ground and, if the body moved, apply the
 * corrections. UpdateGrounding has to run before a move, since it sets the movement normal, the
 * ground velocity and the carrier flag that the moves read. The ground velocity is taken off
 * before the calculation and added back when the result is written. Awake has to have found the
 * probe and the body before that. A coroutine runs alongside while carriers are followed or
 * overlaps are resolved.
 */
#include "motor/RigidMoverBody.h"

#include "motor/CarrierDriver.h"
#include "motor/PlaneMath.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace orvane {

using engine::Quaternion;
using engine::Vector3;

namespace {

// Squared lengths below this are too small to give a direction.
constexpr float kTooSmallSqr = 9.9999994e-11f;
// A body that moved no more than this since its last probe keeps its contact.
constexpr float kMoveThreshold = 0.001f;
// The probe distance written while the body is not grounded (the probe keeps at least 0.01).
constexpr float kUngroundedProbeDistance = 0.0f;

// Compares squared lengths to avoid the root; the threshold matches a length of about 0.00001.
bool TooSmall(const Vector3& v) { return v.sqrMagnitude() < kTooSmallSqr; }

// 1 - dt × friction as a factor between 0 and 1.
float BrakingFactor(float dt, float brakingFriction) {
    // With dt 0.02 and friction 8 the factor is 0.84. With friction 60 the raw value is -0.2 and
    // the clamp gives 0, so strong braking stops the body instead of reversing it.
    const float k = 1.0f - dt * brakingFriction;
    // Tested before the clamp, because std::clamp passes a NaN through; the result then means no
    // braking.
    if (std::isnan(k)) return 1.0f;
    return std::clamp(k, 0.0f, 1.0f);
}

// min(length, limit), where a NaN limit does not limit.
float LimitedLength(float length, float limit) { return !std::isnan(limit) && limit <= length ? limit : length; }

}  // namespace

std::array<engine::Ref<engine::Collider>, RigidMoverBody::kOverlapBufferSize>& RigidMoverBody::OverlapBuffer() {
    // One buffer serves all instances, so results hold until the next query that fills it.
    static std::array<engine::Ref<engine::Collider>, kOverlapBufferSize> buffer;
    return buffer;
}

float RigidMoverBody::ScaledDelta() const { return engine::Time::deltaTime() * timeScale_; }

// --- Lifecycle ------------------------------------------------------------------------------------

void RigidMoverBody::Awake() {
    // A missing probe or body ends the setup here with an error; the other methods rely on both
    // references.
    groundProbe_ = GetComponent<FootingProbeBase>();
    if (!groundProbe_) {
        engine::Debug::LogError(std::string(kNoProbeMessage) + gameObjectPtr()->name(), this);
        return;
    }
    // Taken before the first step, because grounding and ForceUngrounded overwrite the probe's
    // distance; UpdateGrounding restores this value on the ground.
    groundSnapDistance_ = groundProbe_->ProbeDistance();
    body_ = GetComponent<engine::Rigidbody>();
    if (!body_) {
        engine::Debug::LogError(std::string(kNoBodyMessage) + gameObjectPtr()->name(), this);
        return;
    }
    // The moves add gravity themselves, so the engine's own would count twice. A kinematic body
    // would not follow the velocities written here, and free rotation would let contacts tip the
    // character over.
    body_->set_useGravity(false);
    body_->set_isKinematic(false);
    body_->set_freezeRotation(true);
    const auto collider = GetComponent<engine::Collider>();
    if (collider && !collider->sharedMaterial()) {
        auto material = engine::Object::New<engine::PhysicMaterial>(kMaterialName);
        material->set_dynamicFriction(0.0f);
        material->set_staticFriction(0.0f);
        material->set_bounciness(0.0f);
        // Multiplying by a friction of 0 gives 0 whatever the other surface has, so contacts do
        // not eat the written velocity.
        material->set_frictionCombine(engine::PhysicMaterialCombine::Multiply);
        material->set_bounceCombine(engine::PhysicMaterialCombine::Average);
        collider->set_sharedMaterial(material);
        // Remembered so that OnDestroy frees the material made here and leaves one assigned from
        // outside alone.
        ownMaterial_ = material;
        engine::Debug::LogWarning(std::string(kMaterialMessage) + gameObjectPtr()->name(), this);
    }
}

void RigidMoverBody::OnEnable() { UpdateCarrierDriver(); }

void RigidMoverBody::OnDisable() {
    if (!carrierDriver_) return;
    StopCoroutine(carrierDriver_);
    // The empty handle tells UpdateCarrierDriver that nothing runs, so the next enable starts a
    // new loop.
    carrierDriver_.reset();
}

void RigidMoverBody::OnDestroy() {
    if (ownMaterial_) engine::Object::Destroy(ownMaterial_.get());
}

void RigidMoverBody::OnValidate() {
    // Passes the fields through their setters, so that edited values get the same limits as values
    // set from code: a slope limit of 120 becomes 89.
    SetMaxLateralSpeed(maxLateralSpeed_);
    SetMaxRiseSpeed(maxRiseSpeed_);
    SetMaxFallSpeed(maxFallSpeed_);
    SetSlopeLimit(slopeLimit_);
    SetSlideGravityMultiplier(slideGravityMultiplier_);
    SetStickToGroundForce(stickToGroundForce_);
    UpdateCarrierDriver();
}

// Brings the coroutine in line with the settings and may be called repeatedly: a running loop is
// kept, a missing or finished one is started if wanted, and an unwanted one is stopped.
void RigidMoverBody::UpdateCarrierDriver() {
    const bool wanted = enabled() && gameObjectPtr()->activeInHierarchy() && (followCarriers_ || resolveOverlaps_);
    const bool running = carrierDriver_ && !carrierDriver_->finished();
    if (wanted) {
        if (!running)
            carrierDriver_ =
                StartCoroutine(CarrierDriver::Run(std::make_shared<CarrierDriver>(engine::Ref<RigidMoverBody>(this))));
        return;
    }
    if (!carrierDriver_) return;
    StopCoroutine(carrierDriver_);
    carrierDriver_.reset();
}

// --- Operations of the game -------------------------------------------------------------------------

void RigidMoverBody::SetVerticalVelocity(const Vector3& value) {
    // Replaces the part along up and keeps the rest: (3, -5, 0) with the value (0, 8, 0) becomes
    // (3, 8, 0). A lateral part in value is added to the lateral motion.
    const Vector3 up = transformPtr()->up();
    // While frozen, the change goes into the stored velocity that a release can give back.
    if (IsFrozen()) {
        storedVelocity_ = storedVelocity_ - Vector3::Project(storedVelocity_, up) + value;
        return;
    }
    const Vector3 v = body_->velocity();
    body_->set_velocity(v - Vector3::Project(v, up) + value);
}

void RigidMoverBody::ForceUngrounded(float seconds) {
    // The timer runs in scaled time: 0.1 s with steps of 0.02 s lasts about five updates. The flag
    // makes sure of one ungrounded update even for 0 seconds.
    ungroundTimer_ = seconds;
    forcedUnground_ = true;
    groundProbe_->SetProbeDistance(0.01f);
}

void RigidMoverBody::EnableGroundSnapping() {
    // Without a last position the next update counts the body as moved and probes, even if it
    // stood still while snapping was off.
    lastProbePosition_.reset();
    groundSnapping_ = true;
}

void RigidMoverBody::DisableGroundSnapping() { groundSnapping_ = false; }

void RigidMoverBody::SetFrozen(bool frozen, bool restoreMomentum) {
    engine::Rigidbody& body = *body_;
    if (frozen) {
        // A freeze while frozen keeps the velocities of the first one: the held body's own are zero.
        if (!IsFrozen()) {
            // Has to be read before the switch to kinematic, which ends the body's own motion.
            storedVelocity_ = body.velocity();
            storedAngularVelocity_ = body.angularVelocity();
        }
        SetIsFrozen(true);
        body.set_isKinematic(true);
        return;
    }
    const bool wasFrozen = IsFrozen();
    SetIsFrozen(false);
    // Forces do not act on a kinematic body, so this comes before AddForce and AddTorque.
    body.set_isKinematic(false);
    // Only a release of a freeze gives momentum back: a second release would add it twice.
    if (wasFrozen) {
        // VelocityChange ignores mass, so the stored velocities come back unscaled.
        body.AddForce(restoreMomentum ? storedVelocity_ : Vector3::zero(), engine::ForceMode::VelocityChange);
        body.AddTorque(restoreMomentum ? storedAngularVelocity_ : Vector3::zero(), engine::ForceMode::VelocityChange);
    }
    body.WakeUp();
}

void RigidMoverBody::StopMotion() {
    if (IsFrozen()) {
        // The body is already held; clearing the stored velocity keeps a later release from
        // setting it moving again.
        storedVelocity_ = Vector3::zero();
        return;
    }
    body_->set_velocity(Vector3::zero());
}

// --- Operations of the drivers ------------------------------------------------------------------

void RigidMoverBody::Launch(float speed) {
    // Sets the speed along up instead of adding to it: a launch with 6 while falling at 10 rises
    // at 6, not at -4.
    const Vector3 up = transformPtr()->up();
    const Vector3 v = body_->velocity();
    body_->set_velocity(v - Vector3::Project(v, up) + up * speed);
}

void RigidMoverBody::RotateTowards(const Vector3& direction, float degreesPerSecond, bool planar) {
    const Vector3 up = transformPtr()->up();
    const Vector3 facing = planar ? Vector3::ProjectOnPlane(direction, up) : direction;
    // A direction along up leaves almost nothing after the planar projection and so no facing to
    // turn to; the rotation then stays.
    if (facing.sqrMagnitude() < 0.0001f) return;
    const Quaternion target = Quaternion::LookRotation(facing, up);
    engine::Rigidbody& body = *body_;
    // The last argument is a fraction of the remaining angle: 360 × 0.01745 × 0.02 is about 0.126,
    // so this step makes an eighth of the remaining turn and the turn slows down towards the
    // target.
    body.MoveRotation(Quaternion::Slerp(body.rotation(), target, degreesPerSecond * engine::Mathf::Deg2Rad *
                                                                     ScaledDelta()));
}

Quaternion RigidMoverBody::Rotation() { return body_->rotation(); }

void RigidMoverBody::SetRotation(const Quaternion& value) { body_->MoveRotation(value); }

Vector3 RigidMoverBody::RelativeVelocity() { return body_->velocity() - groundVelocity_; }

void RigidMoverBody::SetRelativeVelocity(const Vector3& value) { body_->set_velocity(groundVelocity_ + value); }

// Negative when moving backwards, and 0 for a character that stands still on a moving carrier.
float RigidMoverBody::SpeedAlongForward() { return Vector3::Dot(transformPtr()->forward(), RelativeVelocity()); }

// --- Grounding ----------------------------------------------------------------------------------

void RigidMoverBody::ResetGroundContact(const Vector3& up) {
    // Clears what the last contact left behind, so that a probe that finds nothing cannot leave an
    // old carrier velocity in force. With up as the normal, the moves treat the surface as level.
    groundProbe_->ResetContact(up);
    isOnCarrier_ = false;
    isSliding_ = false;
    groundVelocity_ = Vector3::zero();
    groundAngularVelocity_ = Vector3::zero();
    movementNormal_ = up;
}

// Keeps, renews or drops the contact, then derives the carrier and surface data from it. The
// callers apply their corrections when moved comes back true.
void RigidMoverBody::UpdateGrounding(const Vector3& up, bool& moved) {
    FootingProbeBase& probe = *groundProbe_;
    const bool had = probe.Previous().HasGround();
    const Vector3 position = body_->position();
    moved = true;
    // On known ground a shift of 0.0005 keeps the contact and one of 0.002 asks for a new probe.
    // Without earlier ground a body at rest counts as moved too, since ground may have come to it.
    if (lastProbePosition_) moved = !had || Vector3::Distance(*lastProbePosition_, position) > kMoveThreshold;

    if (!groundSnapping_) {
        ResetGroundContact(up);
    } else if (forcedUnground_ || ungroundTimer_ > 0.0f) {
        ResetGroundContact(up);
        // Forces a new probe in the first update after the ungrounding ends.
        lastProbePosition_.reset();
        forcedUnground_ = false;
        ungroundTimer_ -= ScaledDelta();
    } else {
        if (!had || moved) {
            ResetGroundContact(up);
            probe.Probe(!had);
            // On the ground the full snap distance lets the probe follow the surface downwards; in
            // the air the short reach keeps it from catching ground further below.
            probe.SetProbeDistance(probe.IsGrounded() ? groundSnapDistance_ : kUngroundedProbeDistance);
        } else {
            // Nothing has changed, so the current contact also becomes the previous one for the
            // next update.
            probe.Previous().CopyFrom(probe.Current());
        }
        lastProbePosition_ = position;
    }

    const GroundHit& current = probe.Current();
    if (!current.HasGround()) return;
    if (const auto& carrier = current.HitRigidbody()) {
        // A kinematic body counts as a carrier. Its velocity is taken at the contact point, so a
        // turning platform moves a character near its rim faster than one at its centre. A dynamic
        // body is treated as level ground and passes on no velocity.
        if (carrier->isKinematic()) {
            isOnCarrier_ = true;
            groundVelocity_ = carrier->GetPointVelocity(current.Point());
            groundAngularVelocity_ = Vector3::Project(carrier->angularVelocity(), up);
        } else {
            movementNormal_ = up;
        }
    } else if (!current.IsWalkable()) {
        // The double cross product removes the part along up: (0.87, 0.5, 0) becomes (1, 0, 0). To
        // the moves the slope is then an upright wall.
        movementNormal_ = Vector3::Normalize(Vector3::Cross(Vector3::Cross(up, current.Normal()), up));
    } else if (!current.IsSupported()) {
        // The real normal lets a grounded move follow the slope instead of heading straight across
        // it.
        movementNormal_ = current.Normal();
    } else {
        movementNormal_ = up;
    }
}

// --- Moves --------------------------------------------------------------------------------------

std::optional<Vector3> RigidMoverBody::SlideVelocity(const Vector3& relative) {
    // An empty result tells the caller to go on with the normal move. The negated comparison also
    // keeps a NaN angle from sliding.
    if (!slideOnSteepSlopes_ || !(groundProbe_->GroundAngle() >= slopeLimit_)) return std::nullopt;
    isSliding_ = true;
    // Gravity enters here because the grounded moves add none; without it the slide would not gain
    // speed.
    return relative + gravity_ * ScaledDelta() * slideGravityMultiplier_;
}

Vector3 RigidMoverBody::AlongWall(const Vector3& desired, const Vector3& relative, const Vector3& up,
                                  float maxLength) const {
    // The cap comes from the input before projection, so the kept motion below cannot make the
    // character faster than was asked for.
    const float limit = LimitedLength(desired.magnitude(), maxLength);
    // Lateral motion to or from the wall is kept, because projecting the input alone would cancel
    // it in one step.
    const Vector3 kept = Vector3::Project(Vector3::ProjectOnPlane(relative, up), movementNormal_);
    return Vector3::ClampMagnitude(Vector3::ProjectOnPlane(desired, movementNormal_) + kept, limit);
}

void RigidMoverBody::Move(Vector3 desired, const Vector3& up, float maxSpeed, float acceleration, float deceleration,
                          float friction, float brakingFriction, bool flatten, bool grounded) {
    if (grounded)
        MoveGrounded(desired, up, maxSpeed, acceleration, deceleration, friction, brakingFriction);
    else
        MoveAirborne(desired, up, maxSpeed, acceleration, deceleration, friction, brakingFriction, flatten);
    // Comes after the move, because the damping reads back the velocity just written.
    if (groundProbe_->Current().IsStep()) DampSteepApproach(up);
}

void RigidMoverBody::MoveGrounded(const Vector3& desired, const Vector3& up, float maxSpeed, float acceleration,
                                  float deceleration, float friction, float brakingFriction) {
    engine::Rigidbody& body = *body_;
    const float dt = ScaledDelta();
    const Vector3 relative = body.velocity() - groundVelocity_;
    // Ground that is too steep overrides the input: acceleration, friction and the speed limit
    // below are skipped.
    if (const auto slide = SlideVelocity(relative)) {
        body.set_velocity(groundVelocity_ + *slide);
        return;
    }
    // In the first grounded step after a fall the part along up is dropped: (4, -9, 0) goes on
    // with a speed of 4 instead of turning about 9.8 into speed along the ground.
    const Vector3 lateral =
        groundProbe_->Previous().IsGrounded() ? relative : Vector3::ProjectOnPlane(relative, up);
    const float desiredSpeed = desired.magnitude();
    // A gentle input lowers the limit: 2 asked for with a maximum of 6 gives 2. Without input the
    // limit stays maxSpeed, and a NaN maximum leaves the input's own speed as the limit.
    const float limit = desiredSpeed > 0.0f && (std::isnan(maxSpeed) || desiredSpeed < maxSpeed) ? desiredSpeed
                                                                                                 : maxSpeed;
    const Vector3 direction = PlaneMath::TangentAlongSurface(desired, movementNormal_, up);
    const Vector3 step = direction * dt * acceleration;
    const float speed = lateral.magnitude();
    const Vector3 along = PlaneMath::TangentAlongSurface(lateral, movementNormal_, up);
    Vector3 result;
    // Brakes without input or above the limit. The 1.01 on squared speeds allows about 0.5 % more
    // speed, so that rounding does not push a body held at its limit into braking.
    if (TooSmall(step) || lateral.sqrMagnitude() > limit * limit * 1.01f) {
        result = Vector3::MoveTowards(along * speed * BrakingFactor(dt, brakingFriction), desired, dt * deceleration);
    } else {
        const Vector3 current = along * speed;
        // Friction turns the motion without braking it by itself: with dt 0.02 and friction 8, 16
        // % of the difference to an equally fast motion along the input is taken off. The cap at 1
        // prevents overshooting.
        const float f = std::min(dt * friction, 1.0f);
        result = Vector3::ClampMagnitude(current - (current - direction * current.magnitude()) * f + step, limit);
    }
    body.set_velocity(result + groundVelocity_);
}

void RigidMoverBody::MoveAirborne(Vector3 desired, const Vector3& up, float maxSpeed, float acceleration,
                                  float deceleration, float friction, float brakingFriction, bool flatten) {
    engine::Rigidbody& body = *body_;
    const float dt = ScaledDelta();
    const Vector3 relative = body.velocity() - groundVelocity_;
    Vector3 lateral = relative;
    if (flatten) {
        // The part along up is left out of limits and braking, and returns from relative when the
        // velocity is put together.
        lateral = Vector3::ProjectOnPlane(relative, up);
        desired = Vector3::ProjectOnPlane(desired, up);
    }
    const bool touching = groundProbe_->Current().HasGround();
    // Touching without being grounded happens on a slope too steep to walk on. Input into it is
    // led along it, while input away from it stays unchanged.
    if (touching && Vector3::Dot(movementNormal_, desired) <= 0.0f)
        desired = AlongWall(desired, relative, up, maxSpeed);
    const float desiredSpeed = desired.magnitude();
    if (desiredSpeed > 0.0f && (std::isnan(maxSpeed) || desiredSpeed < maxSpeed)) maxSpeed = desiredSpeed;
    const Vector3 direction = desiredSpeed > 0.0f ? desired / desiredSpeed : Vector3::zero();
    const Vector3 step = direction * dt * acceleration;
    Vector3 result = lateral;
    if (TooSmall(step) || lateral.sqrMagnitude() > maxSpeed * maxSpeed * 1.01f) {
        // On such a contact flattened motion is not braked, since that would work against sliding
        // off the surface.
        if (!(flatten && touching))
            result = Vector3::MoveTowards(lateral * BrakingFactor(dt, brakingFriction), desired, dt * deceleration);
    } else {
        const float f = std::min(dt * friction, 1.0f);
        result = Vector3::ClampMagnitude(lateral - (lateral - direction * lateral.magnitude()) * f + step, maxSpeed);
    }
    // Applies just the planar change, so that a jump or a fall keeps its speed along up.
    Vector3 velocity = flatten ? relative + Vector3::ProjectOnPlane(result - relative, up) : result;
    // Added after the clamp, so that maxSpeed does not cut the fall; ClampVerticalSpeed has its
    // own limits for that.
    if (useGravity_) velocity += gravity_ * dt;
    body.set_velocity(velocity + groundVelocity_);
}

void RigidMoverBody::MoveWithRootMotion(Vector3 motion, const Vector3& up, float maxSpeed, bool flatten,
                                        bool grounded) {
    engine::Rigidbody& body = *body_;
    if (flatten) motion = Vector3::ProjectOnPlane(motion, up);
    const Vector3 relative = body.velocity() - groundVelocity_;
    const float dt = ScaledDelta();
    Vector3 velocity;
    if (!grounded) {
        if (groundProbe_->Current().HasGround()) {
            // With almost no root motion the body keeps its velocity and the change below is zero;
            // otherwise an idle animation would stop it on the slope.
            if (motion.sqrMagnitude() < 0.000001f && flatten)
                motion = relative;
            else if (Vector3::Dot(movementNormal_, motion) <= 0.0f)
                motion = AlongWall(motion, relative, up, maxSpeed);
        }
        Vector3 change = motion - relative;
        // Keeps the body's rise or fall, which the flattened motion does not contain.
        if (flatten) change = Vector3::ProjectOnPlane(change, up);
        velocity = relative + change;
        if (useGravity_) velocity += gravity_ * dt;
    } else if (const auto slide = SlideVelocity(relative)) {
        velocity = *slide;
    } else {
        // The tangent has length 1 or 0, so the speed is multiplied back in: motion of length 3
        // with a limit of 2 goes along the surface at 2.
        velocity = PlaneMath::TangentAlongSurface(motion, movementNormal_, up) *
                   LimitedLength(motion.magnitude(), maxSpeed);
    }
    body.set_velocity(velocity + groundVelocity_);
    if (groundProbe_->Current().IsStep()) DampSteepApproach(up);
}

void RigidMoverBody::DampSteepApproach(const Vector3& up) {
    const Vector3 w = RelativeVelocity();
    // Motion away from the contact point is left alone, so the character can leave the step
    // undamped.
    if (Vector3::Dot(w, groundProbe_->Current().Point() - transformPtr()->position()) <= 0.0f) return;
    // Degrees between the motion and the level plane: 0 for level motion, 90 for straight up or
    // down.
    const float offAxis = std::fabs(90.0f - Vector3::Angle(up, w));
    if (offAxis < 75.0f) return;
    // Fades the motion out from 75 to 90 degrees: at 75 g is 1 and the velocity is kept, at 82.5 g
    // is 0.5 and the factor 1.5 × 0.5 = 0.75, at 90 it is 0. The curve starts flat, so the damping
    // sets in without a jolt.
    const float g = 1.0f - engine::Mathf::Clamp01((offAxis - 75.0f) / 15.0f);
    SetRelativeVelocity(w * (2.0f - g) * g);
}

// --- Post-move corrections ------------------------------------------------------------------------

void RigidMoverBody::ApplyGroundStick(const Vector3& up) {
    // Bends the velocity towards the ground to close a small gap. A gap under 0.001 and a
    // kinematic carrier are left alone.
    const GroundHit& current = groundProbe_->Current();
    const float distance = current.Distance();
    if (distance < 0.001f) return;
    if (const auto& carrier = current.HitRigidbody(); carrier && carrier->isKinematic()) return;
    float height = std::max(distance - 0.01f, 0.0f);
    // On supported ground the gap is measured along up to the contact point instead of taken from
    // the probe; 0.01 of clearance stays in both cases.
    if (current.IsSupported())
        height = std::max(Vector3::Dot(up, transformPtr()->position() - current.Point()) - 0.01f, 0.0f);
    // Speed that closes the given share of the gap in one frame: 0.05 × 0.5 / 0.02 is 1.25
    // downwards at a time scale of 1.
    const float pull = (-height * stickToGroundForce_ / engine::Time::deltaTime()) * timeScale_;
    const Vector3 v = RelativeVelocity();
    // Restoring the old length changes the direction but not the speed, so a body at rest stays at
    // rest.
    body_->set_velocity(groundVelocity_ + Vector3::Normalize(v + up * pull) * v.magnitude());
}

void RigidMoverBody::ClampLateralSpeed(const Vector3& up) {
    const Vector3 lateral = Vector3::ProjectOnPlane(RelativeVelocity(), up);
    if (lateral.sqrMagnitude() <= maxLateralSpeed_ * maxLateralSpeed_) return;
    // Swaps the lateral part for one of the allowed length and keeps the part along up: a lateral
    // speed of 8 with a limit of 6 loses 2.
    body_->set_velocity(body_->velocity() + Vector3::Normalize(lateral) * maxLateralSpeed_ - lateral);
}

void RigidMoverBody::ClampVerticalSpeed(const Vector3& up, bool grounded) {
    // On the ground, speed along up comes from following the surface, and cutting it would push
    // the motion off the slope.
    if (grounded) return;
    const float speed = Vector3::Dot(up, RelativeVelocity());
    Vector3 v = body_->velocity();
    // The fall limit is a positive number: falling at 30 with a limit of 20 adds 10 upwards.
    if (speed < -maxFallSpeed_) v += up * (-maxFallSpeed_ - speed);
    if (speed > maxRiseSpeed_) v += up * (maxRiseSpeed_ - speed);
    body_->set_velocity(v);
}

void RigidMoverBody::SweepAirborne(const Vector3& up, bool hasGround) {
    if (hasGround) return;
    // Without ground the ground velocity has been reset to zero, so this equals the world velocity
    // and can be written back without adding anything.
    const Vector3 v = RelativeVelocity();
    const float speed = v.magnitude();
    const Vector3 direction = speed > 0.0f ? v / speed : Vector3::zero();
    const float frame = engine::Time::deltaTime();
    const float distance = frame * speed * timeScale_;
    engine::RaycastHit hit;
    // At speed 10, a frame of 0.02 s and a time scale of 1 the path is 0.2 long. A hit at 0.05 is
    // handled below; one at 0.2 or beyond is not reached in this step.
    if (!groundProbe_->TestLanding(direction, up, hit, distance, 0.05f) || !(distance - hit.distance() > 0.0f)) return;
    // Arrive on the surface in this step and go on along it with the rest of the motion.
    const Vector3 toHit = direction * (hit.distance() / frame) * timeScale_;
    // In that example the way to the hit takes 2.5 of the speed; the other 7.5 loses its part
    // along up and is led along the surface.
    const Vector3 rest = Vector3::ProjectOnPlane(v - toHit, up);
    const Vector3 slide = PlaneMath::TangentAlongSurface(rest, hit.normal(), up) * rest.magnitude();
    body_->set_velocity(slide + toHit);
    // Gives the next probe the reach to find the surface the body is about to land on.
    groundProbe_->SetProbeDistance(groundSnapDistance_);
}

// The order matters: sticking changes the direction before the limits measure the speed, and the
// sweep comes last because it needs the final velocity.
void RigidMoverBody::Corrections(const Vector3& up, bool grounded, bool stick) {
    const bool hasGround = groundProbe_->Current().HasGround();
    if (stickToGround_ && stick) ApplyGroundStick(up);
    ClampLateralSpeed(up);
    ClampVerticalSpeed(up, grounded);
    SweepAirborne(up, hasGround);
}

void RigidMoverBody::Step(const Vector3& desired, const Vector3& up, float maxSpeed, float acceleration,
                          float deceleration, float friction, float brakingFriction, bool& grounded, bool flatten) {
    bool moved = false;
    UpdateGrounding(up, moved);
    // Read after the probe and before the move, so the move and the caller both get this step's
    // state.
    grounded = groundProbe_->IsGrounded();
    Move(desired, up, maxSpeed, acceleration, deceleration, friction, brakingFriction, flatten, grounded);
    if (moved) Corrections(up, grounded, grounded);
}

void RigidMoverBody::StepWithRootMotion(const Vector3& motion, const Vector3& up, float maxSpeed, bool& grounded,
                                        bool flatten) {
    bool moved = false;
    UpdateGrounding(up, moved);
    grounded = groundProbe_->IsGrounded();
    MoveWithRootMotion(motion, up, maxSpeed, flatten, grounded);
    // Root motion also sticks to a contact that is not grounded, where Step requires a grounded
    // one.
    if (moved) Corrections(up, grounded, groundProbe_->Current().HasGround());
}

// --- Capsule ------------------------------------------------------------------------------------

bool RigidMoverBody::CanFitHeight(float height) {
    const auto capsule = Capsule();
    // The tested capsule is slightly smaller than the real one, so that merely touching a floor or
    // wall does not count as blocked: radius 0.5 and height 1.8 become 0.49 and 1.79. The negated
    // comparisons also replace NaN with the minimum.
    float radius = capsule->radius() - 0.01f;
    if (!(radius >= 0.01f)) radius = 0.01f;
    float span = height - 0.01f;
    if (!(span >= 2.0f * radius + 0.01f)) span = 2.0f * radius + 0.01f;
    const float half = span * 0.5f;
    const float inset = std::max(half - 0.01f, 0.0f);
    const engine::Transform* t = transformPtr();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    const Vector3 up = rotation * Vector3::up();
    const Vector3 middle(0.0f, half, 0.0f);
    const Vector3 point1 = position + rotation * (up * radius + middle - up * inset);
    const Vector3 point2 = position + rotation * (up * half + middle - up * radius);
    int32_t count = 0;
    OverlapCapsule(point1, point2, radius, count, groundProbe_->CollisionMask(), groundProbe_->TriggerInteraction());
    return count == 0;
}

void RigidMoverBody::SetCapsuleHeight(float height) {
    const auto capsule = Capsule();
    const float minimum = capsule->radius() * 2.0f;
    const float h = height >= minimum ? height : minimum;
    // A centre at half the height keeps the capsule's bottom at the object's origin, so a crouch
    // lowers the head instead of lifting the feet.
    capsule->set_center(Vector3(0.0f, h * 0.5f, 0.0f));
    capsule->set_height(h);
}

void RigidMoverBody::SetCapsule(const Vector3& center, float radius, float height) {
    const auto capsule = Capsule();
    capsule->set_center(center);
    capsule->set_radius(radius);
    capsule->set_height(std::max(height, radius * 0.5f));
}

void RigidMoverBody::SetCapsuleSize(float radius, float height) {
    SetCapsule(Vector3(0.0f, height * 0.5f, 0.0f), radius, height);
}

std::span<engine::Ref<engine::Collider>> RigidMoverBody::OverlapCapsule(const Vector3& point1, const Vector3& point2,
                                                                        float radius, int32_t& count,
                                                                        engine::LayerMask mask,
                                                                        engine::QueryTriggerInteraction trigger) {
    // The returned span covers the whole shared buffer; count tells how many entries are valid
    // once the body's own capsule is removed. Hits beyond the buffer's size are not reported.
    auto& buffer = OverlapBuffer();
    count = engine::Physics::OverlapCapsuleNonAlloc(point1, point2, radius, buffer, mask, trigger);
    count = FootingProbeBase::RemoveOwnCollider(buffer, count, Capsule().get());
    return buffer;
}

std::span<engine::Ref<engine::Collider>> RigidMoverBody::OverlapAtPose(const Vector3& position,
                                                                       const Quaternion& rotation, int32_t& count,
                                                                       engine::LayerMask mask,
                                                                       engine::QueryTriggerInteraction trigger) {
    const auto capsule = Capsule();
    const Vector3 center = position + rotation * capsule->center();
    const Vector3 offset = Vector3::up() * (capsule->height() * 0.5f - capsule->radius());
    return OverlapCapsule(center - offset, center + offset, capsule->radius(), count, mask, trigger);
}

// --- Probing helpers ------------------------------------------------------------------------------

bool RigidMoverBody::ProbeAt(const Vector3& position, const Quaternion& rotation, GroundHit& contact, float distance) {
    // Clears the contact so that values from an earlier probe cannot pass for this one's result.
    contact.Reset();
    return groundProbe_->ProbeGround(position, rotation, contact, true, distance);
}

bool RigidMoverBody::ProbeHere(GroundHit& contact, float distance) {
    const engine::Transform* t = transformPtr();
    return ProbeAt(t->position(), t->rotation(), contact, distance);
}

void RigidMoverBody::AddForce(const Vector3& force, engine::ForceMode mode) { body_->AddForce(force, mode); }

void RigidMoverBody::ApplyDrag(float coefficient, bool planar) {
    Vector3 v = RelativeVelocity();
    if (planar) v = Vector3::ProjectOnPlane(v, transformPtr()->up());
    // Drag grows with the square of the speed: coefficient 0.1 gives a deceleration of 10 at speed
    // 10 and 2.5 at speed 5. Mass has no influence, and being carried causes no drag.
    body_->AddForce(v * (-coefficient * v.magnitude()), engine::ForceMode::Acceleration);
}

// Mirrors the test in SlideVelocity, so an angle equal to the limit is already too steep. With
// sliding switched off, any slope passes.
bool RigidMoverBody::IsWithinSlopeLimit() { return !slideOnSteepSlopes_ || slopeLimit_ > groundProbe_->GroundAngle(); }

// The same conditions under which UpdateGrounding probes, so that a pose correction does not pull
// a launched body back down.
bool RigidMoverBody::MaySnap() const { return groundSnapping_ && !forcedUnground_ && !(ungroundTimer_ > 0.0f); }

bool RigidMoverBody::ProbeCarrier(const Vector3& position, const Quaternion& rotation, GroundHit& contact) {
    return groundProbe_->ProbeGround(position, rotation, contact, true, groundProbe_->ProbeDistance());
}

void RigidMoverBody::SnapPoseToGround(Vector3& position, const Quaternion& rotation) {
    if (!MaySnap()) return;
    GroundHit contact;
    if (!ProbeCarrier(position, rotation, contact)) return;
    // Leaves the pose alone on supported ground and on rigidbodies; the shift below is for plain
    // walkable surfaces.
    if (!contact.IsGrounded() || contact.IsSupported() || contact.HitRigidbody()) return;
    position -= rotation * Vector3::up() * contact.Distance();
}

// --- The post-physics loop ------------------------------------------------------------------------

void RigidMoverBody::Depenetrate(Vector3& position, const Quaternion& rotation) {
    if (!resolveOverlaps_) return;
    int32_t count = 0;
    const auto buffer = groundProbe_->OverlapCapsuleAt(position, rotation, count);
    const auto capsule = Capsule();
    for (int32_t i = 0; i < count; ++i) {
        const engine::Collider* other = buffer[static_cast<size_t>(i)].get();
        // Colliders attached to a rigidbody are skipped, so the character is pushed out of fixed
        // geometry and not out of movable bodies.
        if (!other || other->attachedRigidbody()) continue;
        const engine::Transform* t = other->transformPtr();
        Vector3 direction;
        float distance = 0.0f;
        // Uses the position as already shifted for earlier colliders, so the pushes add up. A
        // collider that an earlier push has cleared adds nothing.
        if (engine::Physics::ComputePenetration(capsule.get(), position, rotation, other, t->position(),
                                                t->rotation(), direction, distance))
            position += direction * distance;
    }
}

void RigidMoverBody::RideCarrier(Vector3& position, Quaternion& rotation) {
    if (!groundProbe_->HasGround() || !isOnCarrier_ || !followCarriers_ || !MaySnap()) return;
    GroundHit contact;
    // Probes again at the given pose, because the contact found during the step may no longer be
    // below it.
    if (!ProbeCarrier(position, rotation, contact)) return;
    const auto& carrier = contact.HitRigidbody();
    if (!carrier || !carrier->isKinematic()) return;
    const Vector3 up = rotation * Vector3::up();
    const Vector3 foot = position - up * contact.Distance();
    const Vector3 carried = carrier->GetPointVelocity(foot);
    engine::Rigidbody& body = *body_;
    if (!body.isKinematic())
        body.set_velocity(carried + RelativeVelocity());
    else
        body.AddRelativeForce(carried, engine::ForceMode::VelocityChange);
    const float dt = ScaledDelta();
    // The body's velocity already contained groundVelocity_ during the step, so just the
    // difference is made up: a carrier going from 2 to 2.5 shifts the foot by 0.01 at dt 0.02.
    Vector3 placed = foot + Vector3::ProjectOnPlane(carried - groundVelocity_, up) * dt;
    // Puts the foot on the plane through the contact point and across up, removing any height left
    // over.
    if (contact.IsSupported()) placed -= Vector3::Project(placed - contact.Point(), Vector3::Normalize(up));
    position = placed;
    if (!rotateWithCarrier_) return;
    const Vector3 spin = carrier->angularVelocity();
    if (spin.sqrMagnitude() < kTooSmallSqr) return;
    // The factor turns radians into degrees for Euler: a spin of 1 rad/s about up gives about 1.15
    // degrees in 0.02 s.
    rotation = rotation * Quaternion::Euler(Vector3::Project(spin, up) * (dt * 57.29578f));
}

// --- Tuning setters -------------------------------------------------------------------------------

void RigidMoverBody::SetSlopeLimit(float value) { slopeLimit_ = value > 0.0f ? std::min(value, 89.0f) : 0.0f; }

void RigidMoverBody::SetStickToGroundForce(float value) {
    // The value is the share of the gap to close in a step, so more than 1 would aim past the
    // ground. Negative values and NaN become 0.
    stickToGroundForce_ = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

void RigidMoverBody::SetFollowCarriers(bool value) {
    // Stored first, because UpdateCarrierDriver reads it. The loop goes on if overlaps still need
    // resolving.
    followCarriers_ = value;
    UpdateCarrierDriver();
}

void RigidMoverBody::SetResolveOverlaps(bool value) {
    resolveOverlaps_ = value;
    UpdateCarrierDriver();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::RigidMoverBody, RigidMoverBody)
