/*
 * Runs once at start: finds the Cinemachine brain, appends its transform as a full-weight source
 * to the object's position constraint, and leaves all further following to that constraint.
 */
#include "foundation/character/CameraXFollowSetup.h"

#include "cine/CinemachineBrain.h"

#include "engine/animation/ConstraintSource.h"
#include "engine/animation/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void CameraXFollowSetup::Start() {
    const engine::Ref<cine::CinemachineBrain> brain = engine::Object::FindObjectOfType<cine::CinemachineBrain>();
    if (brain) {
        engine::Ref<engine::PositionConstraint> constraint = GetComponent<engine::PositionConstraint>();
        if (!constraint) constraint = gameObject()->AddComponent<engine::PositionConstraint>();
        engine::ConstraintSource source;
        source.set_sourceTransform(brain->transform());
        source.set_weight(1.0f);
        constraint->AddSource(source);
        constraint->set_translationAxis(engine::Axis::X);
        // Read before the activation below, so the rest position is where the object stood when
        // this set-up ran.
        constraint->set_translationAtRest(transform()->localPosition());
        constraint->set_constraintActive(true);
    }
    // Reached without a brain too, so a brain that appears later is not picked up.
    engine::Object::Destroy(this);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CameraXFollowSetup, CameraXFollowSetup)
