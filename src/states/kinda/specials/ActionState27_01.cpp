/*
 * Runs a leap whose velocity is set once, on the first signal tick, and is not re-aimed
 * afterwards. Entry clears the flag, starts the animation and then switches the body layer. Exit
 * resets the highlight and writes back the layer that the entry saved, so the two have to stay
 * paired.
 */
#include "states/kinda/specials/ActionState27_01.h"

#include "character/hits/AttackHitModule.h"
#include "character/modules/CommandForwardModule.h"
#include "character/modules/GroundFlagModule.h"
#include "character/modules/MoveInputModule.h"
#include "character/modules/StateModule984.h"
#include "gameplay/stats/CharacterParams.h"
#include "motor/RigidMoverBody.h"
#include "motor/RootMotionBridge.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/effects/PooledEffect.h"

namespace orvane {

void ActionState27_01::CreateModules(SpecialMoves::Modules& modules) {
    KindACharacter& owner = Owner();
    const engine::Ref<CharacterBase> self(&owner);
    modules.push_back(std::make_unique<CommandForwardModule>(self, SpecialMoves::MoverRef(owner), Machine()));
    modules.push_back(std::make_unique<StateModule984>(SpecialMoves::MoverRef(owner)));
    // The hit module is bound to the same entry that OnEnter plays and the end test checks; change
    // the three together.
    modules.push_back(std::make_unique<AttackHitModule>(
        self, static_cast<float>(SpecialMoves::Params(owner).Level),
        std::vector<std::string>{SpecialMoves::EntryName(SpecialMoves::SecondEntry)}));
    modules.push_back(std::make_unique<MoveInputModule>(SpecialMoves::MoverRef(owner)));
    modules.push_back(std::make_unique<GroundFlagModule>(SpecialMoves::MoverRef(owner)));
}

void ActionState27_01::OnEnter() {
    KindACharacter& owner = Owner();
    owner.SetHighlightProfile3();
    leapDone = false;
    SpecialMoves::CrossFade(owner, SpecialMoves::SecondEntry);
    SwitchLayer();
}

void ActionState27_01::OnRelayTick1() {
    KindACharacter& owner = Owner();
    if (!leapDone) {
        SpecialMoves::Mover(owner).SetUseRootMotion(false);
        const engine::Vector3 p = SpecialMoves::PlayerUnitPosition();
        const engine::Vector3 d = p - owner.transform()->position();
        SpecialMoves::FaceTowards(owner, p);
        // The whole offset is scaled, not only y, so the speed grows with the distance: an offset
        // of (2, 0, 0) times the default 7.5 gives (15, 0, 0).
        SpecialMoves::Body(owner).SetVerticalVelocity(d * leapSpeedFactor);
        leapDone = true;
        return;
    }
    const engine::Ref<PooledEffect> effect =
        EffectPool::Instance()->Spawn(LeapEffectName, engine::Vector3::zero(), engine::Vector3(0.0f, 90.0f, 0.0f),
                                      engine::Vector3::one(), {}, false);
    // The pool may hand back no effect; the tick then ends without one.
    if (!effect) return;
    SpecialMoves::Follow(*effect, SpecialMoves::FirstAttachTransform(owner)->parent()->parent());
}

void ActionState27_01::OnExit() {
    Owner().SetHighlightProfile1();
    RestoreLayer();
}

}  // namespace orvane
