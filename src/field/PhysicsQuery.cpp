/*
 * Puts positions on the ground with one downward ray; SnapToGround is TrySnapToGround with the
 * success flag dropped.
 */
#include "field/PhysicsQuery.h"

#include "character/GameLayers.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace orvane {

engine::Vector3 PhysicsQuery::SnapToGround(const engine::Vector3& position) {
    engine::Vector3 result;
    TrySnapToGround(position, result);
    return result;
}

bool PhysicsQuery::TrySnapToGround(const engine::Vector3& position, engine::Vector3& result) {
    result = position;
    // For a position at y = 2 the ray runs from y = 12 to y = -3, finding ground up to 5 units
    // below.
    const engine::Vector3 origin = position + engine::Vector3(0.0f, 1.0f, 0.0f) * 10.0f;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, engine::Vector3(0.0f, -1.0f, 0.0f), hit, 15.0f,
                                  GameLayers::Mask(GameLayers::Ground()), engine::QueryTriggerInteraction::Ignore))
        return false;
    result = hit.point();
    return true;
}

}  // namespace orvane
