/*
 * Turns a reported press into at most one published target kind. Update casts a sphere from its
 * own position, drops hits whose tag is not a kind name, keeps the closest candidate and maps its
 * tag to the value sent through TargetFound. No result is kept between frames.
 */
#include "field/map/ProximityTargetSearch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cstddef>

namespace orvane {

namespace {

// The index of the tag among the kind names, or -1.
int KindIndexOf(const std::string& tag) {
    const auto it = std::find(TargetKindNames.begin(), TargetKindNames.end(), tag);
    return it == TargetKindNames.end() ? -1 : static_cast<int>(it - TargetKindNames.begin());
}

}  // namespace

void ProximityTargetSearch::Update() {
    if (!Trigger->Pressed.Value()) return;
    const engine::Vector3 origin = transform()->position();
    // At 0.01 the cast barely moves, so this is in effect a search within Radius of the origin.
    const auto hits = engine::Physics::SphereCastAll(origin, Radius, transform()->forward(), CastDistance);
    engine::GameObject* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const engine::RaycastHit& hit : hits) {
        engine::Collider* collider = hit.collider();
        if (!collider) continue;
        engine::GameObject* candidate = collider->gameObjectPtr();
        if (KindIndexOf(candidate->tag()) < 0) continue;
        const float distance = engine::Vector3::Distance(origin, candidate->transform()->position());
        if (!nearest || distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    if (!nearest) return;
    // The name index also selects the value, so both arrays must keep the same order: "Chest"
    // gives 1 and TargetKind::Chest. It cannot be -1 here, since the filter above passed this tag.
    TargetFound.OnNext(TargetKindValues[static_cast<std::size_t>(KindIndexOf(nearest->tag()))]);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ProximityTargetSearch, ProximityTargetSearch)
