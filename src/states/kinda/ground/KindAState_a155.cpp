/*
 * Runs a slow move that lasts until a command is sent on as an event. Zero move input only stops
 * the mover and does not end the state.
 */
#include "states/kinda/ground/KindAState_a155.h"

#include "states/kinda/KindAGroundParts.h"

namespace orvane {

using Parts = KindAGroundParts;

void KindAState_a155::OnEnter() {
    KindACharacter& owner = Owner();
    Parts::Mover(owner).SetMoveInput(engine::Vector3::zero());
    // If the animation is already current, neither it nor its sound starts again.
    if (Parts::CurrentIs(owner, SlowMoveAnimation)) return;
    Parts::Animation(owner).CrossFade(SlowMoveAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    PlayCharacterSound(owner.SoundRowId, SoundPart1, SoundPart2, -1, 1.0f);
}

void KindAState_a155::HandleMoveInput(const engine::Vector2& input) {
    KindACharacter& owner = Owner();
    owner.TryTurn(input);
    const CharacterParams& params = Parts::Params(owner);
    // Input (0.5, 0) with RunSpeedX 4 moves at x = 2.
    Parts::Mover(owner).SetMoveInput(engine::Vector3(input.x * params.RunSpeedX, 0.0f, input.y * params.RunSpeedZ));
}

void KindAState_a155::HandleCommand(int32_t command) { Send(command); }

}  // namespace orvane
