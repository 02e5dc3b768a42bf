#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Searches over a transform hierarchy. The transform argument is required: an empty or destroyed
// one is a null access (engine::NullReferenceException), except in GetPath.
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
};

}  // namespace orvane
