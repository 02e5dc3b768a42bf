/*
 * Answers the field code's questions about the physics scene. SnapToGround wraps TrySnapToGround,
 * and IsNearMarkedGround makes its own ground-layer overlap. OverlapFlags and RaycastFlags collect
 * colliders into static buffers, pass each to ClassifyCollider and OR the results, so one query
 * can report several classes at once. ClassifyCollider holds the rules, and their order decides
 * the class when a collider matches more than one.
 */
#include "field/stage/PhysicsQuery.h"

#include "gameplay/GameLayers.h"
#include "field/area/AreaTrigger.h"
#include "field/stage/ContactIgnoreMarker.h"
#include "field/map/SpawnPoint.h"
#include "foundation/character/CharacterBase.h"
#include "states/kindd/KindDCharacter.h"

#include "engine/core/Debug.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>
#include <string>

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace orvane {

// The success flag can be dropped because TrySnapToGround sets the result to the input position
// before it casts.
engine::Vector3 PhysicsQuery::SnapToGround(const engine::Vector3& position) {
    engine::Vector3 result;
    TrySnapToGround(position, result);
    return result;
}

bool PhysicsQuery::TrySnapToGround(const engine::Vector3& position, engine::Vector3& result) {
    result = position;
    // Starting 10 above with a length of 15 leaves 5 below the position: for y = 2 the ray runs
    // from y = 12 down to y = -3. Starting high still finds ground that the position has sunk
    // under.
    const engine::Vector3 origin = position + engine::Vector3(0.0f, 1.0f, 0.0f) * 10.0f;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, engine::Vector3(0.0f, -1.0f, 0.0f), hit, 15.0f,
                                  GameLayers::Mask(GameLayers::Ground()), engine::QueryTriggerInteraction::Ignore))
        return false;
    result = hit.point();
    return true;
}

// The first matching rule returns, so moving a rule changes results. For example, a character's
// collider on the ground layer is ground, not a character.
ContactFlags PhysicsQuery::ClassifyCollider(const engine::GameObject* self, const engine::Collider& collider) {
    const engine::GameObject* object = collider.gameObject().get();
    const engine::Transform* transform = collider.transformPtr();
    // This comes before the other rules so that a querying character does not report its own body.
    // The parent walk covers colliders at any depth below self; with a null self nothing is
    // excluded.
    if (self) {
        if (object == self) return ContactFlags::None;
        for (const engine::Transform* t = transform; t; t = t->parent().get())
            if (t == self->transformPtr()) return ContactFlags::None;
    }
    // Logs the collider's name with the class text and passes the flags through, so a rule can log
    // and return in one statement. The paths that return None bypass it and stay silent.
    const auto logged = [&collider](ContactFlags flags, const char* text) {
        engine::Debug::Log(std::string(LogPrefix) + collider.name() + text);
        return flags;
    };
    if (object->layer() == GameLayers::Ground() || object->CompareTag(GroundTag))
        return logged(ContactFlags::Ground, GroundText);
    if (object->CompareTag(ExitTag)) return logged(ContactFlags::Exit, ExitText);
    // An arrival point's area is no exit; it goes on to the rules below.
    if (const engine::Ref<SpawnPoint> point = object->GetComponent<SpawnPoint>(); point && point->Kind != SpawnPoint::ArrivalKind)
        return logged(ContactFlags::Exit, ExitText);
    // The lookup includes parents because a character's colliders may sit on child objects. A
    // kind-D character ends the search here with None, so none of the later rules can turn it into
    // ground or other.
    if (const engine::Ref<CharacterBase> character = object->GetComponentInParent<CharacterBase>()) {
        if (dynamic_cast<const KindDCharacter*>(character.get())) return ContactFlags::None;
        return logged(ContactFlags::Character, CharacterText);
    }
    for (const engine::Transform* t = transform; t && t->parentPtr(); t = t->parentPtr())
        if (t->gameObjectPtr()->name() == GroundAncestorName) return logged(ContactFlags::Ground, GroundText);
    // Tested this late, the marker only suppresses what would otherwise reach the rules below; a
    // marked object that is ground, an exit or a character keeps that class.
    if (object->GetComponent<ContactIgnoreMarker>()) return ContactFlags::None;
    // An event point counts only when the querying object's own collider could fire it.
    if (const engine::Ref<AreaTrigger> trigger = object->GetComponent<AreaTrigger>()) {
        // With a null self there is no collider to offer, and the trigger is asked with a null
        // pointer.
        const engine::Ref<engine::Collider> own = self ? self->GetComponent<engine::Collider>() : engine::Ref<engine::Collider>();
        if (!trigger->CanFireWith(own.get())) return ContactFlags::None;
    }
    return logged(ContactFlags::Other, OtherText);
}

bool PhysicsQuery::IsNearMarkedGround(const engine::Vector3& position) {
    const std::vector<engine::Ref<engine::Collider>> found = engine::Physics::OverlapSphere(
        position, 0.5f, GameLayers::Mask(GameLayers::Ground()), engine::QueryTriggerInteraction::Ignore);
    return std::any_of(found.begin(), found.end(), [](const engine::Ref<engine::Collider>& collider) {
        // Only the collider's direct parent is compared: neither its own name nor a grandparent's
        // counts, and a collider without a parent never matches.
        const engine::Transform* parent = collider ? collider->transformPtr()->parentPtr() : nullptr;
        return parent && parent->gameObjectPtr()->name() == MarkerParentName;
    });
}

ContactFlags PhysicsQuery::OverlapFlags(const engine::GameObject* self, const engine::Vector3& centre) {
    // The buffer outlives the call, so entries past the returned count may be left from an earlier
    // query. The loop must stop at count.
    static std::array<engine::Ref<engine::Collider>, MaxHits> colliders;
    engine::Debug::Log(OverlapStartLog);
    const int count = engine::Physics::OverlapSphereNonAlloc(centre, 0.2f, colliders, -1,
                                                            engine::QueryTriggerInteraction::Collide);
    int32_t flags = 0;
    for (int i = 0; i < count; ++i)
        if (const engine::Collider* collider = colliders[static_cast<size_t>(i)].get())
            flags |= static_cast<int32_t>(ClassifyCollider(self, *collider));
    engine::Debug::Log(fmt::format(fmt::runtime(OverlapResultLog), flags));
    return static_cast<ContactFlags>(flags);
}

ContactFlags PhysicsQuery::RaycastFlags(const engine::GameObject* self, const engine::Vector3& origin,
                                        const engine::Vector3& direction, float maxDistance) {
    static std::array<engine::RaycastHit, MaxHits> hits;
    engine::Debug::Log(RayStartLog);
    // The mask -1 has every bit set and so selects all layers. Hits need no sorting by distance,
    // since the OR gives the same flags in any order.
    const int count = engine::Physics::RaycastNonAlloc(origin, direction, hits, maxDistance, -1,
                                                      engine::QueryTriggerInteraction::Collide);
    int32_t flags = 0;
    for (int i = 0; i < count; ++i)
        if (const engine::Collider* collider = hits[static_cast<size_t>(i)].collider())
            flags |= static_cast<int32_t>(ClassifyCollider(self, *collider));
    engine::Debug::Log(fmt::format(fmt::runtime(RayResultLog), flags));
    return static_cast<ContactFlags>(flags);
}

}  // namespace orvane
