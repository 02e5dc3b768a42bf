#pragma once

#include "character/modules/MoveInputModule.h"
#include "states/kindc/attacks/KindCMainLeapAttack.h"

namespace orvane {

// Kind-C action state of id 17: the leap attack out of the main idle and walk (animation 49), at the
// character's current attack value; move input reaches the motor while it runs. Of the commands it
// passes on only the two its table leads elsewhere: 67, the recoil a player-side guard sends the
// attacker whose blow it parried (to the stagger), and 46, which an AI guard sends a frontal attacker
// (to the hold reaction). Both reach an attacker only as commands, so without them the table's two
// entries could never be taken. Every other command is dropped.
class KindCLeapAttackState : public KindCMainLeapAttack<17, 49> {
protected:
    int32_t Cost() const override { return Self().Params().ChainCost17A; }
    float Power() const override {
        const IIntRange* attack = Self().Status().Strength.get();
        if (!attack) throw engine::NullReferenceException("The kind-C character has no attack value.");
        return static_cast<float>(attack->CurrentValue());  // the stored value, without bonuses
    }
    void HandleCommand(int32_t command) override {
        if (command == 46 || command == 67) Send(command);
    }
    void CreateModules(Modules& modules) override {
        KindCMainLeapAttack::CreateModules(modules);
        modules.push_back(std::make_unique<MoveInputModule>(engine::Ref<MoverCore>(&Self().Motor())));
    }
};

}  // namespace orvane
