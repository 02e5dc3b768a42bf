#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Destroys its object a delay after start, optionally leaving its children in the scene.
class SelfDestructTimer : public engine::MonoBehaviour {
public:
    // The method invoked by name after the delay.
    static constexpr const char* kDestroyNowMethod = "DestroyNow";

    float Delay = 1.0f;
    bool DetachChildren = false;

    void Start() override;
    void DestroyNow();

    static void DescribeFields(engine::Fields<SelfDestructTimer>& f) {
        f("Delay", &SelfDestructTimer::Delay)("DetachChildren", &SelfDestructTimer::DetachChildren);
    }
    static void RegisterMessages(engine::MessageTable<SelfDestructTimer>& m) {
        m.Add(kDestroyNowMethod, &SelfDestructTimer::DestroyNow);
    }
};

}  // namespace orvane
