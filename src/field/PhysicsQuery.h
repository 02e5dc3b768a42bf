#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace orvane {

// What a query touched, one bit per class of collider.
enum class ContactFlags : int32_t { None = 0, Ground = 1, Exit = 2, Character = 4, Other = 1024 };

// Queries over the physics scene that the field code shares: putting positions on the ground.
class PhysicsQuery {
public:
    // The ground point under or above the position (a ray down from 10 units above it, 15 long, on
    // the ground layer of GameLayers, triggers ignored), or the position unchanged when none is found.
    static engine::Vector3 SnapToGround(const engine::Vector3& position);
    // The same; false (with result = position) when no ground is found.
    static bool TrySnapToGround(const engine::Vector3& position, engine::Vector3& result);
    // The class of a collider seen from self (which may be null): none for self's own colliders and
    // its children's, ground for the ground layer or tag, character for a character on it or a parent,
    // other for the rest.
    static ContactFlags ClassifyCollider(const engine::GameObject* self, const engine::Collider& collider);
    // The OR of the classes of every collider a ray hits (all layers, triggers included; the first
    // 32 hits).
    static ContactFlags RaycastFlags(const engine::GameObject* self, const engine::Vector3& origin,
                                     const engine::Vector3& direction, float maxDistance);
    static constexpr const char* GroundTag = "Ground";
    static constexpr int MaxHits = 32;
};

}  // namespace orvane
