/*
 * Runs an idle that checks before it acts. Entry either hands over at once to event 64 or stops
 * the mover and plays the idle; after that, move input turns the owner and sends event 1, and
 * commands go out as events of the same number once their stamina cost is covered.
 */
#include "states/kinda/ground/KindAPlainIdleState.h"

#include "foundation/core/numeric/IFloatRange.h"
#include "states/kinda/KindAGroundParts.h"

#include <optional>

namespace orvane {

using Parts = KindAGroundParts;

void KindAPlainIdleState::OnEnter() {
    KindACharacter& owner = Owner();
    // The return keeps the idle animation from starting over the state that event 64 asks for.
    if (owner.CommandLatch()) {
        Send(64);
        return;
    }
    Parts::Mover(owner).SetMoveInput(engine::Vector3::zero());
    Parts::PlayIdleByFacing(owner, Parts::MainIdleNegativeX, Parts::MainIdlePositiveX, 0.5f);
}

void KindAPlainIdleState::HandleMoveInput(const engine::Vector2& input) {
    Owner().TryTurn(input);
    if (!Parts::IsZero(input)) Send(1);
}

void KindAPlainIdleState::HandleCommand(int32_t command) {
    KindACharacter& owner = Owner();
    const CharacterParams& params = Parts::Params(owner);
    // Stays empty for commands without a cost, which then skip the stamina test below.
    std::optional<int32_t> cost;
    switch (command) {
        case 12: cost = params.JumpCost; break;
        case 13: cost = params.DefendCost; break;
        case 17: cost = params.ChainCost17A; break;
        case 20: cost = params.ChainCost20A; break;
        default: break;
    }
    if (cost) {
        // The cast cuts the fraction off, so 9.9 stamina is compared as 9 and a cost of 10 is
        // measured against that.
        const auto value = static_cast<int32_t>(Parts::Status(owner).Stamina->CurrentValue());
        if (!owner.HasEnough(value, *cost)) return;
    }
    Send(command);
}

}  // namespace orvane
