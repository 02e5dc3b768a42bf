#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

enum class TriggerAction : int32_t {
    SendTriggerMessage = 0,
    ReplaceObject = 1,
    ActivateObject = 2,
    EnableBehaviour = 3,
    PlayAnimation = 4,
    DeactivateObject = 5,
};

// Acts on a target (an object or a behaviour; none: its own object) when something enters its
// trigger: on the entry that uses up its count, or on every entry with Repeat.
class TriggerActivator : public engine::MonoBehaviour {
public:
    // Broadcast to the target object and its children by SendTriggerMessage (a receiver is required).
    static constexpr const char* kTriggerMessage = "OnTriggerActivated";

    TriggerAction Action = TriggerAction::ActivateObject;
    engine::Ref<engine::Object> Target;
    engine::Ref<engine::GameObject> Source;  // the prefab of ReplaceObject
    int32_t TriggerCount = 1;
    bool Repeat = false;

    void OnTriggerEnter(engine::Collider* other) override;
    void Activate();

    static void DescribeFields(engine::Fields<TriggerActivator>& f) {
        using C = TriggerActivator;
        f("Action", &C::Action)("Target", &C::Target)("Source", &C::Source)("TriggerCount", &C::TriggerCount)(
            "Repeat", &C::Repeat);
    }
};

}  // namespace orvane
