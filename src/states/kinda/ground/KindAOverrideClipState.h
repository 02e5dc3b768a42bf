#pragma once

#include "states/kinda/KindAStateOf.h"

#include "engine/math/Quaternion.h"

namespace orvane {

// Kind-A action state of id 5: plays the clip loaded into the animation's override slot with root
// motion and root rotation, locks the body in place while the clip stands still, switches variant
// parts on the clip's first signal and puts the side-view facing back on exit. It lasts until an
// event leaves it.
class KindAOverrideClipState : public KindAStateOf<5> {
public:
    // The clip states of the set and clear override toggle.
    static constexpr int32_t ClipAnimationSet = 162;
    static constexpr int32_t ClipAnimationClear = 163;

    int32_t PartSwapCount() const { return partSwapCount_; }
    // Whether the clip stands still at this squared model speed: trunc(speed² x 100) is 0.
    static bool IsStill(float sqrSpeed);

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnUpdate() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;
    void OnExit() override;
    void OnRelayTick1() override;

private:
    int32_t ClipAnimation() const;

    int32_t partSwapCount_ = 0;
    engine::Quaternion entryRotation_ = engine::Quaternion::identity();
};

}  // namespace orvane
