/*
 * Start records the transforms in the hierarchy, the pose and the body; ResetAfterDelay later
 * starts a coroutine that compares the hierarchy with that record and restores the pose.
 */
#include "motor/samples/utilities/TransformResetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

void TransformResetter::Start() {
    startSet_.clear();
    // The raw pointers serve only as identities to compare with; nothing is read through them.
    for (const engine::Ref<engine::Transform>& t : GetComponentsInChildren<engine::Transform>()) startSet_.push_back(t.get());
    startPosition_ = transformPtr()->position();
    startRotation_ = transformPtr()->rotation();
    body_ = GetComponent<engine::Rigidbody>();
}

void TransformResetter::ResetAfterDelay(float delay) { StartCoroutine(ResetRoutine(delay)); }

engine::Coroutine TransformResetter::ResetRoutine(float delay) {
    co_yield engine::WaitForSeconds(delay);
    // Late arrivals go to the scene root before the pose is restored, so they are not dragged back
    // with the object.
    for (const engine::Ref<engine::Transform>& t : GetComponentsInChildren<engine::Transform>())
        if (std::find(startSet_.begin(), startSet_.end(), t.get()) == startSet_.end()) t->SetParent(nullptr);
    transformPtr()->SetPositionAndRotation(startPosition_, startRotation_);
    // Leftover velocity would carry the body away from the restored pose.
    if (body_) {
        body_->set_velocity(engine::Vector3::zero());
        body_->set_angularVelocity(engine::Vector3::zero());
    }
    gameObjectPtr()->SendMessage(kResetMessage);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::TransformResetter, TransformResetter)
