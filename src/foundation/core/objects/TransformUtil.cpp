/*
 * Walks transform hierarchies to find objects by name or predicate, and places objects in world or
 * local space. The searches go up through parent() or down through the children by index, and the
 * recursive ones stop at the first match unless they collect all of them. The placement methods
 * first ask PlacingBody which component should receive the pose; since a rigid body is given world
 * values here, the local setters convert through the parent before writing to it.
 */
#include "foundation/core/objects/TransformUtil.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace orvane {
namespace {

const std::string& NameOf(const engine::Transform& transform) { return transform.gameObjectPtr()->name(); }

void CollectDescendants(const engine::Transform& transform, const TransformUtil::Predicate& predicate,
                        std::vector<TransformUtil::TransformRef>& results) {
    // Children are visited by index, so the predicate must not add, remove or reorder them during
    // the walk.
    for (int i = 0; i < transform.childCount(); ++i) {
        TransformUtil::TransformRef child = transform.GetChild(i);
        if (predicate(child)) results.push_back(child);
        // Runs whether or not the child matched, so matches nested below other matches are
        // collected too.
        CollectDescendants(*child, predicate, results);
    }
}

// The body that places an object: its rigid body while it is active in the hierarchy.
engine::Rigidbody* PlacingBody(const engine::Transform& transform) {
    // Null means the caller writes to the transform instead, either because the object is inactive
    // in the hierarchy or because it has no rigid body.
    const engine::GameObject* object = transform.gameObjectPtr();
    if (!object->activeInHierarchy()) return nullptr;
    return object->GetComponent<engine::Rigidbody>().get();
}

// With an unrotated parent at (10, 0, 0) and scale 2, local (1, 0, 0) becomes world (12, 0, 0).
engine::Vector3 WorldPoint(const engine::Transform& transform, const engine::Vector3& localPosition) {
    const TransformUtil::TransformRef parent = transform.parent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

engine::Quaternion WorldRotation(const engine::Transform& transform, const engine::Quaternion& localRotation) {
    const TransformUtil::TransformRef parent = transform.parent();
    // The parent's rotation must stand on the left, as quaternion products depend on order: the
    // local turn happens within the parent's frame.
    return parent ? parent->rotation() * localRotation : localRotation;
}

}  // namespace

std::string TransformUtil::GetPath(const TransformRef& transform) {
    std::string path;
    for (TransformRef current = transform; current; current = current->parent()) {
        // Builds the path from the leaf upward by putting each name in front: "Arm", then
        // "Body/Arm", then "Hero/Body/Arm".
        path = path.empty() ? NameOf(*current) : NameOf(*current) + std::string(PathSeparator) + path;
    }
    return path;
}

TransformUtil::TransformRef TransformUtil::FindAncestorByName(const TransformRef& transform, std::string_view name) {
    for (TransformRef current = transform;; current = current->parent()) {
        // The parent test comes before the name test, which is what keeps the root from matching;
        // reaching it ends the search with an empty reference.
        if (!current->parent() || name.empty()) return {};
        if (NameOf(*current) == name) return current;
    }
}

bool TransformUtil::AnyAncestor(const TransformRef& transform, const Predicate& predicate) {
    // Calling an empty std::function would throw std::bad_function_call, so an absent predicate
    // counts as no match.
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
        // The child is tested before its subtree, and the short circuit skips the rest once
        // something matches.
        if (predicate(child) || AnyDescendant(child, predicate)) return true;
    }
    return false;
}

std::vector<TransformUtil::TransformRef> TransformUtil::FindAllDescendants(const TransformRef& transform,
                                                                           const Predicate& predicate) {
    std::vector<TransformRef> results;
    FindAllDescendants(transform, predicate, results);
    return results;
}

// Appends to results without clearing it, so one list can gather matches from several calls.
void TransformUtil::FindAllDescendants(const TransformRef& transform, const Predicate& predicate,
                                       std::vector<TransformRef>& results) {
    // Dereferenced before the predicate test, so a missing transform is reported even when the
    // predicate is empty.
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
        // For "Hero/Arm" searched from Hero itself, the full path finds nothing below it, and the
        // retry looks up "Arm" relative to Hero.
        if (const size_t slash = name.find('/'); slash != std::string_view::npos) {
            result = transform->Find(name.substr(slash + 1));
        }
    }
    for (int i = 0; !result && i < transform->childCount(); ++i) {
        // Passes false so that deeper levels try only the full name; the shortened path is tried
        // at the starting transform alone.
        result = FindDescendant(transform->GetChild(i), name, false);
    }
    return result;
}

void TransformUtil::SetLayerRecursive(const TransformRef& transform, int32_t layer) {
    transform->gameObjectPtr()->set_layer(layer);
    // The layer reaches the whole subtree, overwriting whatever layers the descendants had.
    for (int i = 0; i < transform->childCount(); ++i) SetLayerRecursive(transform->GetChild(i), layer);
}

void TransformUtil::SetPosition(const TransformRef& transform, const engine::Vector3& position) {
    engine::Transform& target = *transform;
    if (engine::Rigidbody* body = PlacingBody(target)) {
        body->set_position(position);
    } else {
        target.set_position(position);
    }
}

void TransformUtil::SetRotation(const TransformRef& transform, const engine::Quaternion& rotation, bool sleep) {
    engine::Transform& target = *transform;
    engine::Rigidbody* body = PlacingBody(target);
    if (!body) {
        target.set_rotation(rotation);
        return;
    }
    // Sleep must come before the turn and WakeUp after it; without a body the flag is ignored, as
    // the branch above has already returned.
    if (sleep) body->Sleep();
    body->set_rotation(rotation);
    if (sleep) body->WakeUp();
}

void TransformUtil::SetPositionAndRotation(const TransformRef& transform, const engine::Vector3& position,
                                           const engine::Quaternion& rotation) {
    engine::Transform& target = *transform;
    // The body is looked up once, so position and rotation both go to the same component.
    if (engine::Rigidbody* body = PlacingBody(target)) {
        body->set_position(position);
        body->set_rotation(rotation);
    } else {
        target.set_position(position);
        target.set_rotation(rotation);
    }
}

void TransformUtil::SetLocalPosition(const TransformRef& transform, const engine::Vector3& localPosition) {
    engine::Transform& target = *transform;
    if (engine::Rigidbody* body = PlacingBody(target)) {
        body->set_position(WorldPoint(target, localPosition));
    } else {
        target.set_localPosition(localPosition);
    }
}

void TransformUtil::SetLocalRotation(const TransformRef& transform, const engine::Quaternion& localRotation) {
    engine::Transform& target = *transform;
    if (engine::Rigidbody* body = PlacingBody(target)) {
        body->set_rotation(WorldRotation(target, localRotation));
    } else {
        target.set_localRotation(localRotation);
    }
}

void TransformUtil::SetLocalPositionAndRotation(const TransformRef& transform, const engine::Vector3& localPosition,
                                                const engine::Quaternion& localRotation) {
    engine::Transform& target = *transform;
    if (engine::Rigidbody* body = PlacingBody(target)) {
        // Both conversions read the parent's pose and not the object's own, so writing the
        // position first does not alter the rotation computed next.
        body->set_position(WorldPoint(target, localPosition));
        body->set_rotation(WorldRotation(target, localRotation));
    } else {
        target.set_localPosition(localPosition);
        target.set_localRotation(localRotation);
    }
}

}  // namespace orvane
