#pragma once

#include "foundation/hits/AttackSpec.h"
#include "character/animation/CharacterAnimation.h"
#include "foundation/hits/IHitListener.h"
#include "gameplay/KindACharacterLink.h"
#include "motor/MoverCore.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"

#include <memory>
#include <optional>

namespace orvane {

// Freezes its character and the attacker (animation and body) for AttackSpec::ParamC whole seconds
// whenever the character's hit log accepts a hit. A new hit during a freeze freezes again and
// restarts the time. A freeze still held when the listener is destroyed is released then, as the
// timer would have released it.
class HitFreezeListener : public engine::MonoBehaviour, public IHitListener {
public:
    // The own character's link: its animation, hit log and mover holder.
    engine::Ref<KindACharacterLink> Link;
    // The running unfreeze timer.
    rx::Disposable Timer;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // From the hit log.
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override { OnAttacked(*attack); }
    void OnAttacked(const AttackSpec& attack);

    // Whether a freeze is held.
    bool IsFreezing() const { return freeze_.has_value(); }

    static void DescribeFields(engine::Fields<HitFreezeListener>& f) { f("Link", &HitFreezeListener::Link); }

private:
    // What one freeze holds.
    struct Freeze {
        engine::Ref<CharacterAnimation> OwnAnimation;
        engine::Ref<CharacterAnimation> AttackerAnimation;
        engine::Ref<MoverCore> AttackerMover;
        engine::Ref<MoverCore> OwnMover;
    };
    // Lets go of what the freeze holds and is still there; parts the next freeze holds again stay.
    static void Release(const Freeze& freeze, const Freeze* next);

    std::optional<Freeze> freeze_;
};

}  // namespace orvane
