/*
 * Works in two passes that share found_. The first casts a sphere ahead of the object and filters
 * the hits into the list; the second walks the list and either sends a command or delivers the
 * attack. The list is rebuilt on each call and stays readable through Found afterwards.
 */
#include "character/presentation/SphereHitProbe.h"

#include "foundation/hits/IHitTarget.h"
#include "foundation/character/CharacterBase.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace orvane {

void SphereHitProbe::Probe(bool sendCommand) {
    engine::Transform& self = *transform();
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::SphereCastAll(self.position(), Radius, self.forward(), Distance);
    found_.clear();
    for (const engine::RaycastHit& hit : hits) {
        engine::Collider* collider = hit.collider();
        if (!collider) continue;
        const engine::Ref<engine::GameObject> parent = self.parent()->gameObject();
        const engine::Ref<engine::GameObject> object = collider->gameObject();
        if (parent->CompareTag(object->tag())) continue;
        if (!collider->GetComponentInChildren<IHitTarget>()) continue;
        if (object == parent) continue;
        // An object with several colliders can turn up in several hits; keeping only the first
        // means it is handled once per probe.
        if (std::find(found_.begin(), found_.end(), object) != found_.end()) continue;
        found_.push_back(object);
    }
    if (found_.empty()) return;
    for (const engine::Ref<engine::GameObject>& object : found_) {
        // Handling an earlier object in this loop may have destroyed this one.
        if (!object) continue;
        if (sendCommand) {
            if (const auto character = object->GetComponent<CharacterBase>()) character->ReceiveCommand(ProbeCommand);
            continue;
        }
        const auto target = object->GetComponent<IHitTarget>();
        if (!target) continue;
        // Checked only at delivery, so a probe that finds nothing or just sends commands works
        // without an attack.
        if (!Attack) throw engine::NullReferenceException("SphereHitProbe: no attack to deliver");
        target->OnHit(Attack, Attack->Attacker->gameObject());
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SphereHitProbe, SphereHitProbe)
