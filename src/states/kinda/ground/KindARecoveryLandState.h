#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A landing of id 16 after an air recovery: animation 34 at once, the footstep on the first
// grounded update, and the end only when the animation has finished on the ground.
class KindARecoveryLandState : public KindAStateOf<16> {
public:
    static constexpr int32_t LandAnimation = 34;

    bool Landed() const { return landed_; }

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void HandleCommand(int32_t command) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;

private:
    bool landed_ = false;
};

}  // namespace orvane
