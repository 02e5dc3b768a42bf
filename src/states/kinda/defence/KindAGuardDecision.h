#pragma once

#include "foundation/hits/AttackSpec.h"
#include "foundation/hits/CharacterExtraData.h"
#include "character/machine/CharacterState.h"
#include "character/status/StatusSetup2.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/CurveMath.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "states/kinda/KindACharacter.h"
#include "states/kinda/defence/KindADefenceParts.h"

#include "engine/core/Exceptions.h"

#include <cstdint>
#include <memory>

namespace orvane {

// How a kind-A guard takes a hit: a hit from behind is blocked only from the listed attacker types
// in the listed states, a guard-piercing hit is never blocked (both go to the common hit
// resolution); a blocked hit is recorded with the ratio-curve amount, may stagger the attacker and
// sends the guarded hit (66). Shared by the guard and the guarded hit, which differ only in whether
// event 46 (attack kind 5) goes before or after the hit notice.
struct KindAGuardDecision {
    static constexpr int32_t CounterAttackKind = 5;
    static constexpr int32_t StaggerCommand = 67;

    enum class Order { CounterFirst, NoticeFirst };

    // Whether a hit from behind by an attacker of this type in this state is blocked.
    static bool BlocksFromBehind(int32_t type, int32_t state) {
        if (type == 9 || type == 13 || type == 16) return state == 26;
        if (type == 10) return state == 27;
        if (type == 19) return state == 26 || state == 27 || state == 28;
        return false;
    }

    // Whether a block by this owner staggers the attacker.
    static bool StaggersAttacker(const KindACharacter& owner) {
        const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest();
        if (quest && quest->IsQuestSpecialCharacter(owner)) return true;
        return !GameState::IsQuestActive && KindADefenceParts::IsPlayerSideOrSpecial(owner);
    }

    // The amount a blocked hit records: the ratio curve over the attack's power and the owner's
    // defence, from the player side's attack strength (1 for any other attacker).
    static int32_t BlockedAmount(const KindACharacter& owner, const AttackSpec& attack) {
        int32_t base = 1;
        if (KindADefenceParts::IsPlayerSide(*attack.Attacker)) {
            const engine::Ref<StatusSetup2> soul = GlobalGameState::StatusSetup();
            if (!soul->Strength) throw engine::NullReferenceException("The soul status has no attack strength.");
            base = soul->Strength->Value();
        }
        const auto& defence = KindADefenceParts::Status(owner).Trunk;
        if (!defence) throw engine::NullReferenceException("The status has no defence value.");
        return CurveMath::ApplyRatioCurve(base, attack.Power, defence->CurrentValue(), attack.DefinitionFloat1());
    }

    static void Resolve(CharacterState<KindACharacter>& state, const std::shared_ptr<AttackSpec>& attack, Order order) {
        if (!attack) throw engine::NullReferenceException("There is no hit to guard.");
        KindACharacter& owner = state.Owner();
        const engine::Ref<CharacterBase>& attacker = attack->Attacker;
        // An attack whose attacker is gone has nobody to block or stagger: the common resolution.
        if (!attacker) {
            state.ResolveHit(attack);
            return;
        }
        if (!state.IsHitFromFront(*attack) && !BlocksFromBehind(attacker->KindCode, attacker->CurrentStateId())) {
            state.ResolveHit(attack);
            return;
        }
        if (attack->DefinitionFlag5()) {
            state.ResolveHit(attack);
            return;
        }
        const int32_t amount = BlockedAmount(owner, *attack);
        ExtraOf(owner).RecordHit(amount, attack->ParamB(), attack->Rate(), attack->RateB(), attack->ParamA,
                                 attack->HitKind(), attacker, attack->HitPoint());
        auto& machine = state.Machine();
        const bool counter = attack->ParamA == CounterAttackKind;
        if (order == Order::CounterFirst && counter) machine.SendEvent(ToEvent(46));
        owner.SetTarget(attacker, true);
        if (order == Order::NoticeFirst && counter) machine.SendEvent(ToEvent(46));
        if (StaggersAttacker(owner)) {
            attacker->ReceiveCommand(StaggerCommand);
            CharacterExtraData& recoil = ExtraOf(*attacker);
            recoil.LastAttacker = engine::Ref<CharacterBase>(&owner);
            recoil.ParryNoticeOff = attack->DefinitionFlag6();
            if (attack->Effects) recoil.Effects.insert(recoil.Effects.end(), attack->Effects->begin(), attack->Effects->end());
        }
        machine.SendEvent(ToEvent(66));
    }

    static CharacterExtraData& ExtraOf(const CharacterBase& character) {
        const auto& extra = character.ExtraData();
        if (!extra) throw engine::NullReferenceException("The character has no extra data.");
        return *extra;
    }
};

}  // namespace orvane
