#pragma once

#include "character/hooks/FieldHooks.h"
#include "presentation/scene/IGameObjectList.h"

#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace orvane {

// Queries over the physics scene that the field code shares: putting positions on the ground, and
// classifying what a ray or a small sphere touches into contact flags (each class but none is
// logged, so the queries trace what a character touched). The two flag queries reuse fixed
// buffers: they are not re-entrant and see at most MaxHits colliders.
class PhysicsQuery {
public:
    // The ground point under or above the position (a ray down from 10 units above it, 15 long, on
    // the ground layer of GameLayers, triggers ignored), or the position unchanged when none is found.
    static engine::Vector3 SnapToGround(const engine::Vector3& position);
    // The same; false (with result = position) when no ground is found.
    static bool TrySnapToGround(const engine::Vector3& position, engine::Vector3& result);
    // The class of a collider seen from self (which may be null), the first rule that applies:
    // none for self's own colliders and its children's; ground for the ground layer or tag; exit for
    // the exit tag or an exit point's area (an arrival point's area goes on); character for a
    // character on it or a parent (none for a kind-D character); ground under an ancestor named
    // GroundAncestorName; none for an ignore-marked object and for an event point (AreaTrigger) that
    // self's own collider could not fire; other for the rest. Each class but none is logged.
    static ContactFlags ClassifyCollider(const engine::GameObject* self, const engine::Collider& collider);
    // Whether a ground-layer collider within 0.5 of the position (triggers ignored) has a parent
    // named MarkerParentName.
    static bool IsNearMarkedGround(const engine::Vector3& position);
    // The OR of the classes of every collider within 0.2 of the centre (all layers, triggers
    // included; the first 32).
    static ContactFlags OverlapFlags(const engine::GameObject* self, const engine::Vector3& centre);
    // The OR of the classes of every collider a ray hits (all layers, triggers included; the first
    // 32 hits).
    static ContactFlags RaycastFlags(const engine::GameObject* self, const engine::Vector3& origin,
                                     const engine::Vector3& direction, float maxDistance);
    static constexpr const char* GroundTag = "Ground";
    // The exit tag: the name the scene's exit hub is registered under.
    static constexpr const char* ExitTag = IGameObjectList::HubObjectName;
    static constexpr const char* GroundAncestorName = "FieldGround";
    static constexpr const char* MarkerParentName = "GroundMarker";
    static constexpr const char* LogPrefix = "PhysicsQuery: ";
    static constexpr const char* GroundText = " is ground";
    static constexpr const char* ExitText = " is an exit";
    static constexpr const char* CharacterText = " is a character";
    static constexpr const char* OtherText = " is something else";
    static constexpr const char* OverlapStartLog = "PhysicsQuery: overlap";
    static constexpr const char* OverlapResultLog = "PhysicsQuery: overlap flags {}";
    static constexpr const char* RayStartLog = "PhysicsQuery: ray";
    static constexpr const char* RayResultLog = "PhysicsQuery: ray flags {}";
    static constexpr int MaxHits = 32;
};

}  // namespace orvane
