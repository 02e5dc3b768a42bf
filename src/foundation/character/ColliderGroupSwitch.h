#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

// Turns the colliders of its own object (not its children; disabled ones included) on as triggers, or off.
class ColliderGroupSwitch : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Collider>> Colliders;

    void Start() override;
    // (event binding) Each collider in order becomes a trigger, then is enabled.
    void EnableAsTriggers();
    // (event binding) Disables each collider in order; the trigger setting stays.
    void DisableAll();

    static void DescribeFields(engine::Fields<ColliderGroupSwitch>&) {}
    static void RegisterMessages(engine::MessageTable<ColliderGroupSwitch>& m) {
        m.Add("EnableAsTriggers", &ColliderGroupSwitch::EnableAsTriggers).Add("DisableAll", &ColliderGroupSwitch::DisableAll);
    }
};

}  // namespace orvane
