#pragma once

#include "character/modules/GroundLockModule.h"
#include "gameplay/stats/CharacterParams.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "motor/RootMotionBridge.h"
#include "states/kinda/KindADownParts.h"
#include "states/kinda/KindAGroundParts.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <memory>

namespace orvane {

// A kind-A character lying on the ground (state 54; Side only tells the two classes apart). The
// previous animation keeps playing and the body is held in place. It lies until
// KindACharacter::DownedTime reaches the downed duration computed on entry, then gets up (0); after
// DownedAttackDelay commands 17 and 20 attack from the ground, and after DownedRecoverDelay any
// other command gets it up at once. Getting up resets the down gauge and the downed time; hits are
// resolved (42, 43, 52 and 53 lead into the struck-while-down state).
template <int32_t Side>
class KindALyingState : public KindAStateOf<54> {
public:
    // The meal modifier kind whose rate lowers the player's downed-time modifier.
    static constexpr int32_t DownMealKind = 11;

    float DownDuration() const { return downDuration_; }

    // The downed duration of the owner: the base for a character without the player tag; for the
    // player the base times m, where m is 1 while the registry's down modifier is 0, else that
    // modifier less the meal effect rate of kind 11.
    static float DownDurationOf(const KindACharacter& owner) {
        const float base = KindAGroundParts::Params(owner).DownedDurationBase;
        if (!owner.CompareTag(CharacterBase::kPlayerSideTag)) return base;
        const engine::Ref<CharacterStatusRegistry> registry = CharacterStatusRegistry::Instance();
        const float modifier = registry->DownModifier();
        const float m = modifier == 0.0f ? 1.0f : modifier - registry->GetMealEffectRate(DownMealKind);
        return m * base;
    }

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(
            std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&KindAGroundParts::Mover(this->Owner()))));
    }

    void OnEnter() override {
        KindACharacter& owner = this->Owner();
        KindAGroundParts::StartRegeneration(owner);
        downDuration_ = DownDurationOf(owner);
    }

    void OnUpdate() override {
        KindACharacter& owner = this->Owner();
        owner.DownedTime += engine::Time::deltaTime();
        if (owner.DownedTime >= downDuration_) GetUp(0);
    }

    void HandleCommand(int32_t command) override {
        const KindACharacter& owner = this->Owner();
        const CharacterParams& params = KindAGroundParts::Params(owner);
        if (owner.DownedTime >= params.DownedAttackDelay && (command == 17 || command == 20)) {
            GetUp(command);
        } else if (owner.DownedTime >= params.DownedRecoverDelay) {
            GetUp(0);
        }
    }

    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override { this->ResolveHit(attack); }

private:
    void GetUp(int32_t event) {
        KindACharacter& owner = this->Owner();
        KindADownParts::ResetDownGauge(owner);
        this->Send(event);
        owner.DownedTime = 0.0f;
    }

    float downDuration_ = 0.0f;
};

}  // namespace orvane
