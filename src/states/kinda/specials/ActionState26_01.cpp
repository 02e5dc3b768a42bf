/*
 * Turns an effect cue into a pooled effect, either attached to the owner or placed once in the
 * world, and deactivates the last one kept when the state ends.
 */
#include "states/kinda/specials/ActionState26_01.h"

#include "foundation/character/EventRecordB.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/PooledEffect.h"

#include "engine/core/Exceptions.h"

#include <memory>

namespace orvane {

void ActionState26_01::OnRelayEvent2(const std::any& payload) {
    const auto* cue = std::any_cast<std::shared_ptr<EventRecordB>>(&payload);
    if (!cue || !*cue) throw engine::NullReferenceException("ActionState26_01: an effect event without a cue.");
    const EventRecordB& effect = **cue;
    KindACharacter& owner = Owner();
    const bool attach = effect.Int6 != 0;
    // An attached effect gets the raw offset; a free one needs a world point, so with the owner at
    // (5, 0, 0), unrotated and unscaled, offset (1, 2, 0) becomes (6, 2, 0).
    const engine::Vector3 position = attach ? effect.VectorA : owner.transform()->TransformPoint(effect.VectorA);
    const engine::Vector3 rotation = owner.transform()->eulerAngles() + effect.VectorB;
    heldEffect = EffectPool::Instance()->Spawn(effect.Reference4, position, rotation, effect.VectorC,
                                               attach ? owner.gameObject() : engine::Ref<engine::GameObject>(), false);
}

void ActionState26_01::OnExit() {
    Owner().SetHighlightProfile1();
    if (heldEffect) {
        heldEffect->Deactivate();
        heldEffect = {};
    }
}

}  // namespace orvane
