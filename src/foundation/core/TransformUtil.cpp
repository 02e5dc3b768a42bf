/*
 * Walks a transform hierarchy upwards through parent() and downwards through GetChild(). Downward
 * searches are recursive and visit children in index order, so with several matches the order of
 * siblings decides which comes first. Call depth grows with the depth of the hierarchy.
 */
#include "foundation/core/TransformUtil.h"

#include "engine/core/GameObject.h"

namespace orvane {
namespace {

const std::string& NameOf(const engine::Transform& transform) { return transform.gameObjectPtr()->name(); }

// Appends a matching child before going into its own children, which puts parents ahead of their
// descendants. Children are visited whether or not their parent matched.
void CollectDescendants(const engine::Transform& transform, const TransformUtil::Predicate& predicate,
                        std::vector<TransformUtil::TransformRef>& results) {
    for (int i = 0; i < transform.childCount(); ++i) {
        TransformUtil::TransformRef child = transform.GetChild(i);
        if (predicate(child)) results.push_back(child);
        CollectDescendants(*child, predicate, results);
    }
}

}  // namespace

std::string TransformUtil::GetPath(const TransformRef& transform) {
    std::string path;
    for (TransformRef current = transform; current; current = current->parent()) {
        // Built from the leaf upwards by prepending: Hand, then Arm/Hand, then Body/Arm/Hand. The
        // first name is taken without a separator.
        path = path.empty() ? NameOf(*current) : NameOf(*current) + std::string(PathSeparator) + path;
    }
    return path;
}

TransformUtil::TransformRef TransformUtil::FindAncestorByName(const TransformRef& transform, std::string_view name) {
    for (TransformRef current = transform;; current = current->parent()) {
        // The parent test comes before the name test, so the root ends the search even when its
        // name matches.
        if (!current->parent() || name.empty()) return {};
        if (NameOf(*current) == name) return current;
    }
}

bool TransformUtil::AnyAncestor(const TransformRef& transform, const Predicate& predicate) {
    // Calling an empty std::function would throw, so a missing predicate counts as no match.
    if (!predicate) return false;
    for (TransformRef current = transform->parent(); current; current = current->parent()) {
        if (predicate(current)) return true;
    }
    return false;
}

bool TransformUtil::AnyDescendant(const TransformRef& transform, const Predicate& predicate) {
    if (!predicate) return false;
    for (int i = 0; i < transform->childCount(); ++i) {
        TransformRef child = transform->GetChild(i);
        if (predicate(child) || AnyDescendant(child, predicate)) return true;
    }
    return false;
}

std::vector<TransformUtil::TransformRef> TransformUtil::FindAllDescendants(const TransformRef& transform,
                                                                           const Predicate& predicate) {
    std::vector<TransformRef> results;
    // This list is new, but the overload called here appends to whatever its caller's list already
    // holds.
    FindAllDescendants(transform, predicate, results);
    return results;
}

void TransformUtil::FindAllDescendants(const TransformRef& transform, const Predicate& predicate,
                                       std::vector<TransformRef>& results) {
    // Dereferenced before the predicate test, so a missing transform is reported even when there
    // is no predicate.
    const engine::Transform& root = *transform;
    if (!predicate) return;
    CollectDescendants(root, predicate, results);
}

TransformUtil::TransformRef TransformUtil::FindChildRecursive(const TransformRef& transform, std::string_view name) {
    if (NameOf(*transform) == name) return transform;
    return FindDescendant(transform, name, true);
}

TransformUtil::TransformRef TransformUtil::FindDescendant(const TransformRef& transform, std::string_view name,
                                                          bool trySubpath) {
    TransformRef result = transform->Find(name);
    if (!result && trySubpath) {
        // For Rig/Arm/Hand the second lookup is Arm/Hand, which helps when the path begins with
        // the name of the starting transform itself. Without a slash there is no second lookup.
        if (const size_t slash = name.find('/'); slash != std::string_view::npos) {
            result = transform->Find(name.substr(slash + 1));
        }
    }
    for (int i = 0; !result && i < transform->childCount(); ++i) {
        // Children get the full name again, and false keeps the shortened path from being tried
        // below the top level. The loop stops at the first hit.
        result = FindDescendant(transform->GetChild(i), name, false);
    }
    return result;
}

// Sets the object's own layer first, then that of each descendant, overwriting whatever layers
// they had.
void TransformUtil::SetLayerRecursive(const TransformRef& transform, int32_t layer) {
    transform->gameObjectPtr()->set_layer(layer);
    for (int i = 0; i < transform->childCount(); ++i) SetLayerRecursive(transform->GetChild(i), layer);
}

}  // namespace orvane
