/*
 * Keeps the marker above an event point by storing the point's transform and height once, then
 * reading the transform's position again each frame.
 */
#include "ui/hud/markers/ProximityMarker.h"

#include "field/objects/ProximityObject.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ProximityMarker, ProximityMarker)

namespace orvane {

void ProximityMarker::SetTarget(const engine::Ref<ProximityObject>& point) {
    if (!point) return;
    target = point->transform();
    height = point->MarkerHeight();
    Place();
}

void ProximityMarker::Place() {
    if (!target) return;
    const engine::Vector3 at = target->position();
    // A point at y 2 with height 1.5 is marked at y 3.5.
    HudPartLookup::Place(*transform(), engine::Vector3(at.x, at.y + height, at.z));
}

void ProximityMarker::Update() {
    if (target && HudPartLookup::CanPlace()) Place();
}

}  // namespace orvane
