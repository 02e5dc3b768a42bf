#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A landing of id 16 of the common table after the air attack: animation 41 with root motion;
// walks on move input, back to idle when the animation ends.
class KindACommonLandState : public KindAStateOf<16> {
public:
    static constexpr int32_t LandAnimation = 41;

protected:
    void CreateModules(Modules& modules) override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
};

}  // namespace orvane
