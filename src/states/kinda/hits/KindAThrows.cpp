/*
 * Computes the velocity a knock-back gives its target from the positions of both characters and
 * the attacker's facing.
 */
#include "states/kinda/hits/KindAThrownState.h"

#include "engine/core/Transform.h"

namespace orvane {

engine::Vector3 KindAKnockbackVelocity(const KindACharacter& owner) {
    const CharacterParams& params = KindAHitParts::Params(owner);
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    const engine::Ref<CharacterBase> source = KindAHitParts::HitSource(owner);
    if (!source) return up * params.KnockbackUpSpeed;
    engine::Vector3 d = owner.transform()->position() - source->transform()->position();
    d.z = 0.0f;
    // The height difference stays in d: an offset of (3, 4, 0) becomes (0.6, 0.8, 0), so part of
    // KnockbackSpeed goes upward.
    d = d.magnitude() > 1e-5f ? d / d.magnitude() : engine::Vector3::zero();
    engine::Vector3 v = d * params.KnockbackSpeed + up * params.KnockbackUpSpeed;
    const float facing = source->transform()->forward().x;
    if (!((v.x >= 0.0f && facing >= 0.0f) || (v.x <= 0.0f && facing <= 0.0f))) v.x = -v.x;
    return v;
}

}  // namespace orvane
