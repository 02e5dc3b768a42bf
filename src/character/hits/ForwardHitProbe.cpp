/*
 * Takes the cast's hits in the order the buffer holds them, without sorting by distance, and stops
 * at the first that passes, so at most one responder is told per run.
 */
#include "character/hits/ForwardHitProbe.h"

#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <span>

namespace orvane {

int32_t ForwardHitProbe::Run() {
    engine::Transform& owner = *Owner;
    const engine::Vector3 forward = owner.forward();
    const int count = engine::Physics::SphereCastNonAlloc(owner.position(), Radius, forward, std::span(hits_), Distance);
    int32_t event = NoneEvent;
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = hits_[static_cast<size_t>(i)];
        engine::Rigidbody* body = hit.rigidbody();
        if (!body) continue;
        const engine::Ref<engine::GameObject> object = body->gameObject();
        if (OwnTarget && object == OwnTarget) continue;
        const engine::Ref<IResponder> responder = object->GetComponent<IResponder>();
        if (!responder || !responder->Answers(AnswerKind)) continue;
        // A body looking the same way gives 1 and is skipped; one exactly sideways gives 0 and
        // still passes.
        if (engine::Vector3::Dot(body->transform()->forward(), forward) > 0.0f) continue;
        owner.set_position(hit.point());
        responder->Tell(TellKind);
        event = FoundEvent;
        break;
    }
    // Runs on a miss too, and after the owner has moved.
    if (Callback) Callback(event);
    return event;
}

}  // namespace orvane
