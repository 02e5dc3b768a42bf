#pragma once

#include "states/kinda/KindAHitParts.h"

#include <vector>

namespace orvane {

// The kind-A collapses (id 72): defeat effects while the health is depleted and the effects setting
// is on, a depleted registry status brings the life range to its minimum (not for the player side),
// one of the collapse animations with a down voice, and event 0 (to a downed state) once it has
// played. Ground collapses keep root motion on and turn their effects with the owner (negated for
// a hit from behind); air collapses always use (0, -90, 0).
class KindACollapseState : public KindAHitStateOf<72> {
public:
    // The two defeat effects, in spawn order.
    static constexpr const char* DefeatEffectA = "Effects/DefeatBurst";
    static constexpr const char* DefeatEffectB = "Effects/DefeatSmoke";

    const std::vector<int32_t>& Animations() const { return animations_; }

protected:
    KindACollapseState(std::vector<int32_t> animations, bool ground)
        : animations_(std::move(animations)), ground_(ground) {}

    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    // The table position of this entry's animation.
    virtual int32_t PickIndex();

private:
    std::vector<int32_t> animations_;
    bool ground_;
};

}  // namespace orvane
