#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Searches over a transform hierarchy and placement of objects. The transform argument is
// required: an empty or destroyed one is a null access (engine::NullReferenceException), except in
// GetPath. Placement moves an object active in the hierarchy through its rigid body when it has
// one (so interpolation and contacts stay consistent), and through its transform otherwise.
class TransformUtil {
public:
    using TransformRef = engine::Ref<engine::Transform>;
    using Predicate = std::function<bool(const TransformRef&)>;

    static constexpr std::string_view PathSeparator = "/";

    // The names from the root down to the transform, joined by PathSeparator; empty for no transform.
    static std::string GetPath(const TransformRef& transform);
    // The transform itself or an ancestor with that name; never the root, none for an empty name.
    static TransformRef FindAncestorByName(const TransformRef& transform, std::string_view name);
    // Whether the parent, the grandparent, ... up to the root matches (the transform itself is not tested).
    static bool AnyAncestor(const TransformRef& transform, const Predicate& predicate);
    // Whether any descendant matches, depth first in child order.
    static bool AnyDescendant(const TransformRef& transform, const Predicate& predicate);
    // Every matching descendant, depth first in child order, a parent before its own descendants.
    static std::vector<TransformRef> FindAllDescendants(const TransformRef& transform, const Predicate& predicate);
    static void FindAllDescendants(const TransformRef& transform, const Predicate& predicate,
                                   std::vector<TransformRef>& results);
    // The transform itself when it has that name, else FindDescendant with trySubpath.
    static TransformRef FindChildRecursive(const TransformRef& transform, std::string_view name);
    // The engine's relative lookup of the name (a slash path), then (top level, trySubpath) the part
    // after the first slash, then the same search under each child in order.
    static TransformRef FindDescendant(const TransformRef& transform, std::string_view name, bool trySubpath);
    static void SetLayerRecursive(const TransformRef& transform, int32_t layer);

    static void SetPosition(const TransformRef& transform, const engine::Vector3& position);
    // With a rigid body and sleep, the body sleeps while it turns and wakes after.
    static void SetRotation(const TransformRef& transform, const engine::Quaternion& rotation, bool sleep);
    static void SetPositionAndRotation(const TransformRef& transform, const engine::Vector3& position,
                                       const engine::Quaternion& rotation);
    // With a rigid body the local values become world ones through the parent (as they are at the root).
    static void SetLocalPosition(const TransformRef& transform, const engine::Vector3& localPosition);
    static void SetLocalRotation(const TransformRef& transform, const engine::Quaternion& localRotation);
    static void SetLocalPositionAndRotation(const TransformRef& transform, const engine::Vector3& localPosition,
                                            const engine::Quaternion& localRotation);
};

}  // namespace orvane
