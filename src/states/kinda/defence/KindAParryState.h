#pragma once

#include "states/kinda/KindAStateOf.h"

#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The parry of a kind-A character (id 64): plays animation 17 at the parry's animator speed with
// the body held; a parryable hit restarts the parry (64) and sends command 46 to the attacker,
// any other hit is resolved as usual. Exit gives back the animator speed and the move input.
class KindAParryState : public KindAStateOf<64> {
public:
    static constexpr int32_t Animation = 17;
    static constexpr float Transition = 0.1f;
    static constexpr int32_t AnswerCommand = 46;

    const engine::Vector2& SavedMoveInput() const { return savedInput_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnExit() override;

private:
    engine::Vector2 savedInput_ = engine::Vector2::zero();
    float savedSpeed_ = 1.0f;
};

}  // namespace orvane
