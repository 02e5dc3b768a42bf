#pragma once

#include "states/kinda/KindAStateOf.h"

#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The guard of a kind-A character (id 64): holds the body in place and pays its stamina (the
// one-time guard cost, waived once after a dodge out of a guard, and a continuous use) while the
// guard input is held. It blocks front hits (KindAGuardDecision) and turns a fresh direction input,
// after the stick was released once, into a dodge (13) or a backstep (14).
class KindAGuardBaseState : public KindAStateOf<64> {
public:
    static constexpr int32_t Animation = 19;

    bool EnteredStill() const { return enteredStill_; }
    bool FreshGuard() const { return freshGuard_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnUpdate() override;
    void HandleCommand(int32_t command) override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void OnRelayTick1() override { freshGuard_ = false; }
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override;

private:
    bool enteredStill_ = false;
    bool freshGuard_ = false;
};

}  // namespace orvane
