/*
 * Launches the character when it is knocked back, taking the direction from the attacker when
 * there is one and from its own facing otherwise.
 */
#include "states/kindb/hits/KindBKnockbackState.h"

namespace orvane {

void KindBKnockbackState::OnEnter() {
    KindBCharacter& owner = Kind();
    owner.DownTime = 0.0f;
    ResetFlags();
    Stop();
    // Turning comes before Play, since the animation depends on the side faced.
    FaceAttacker();
    Play(Side(AnimationNegativeX, AnimationPositiveX));
    const CharacterParams& params = owner.Params();
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    engine::Vector3 velocity;
    if (const engine::Ref<CharacterBase> source = HitSource()) {
        const engine::Vector3 toward = (source->transform()->position() - owner.transform()->position()).normalized();
        velocity = toward * params.KnockbackSpeed + up * params.KnockbackUpSpeed;
        const float facing = source->transform()->forward().x;
        const bool sameSign = (velocity.x >= 0.0f && facing >= 0.0f) || (velocity.x <= 0.0f && facing <= 0.0f);
        // With the attacker at x 0 facing +x and the character at x 2, toward.x is -1, so x is
        // flipped and the launch goes to +x, away from the attacker.
        if (!sameSign) velocity.x = -velocity.x;
    } else {
        velocity = -owner.transform()->forward() * params.KnockbackSpeed + up * params.KnockbackUpSpeed;
    }
    RigidMoverBody& body = owner.Body();
    body.StopMotion();
    body.SetVerticalVelocity(velocity);
    body.ForceUngrounded(UngroundedSeconds);
}

}  // namespace orvane
