#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <optional>

namespace orvane {

// What a physics query touched, one bit per class of collider.
enum class ContactFlags : int32_t { None = 0, Ground = 1, Exit = 2, Character = 4, Other = 1024 };

// What the character code asks of the field: ground snapping and ray contacts, the depth a fallen
// character is put back at, and the body layers. The field sets the functions when it loads; while
// one is unset nothing is found (no ground, no contact, no depth) and nothing changes.
class FieldHooks {
public:
    using SnapToGroundFn = engine::Vector3(const engine::Vector3& position);
    using TrySnapToGroundFn = bool(const engine::Vector3& position, engine::Vector3& result);
    using RaycastFlagsFn = ContactFlags(const engine::GameObject* self, const engine::Vector3& origin,
                                        const engine::Vector3& direction, float maxDistance);
    using RecoveryDepthFn = std::optional<float>();
    using SetBodyLayerFn = void(const engine::Ref<engine::GameObject>& body);

    static inline constinit SnapToGroundFn* SnapToGroundHook = nullptr;
    static inline constinit TrySnapToGroundFn* TrySnapToGroundHook = nullptr;
    static inline constinit RaycastFlagsFn* RaycastFlagsHook = nullptr;
    static inline constinit RecoveryDepthFn* RecoveryDepthHook = nullptr;
    static inline constinit SetBodyLayerFn* SetNormalLayerHook = nullptr;
    static inline constinit SetBodyLayerFn* SetWalkLayerHook = nullptr;

    // The ground point at the position, or the position unchanged.
    static engine::Vector3 SnapToGround(const engine::Vector3& position) {
        return SnapToGroundHook ? SnapToGroundHook(position) : position;
    }
    // The same; false (with result = position) when no ground is found.
    static bool TrySnapToGround(const engine::Vector3& position, engine::Vector3& result) {
        if (TrySnapToGroundHook) return TrySnapToGroundHook(position, result);
        result = position;
        return false;
    }
    static ContactFlags RaycastFlags(const engine::GameObject* self, const engine::Vector3& origin,
                                     const engine::Vector3& direction, float maxDistance) {
        return RaycastFlagsHook ? RaycastFlagsHook(self, origin, direction, maxDistance) : ContactFlags::None;
    }
    // The depth (z) of the scene's start marker, else the smallest of the area's bounds points; none
    // without either.
    static std::optional<float> RecoveryDepth() { return RecoveryDepthHook ? RecoveryDepthHook() : std::nullopt; }
    // Puts the body on the normal body layer, or on the walk layer that other bodies pass through.
    static void SetNormalLayer(const engine::Ref<engine::GameObject>& body) {
        if (SetNormalLayerHook) SetNormalLayerHook(body);
    }
    static void SetWalkLayer(const engine::Ref<engine::GameObject>& body) {
        if (SetWalkLayerHook) SetWalkLayerHook(body);
    }
};

}  // namespace orvane
