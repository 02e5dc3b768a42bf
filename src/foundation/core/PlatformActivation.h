#pragma once

#include "engine/core/MonoBehaviour.h"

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
};

}  // namespace orvane
