#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// Keeps its object at the target's position every frame (late, after the target moved); rotation and
// scale stay its own.
class FollowTargetPosition : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> cachedTransform;

    static void DescribeFields(engine::Fields<FollowTargetPosition>& f) { f("target", &FollowTargetPosition::target); }

protected:
    void Awake() override { cachedTransform = transform(); }
    void LateUpdate() override;
};

// Deactivates the target object `delay` seconds after each enable, once per enable.
class DeactivateAfterDelay : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;
    float delay = 3.0f;
    bool armed = false;
    float elapsed = 0.0f;

    static void DescribeFields(engine::Fields<DeactivateAfterDelay>& f) {
        f("target", &DeactivateAfterDelay::target)("delay", &DeactivateAfterDelay::delay);
    }

protected:
    void OnEnable() override;
    void Update() override;
};

// Lets the object's body fall and collide from start, and freezes it `delay` seconds later.
class RigidbodyFreezeAfterDelay : public engine::MonoBehaviour {
public:
    // The freeze, invoked by name.
    static constexpr const char* FreezeMethodName = "Freeze";
    float delay = 6.0f;

    void Freeze();

    static void DescribeFields(engine::Fields<RigidbodyFreezeAfterDelay>& f) {
        f("delay", &RigidbodyFreezeAfterDelay::delay);
    }
    static void RegisterMessages(engine::MessageTable<RigidbodyFreezeAfterDelay>& m);

protected:
    void Start() override;
};

}  // namespace orvane
