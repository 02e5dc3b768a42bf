#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Hides its target on each enable and shows it `delay` seconds later, once per enable.
class DelayedActivator : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;
    float delay = 1.0f;
    float timer = 0.0f;
    bool done = false;

    static void DescribeFields(engine::Fields<DelayedActivator>& f) {
        f("target", &DelayedActivator::target)("delay", &DelayedActivator::delay);
    }

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace orvane
