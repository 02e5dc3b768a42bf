#pragma once
// A kind-A character with the machine hooks of its kind stubbed, for tests that need the kind only.
#include "src/foundation/CharacterFixture.h"
#include "states/kinda/KindACharacter.h"

namespace chartest {

class TestKindA : public TestCharacterOf<orvane::KindACharacter> {
protected:
    orvane::KindACharacter& GetMachineOwner() override { return *this; }
    void BuildStateMachine(Machine&, bool) override {}
    void OnHighlightProfileChanging() override {}
    void OnPauseChanged() override {}
    void ApplyHitImpulse(orvane::KindACharacter&, const engine::Ref<orvane::CharacterBase>&, const orvane::AttackSpec&,
                         int32_t) override {}
    void ApplyHitKnockback(orvane::KindACharacter&, const engine::Ref<orvane::CharacterBase>&, float, float,
                           int32_t) override {}
};

}  // namespace chartest
