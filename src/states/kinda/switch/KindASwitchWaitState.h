#pragma once

#include "states/kinda/switch/KindASwitchParts.h"

namespace orvane {

// Kind-A unregistered switch wait pose (id 58; no table leads here): shows 121.
class KindASwitchWaitState : public KindASwitchStateOf<58> {
public:
    static constexpr int32_t PoseAnimation = 121;

protected:
    void OnEnter() override { Parts::Animation(Owner()).CrossFade(PoseAnimation, 0.25f, 0.0f); }
};

}  // namespace orvane
