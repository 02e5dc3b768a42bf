#pragma once

#include "presentation/animation/AnimStateInfoExt.h"
#include "character/hits/AttackHitModule.h"
#include "character/modules/CommandForwardModule.h"
#include "character/modules/MoveInputModule.h"
#include "character/modules/ResourceCostModule.h"
#include "character/modules/StateModule978.h"
#include "character/modules/StateModule984.h"
#include "gameplay/stats/CharacterParams.h"
#include "states/kinda/KindAGroundParts.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The module sets of the ground attacks: a chain step (forwarding, a one-time cost, root motion, hit
// windows, move input), the follow-up out of the sprint (forwarding, cost, the stop values, hit
// windows) and the single attack (root motion, hit windows, forwarding).
enum class ChainTemplate : int32_t { Chain, FollowUp, Single };
// Which follow-up commands a step keeps for the end of its animation.
enum class ChainBuffer : int32_t { None, Both, Only20 };

// What sets one ground attack of commands 17 and 20 apart: its animation and cross-fade, the cost
// field it charges (none for the single attacks), its module set and buffer, whether it waits while
// the animator cross-fades into the guard poses, and when the motor's input is cleared on entry.
struct ChainForm {
    int32_t Entry = 0;
    float Transition = 0.0f;
    int32_t CharacterParams::*Cost = nullptr;
    ChainTemplate Modules = ChainTemplate::Chain;
    ChainBuffer Buffer = ChainBuffer::None;
    bool GuardsNext = false;
    // Clears the motor's input after the cross-fade (the chain starters).
    bool StopAfterCrossFade = false;
    // Ends at once when its animation is already the finished current state, else clears the motor's
    // input before the cross-fade (the follow-up).
    bool EndsIfAlreadyFinished = false;
};

// One ground attack of commands 17 and 20 of a kind-A character: plays its animation once, lets its
// modules charge and hit, and at the end sends the follow-up pressed during it (0 = none, then event
// 0). Commands 46 and 67 always pass as events.
template <int32_t Id, const ChainForm& Form>
class KindAGroundChainState : public KindAStateOf<Id> {
public:
    static constexpr int32_t NoCommand = 0;
    // The guard poses whose cross-fade holds the chain starters' end.
    static constexpr int32_t GuardPoseA = 25;
    static constexpr int32_t GuardPoseB = 24;
    using typename KindAStateOf<Id>::Modules;

    int32_t PendingCommand() const { return pendingCommand_; }

protected:
    void CreateModules(Modules& modules) override {
        KindACharacter& owner = this->Owner();
        const engine::Ref<CharacterBase> self(&owner);
        const engine::Ref<MoverCore> mover(&KindAGroundParts::Mover(owner));
        const CharacterParams& params = KindAGroundParts::Params(owner);
        auto forward = [&] { return std::make_unique<CommandForwardModule>(self, mover, this->Machine()); };
        auto cost = [&] {
            return std::make_unique<ResourceCostModule>(engine::Ref<StatusSetup>(&KindAGroundParts::Status(owner)),
                                                        KindAGroundParts::Regen(owner),
                                                        static_cast<float>(params.*Form.Cost), false);
        };
        auto hits = [&] {
            return std::make_unique<AttackHitModule>(self, static_cast<float>(params.Level),
                                                     KindAGroundParts::AnimationName(Form.Entry));
        };
        if constexpr (Form.Modules == ChainTemplate::Chain) {
            modules.push_back(forward());
            modules.push_back(cost());
            modules.push_back(std::make_unique<StateModule984>(mover));
            modules.push_back(hits());
            modules.push_back(std::make_unique<MoveInputModule>(mover));
        } else if constexpr (Form.Modules == ChainTemplate::FollowUp) {
            modules.push_back(forward());
            modules.push_back(cost());
            modules.push_back(std::make_unique<StateModule978>(
                mover, StateModule978::Tuning{params.StopDeceleration, params.StopFriction}));
            modules.push_back(hits());
        } else {
            modules.push_back(std::make_unique<StateModule984>(mover));
            modules.push_back(hits());
            modules.push_back(forward());
        }
    }

    void OnEnter() override {
        KindACharacter& owner = this->Owner();
        if constexpr (Form.Buffer != ChainBuffer::None) pendingCommand_ = NoCommand;
        CharacterAnimation& animation = KindAGroundParts::Animation(owner);
        if constexpr (Form.EndsIfAlreadyFinished) {
            const engine::AnimatorStateInfo info = animation.GetCurrentStateInfo();
            if (KindAGroundParts::Is(info, Form.Entry) && AnimStateInfoExt::IsFinished(info)) {
                this->Send(0);
                return;
            }
            StopMotor(owner);
        }
        animation.CrossFade(Form.Entry, Form.Transition, 0.0f);
        if constexpr (Form.StopAfterCrossFade) StopMotor(owner);
    }

    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if constexpr (Form.GuardsNext) {
            const engine::AnimatorStateInfo next =
                KindAGroundParts::Animation(this->Owner()).TargetAnimator->GetNextAnimatorStateInfo(0);
            if (KindAGroundParts::Is(next, GuardPoseA) || KindAGroundParts::Is(next, GuardPoseB)) return;
        }
        if (!AnimStateInfoExt::IsFinished(info) || !KindAGroundParts::Is(info, Form.Entry)) return;
        if constexpr (Form.Buffer != ChainBuffer::None) {
            if (pendingCommand_ != NoCommand) {
                this->Send(pendingCommand_);
                pendingCommand_ = NoCommand;
                return;
            }
        }
        this->Send(0);
    }

    void HandleCommand(int32_t command) override {
        if (command == 46 || command == 67) {
            this->Send(command);
            return;
        }
        if constexpr (Form.Buffer == ChainBuffer::Both) {
            if (command == 17 || command == 20) pendingCommand_ = command;
        } else if constexpr (Form.Buffer == ChainBuffer::Only20) {
            if (command == 20) pendingCommand_ = command;
        }
    }

private:
    static void StopMotor(KindACharacter& owner) { KindAGroundParts::Mover(owner).SetMoveInput(engine::Vector3::zero()); }

    int32_t pendingCommand_ = NoCommand;
};

// The forms of the eight ground attacks.
namespace chainform {
inline constexpr ChainForm Step17A{.Entry = 49, .Cost = &CharacterParams::ChainCost17A, .Buffer = ChainBuffer::Both,
                                   .GuardsNext = true, .StopAfterCrossFade = true};
inline constexpr ChainForm Step17B{.Entry = 51, .Cost = &CharacterParams::ChainCost17B, .Buffer = ChainBuffer::Both};
inline constexpr ChainForm Step17C{.Entry = 52, .Cost = &CharacterParams::ChainCost17C, .Buffer = ChainBuffer::Both};
inline constexpr ChainForm Step20A{.Entry = 53, .Cost = &CharacterParams::ChainCost20A, .Buffer = ChainBuffer::Only20,
                                   .GuardsNext = true, .StopAfterCrossFade = true};
inline constexpr ChainForm Step20B{.Entry = 54, .Transition = CharacterAnimation::DefaultTransitionRequest,
                                   .Cost = &CharacterParams::ChainCost20B};
inline constexpr ChainForm FollowUp20{.Entry = 48, .Transition = CharacterAnimation::DefaultTransitionRequest,
                                      .Cost = &CharacterParams::FollowUpCost20, .Modules = ChainTemplate::FollowUp,
                                      .EndsIfAlreadyFinished = true};
inline constexpr ChainForm SingleA{.Entry = 59, .Transition = CharacterAnimation::DefaultTransitionRequest,
                                   .Modules = ChainTemplate::Single};
inline constexpr ChainForm SingleB{.Entry = 58, .Transition = CharacterAnimation::DefaultTransitionRequest,
                                   .Modules = ChainTemplate::Single};
}  // namespace chainform

}  // namespace orvane
