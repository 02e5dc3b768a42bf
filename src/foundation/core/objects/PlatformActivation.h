#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Switches its game object on or off by the platform the game runs on, when it wakes.
class PlatformActivation : public engine::MonoBehaviour {
public:
    bool UsePlatformRulesInEditor = true;
    bool ActiveInEditor = true;
    bool ActiveOnDesktop = true;
    bool ActiveOnSwitch = true;
    bool ActiveOnPS5 = true;
    bool ActiveOnXboxOne = true;

    bool ShouldBeActive() const;

    void Awake() override;
    void OnValidate() override;

    static void DescribeFields(engine::Fields<PlatformActivation>& f) {
        f("UsePlatformRulesInEditor", &PlatformActivation::UsePlatformRulesInEditor)(
            "ActiveInEditor", &PlatformActivation::ActiveInEditor)("ActiveOnDesktop", &PlatformActivation::ActiveOnDesktop)(
            "ActiveOnSwitch", &PlatformActivation::ActiveOnSwitch)("ActiveOnPS5", &PlatformActivation::ActiveOnPS5)(
            "ActiveOnXboxOne", &PlatformActivation::ActiveOnXboxOne);
    }
};

}  // namespace orvane
