#pragma once

#include "character/modules/GroundLockModule.h"
#include "character/modules/MoveStateFlagModule.h"
#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 9: the main idle, hub of the main table. Each entry restarts the
// stamina regeneration and its tick; while the stamina is exhausted it rests (animation 22) and
// refuses commands and move input, then shows animation 25 once per stay. Holding the guard leads
// into the guard.
class KindBMainIdleState : public KindBStateOf<9> {
public:
    static constexpr int RestAnimation = 22;
    static constexpr int IdleAnimation = 25;
    // A hit is ignored while this animation (the guard's end) has played through.
    static constexpr int GuardEndAnimation = 17;

    bool Shown() const { return shown_; }

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Kind().Motor())));
        modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&Kind())));
    }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { shown_ = false; }
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;

private:
    bool shown_ = false;
};

}  // namespace orvane
