/*
 * Moves a wheeled body by force along x, or lets a position constraint hold it to a carrier.
 * SetCarrier switches between the two by turning the constraint on or off, and Tick reads that
 * state every frame before it pushes. Start sets the first facing and begins the ticking.
 */
#include "character/ride/ConstraintCarrier.h"

#include "foundation/core/services/GlobalGameState.h"
#include "presentation/time/WorldPauseController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "rx/ObservableSources.h"

namespace orvane {

namespace {
// Without a pause controller the world counts as running.
bool WorldRunning() {
    const auto pause = GlobalGameState::WorldPause();
    return !pause || pause->IsRunning();
}
}  // namespace

void ConstraintCarrier::SetCarrier(const engine::Ref<engine::Transform>& carrier) {
    if (carrier) {
        constraint->AddSource(engine::ConstraintSource(carrier, 1.0f));
        currentCarrier = carrier;
        constraint->set_constraintActive(true);
        // Places the body at once, without waiting for the constraint to move it.
        rigidbody->set_position(carrier->position());
        return;
    }
    // Not riding: the body stays where it is.
    if (constraint->sourceCount() == 0) return;
    // Kept in a local because the position is still needed after the source has been removed.
    engine::Ref<engine::Transform> from = currentCarrier;
    if (from) {
        if (auto carrierBody = from->GetComponent<engine::Rigidbody>()) from = carrierBody->transform();
    }
    constraint->RemoveSource(0);
    constraint->set_constraintActive(false);
    // Written once the constraint is off, so the constraint no longer decides the position.
    if (from) body->set_position(from->position());
    currentCarrier = {};
}

void ConstraintCarrier::ResetRotations() {
    for (const auto& wheel : wheels)
        if (wheel) wheel->transform()->set_rotation(engine::Quaternion::identity());
}

void ConstraintCarrier::Tick() {
    // Clearing the push also skips the turning below, so facing and wheels keep their last
    // rotation during a pause.
    if (!WorldRunning()) velocityOverride = engine::Vector3::zero();
    engine::Rigidbody& rb = *rigidbody;
    if (velocityOverride.x != 0.0f) {
        const float yaw = velocityOverride.x > 0.0f ? FacingPositiveX : FacingNegativeX;
        rb.set_rotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        // The angle follows the current speed and does not accumulate: with maxSpeed 8, a speed of
        // 4 gives 45 degrees and -8 gives -90. maxSpeed must not be 0.
        const float angle = WheelAngleAtMaxSpeed * rb.velocity().x / maxSpeed;
        for (const auto& wheel : wheels)
            if (wheel) wheel->transform()->set_rotation(engine::Quaternion::Euler(angle, 0.0f, 0.0f));
    }
    // Only the force depends on the constraint; facing and wheels are updated while riding too.
    if (!constraint->constraintActive() && rb.velocity().x <= maxSpeed) rb.AddForce(velocityOverride);
}

void ConstraintCarrier::Start() {
    // Tick leaves the rotation alone while the x push is 0, so this facing lasts until the first
    // push.
    rigidbody->set_rotation(engine::Quaternion::Euler(0.0f, FacingPositiveX, 0.0f));
    rx::EveryUpdate()
        .Subscribe([self = engine::Ref<ConstraintCarrier>(this)](const int64_t&) {
            if (self) self->Tick();
        })
        .AddTo(this);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ConstraintCarrier, ConstraintCarrier)
