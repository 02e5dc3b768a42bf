/*
 * Plays a stance change and swaps the character's parts partway through it. Entry picks the
 * animation by facing, a relay tick from the animation switches one part off and another on, and
 * the finished animation sends event 0. relayCount_ tells the first tick of an entry from later
 * ones, which matters only for kinds with two forms. One template serves both directions, and
 * Ready decides which way the parts and the stance mode go.
 */
#include "states/kinda/ground/KindAStanceState.h"

#include "presentation/animation/AnimStateInfoExt.h"
#include "character/utilities/CharacterUtil.h"
#include "character/modules/StateModule984.h"
#include "rendering/highlight/HighlightEffect.h"
#include "states/kinda/KindAGroundParts.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <memory>
#include <utility>

namespace orvane {

using Parts = KindAGroundParts;

namespace {

// The two part keys a signal switches, in switching order, with the state each gets.
using PartSwitch = std::pair<std::pair<int32_t, bool>, std::pair<int32_t, bool>>;

// Kinds 5, 13, 16 and 20 carry two weapon forms: their first signal after entry and the later ones
// switch different keys.
bool HasTwoForms(int32_t kind) { return kind == 5 || kind == 13 || kind == 16 || kind == 20; }

// Readying first swaps key 0 for key 1, and on later ticks key 2 for key 3.
PartSwitch ReadySwitch(bool later) {
    return later ? PartSwitch{{2, false}, {3, true}} : PartSwitch{{0, false}, {1, true}};
}

// Kind 20 undoes the readying pairs in the same order: 1 back to 0, then 3 back to 2. The other
// two-form kinds cross them: key 2 on with 1 off, then key 0 on with 3 off.
PartSwitch LeaveSwitch(int32_t kind, bool later) {
    if (kind == 20) return later ? PartSwitch{{2, true}, {3, false}} : PartSwitch{{0, true}, {1, false}};
    return later ? PartSwitch{{0, true}, {3, false}} : PartSwitch{{2, true}, {1, false}};
}

}  // namespace

template <int32_t Id, bool Ready>
void KindAStanceState<Id, Ready>::CreateModules(Modules& modules) {
    modules.push_back(std::make_unique<StateModule984>(engine::Ref<MoverCore>(&Parts::Mover(this->Owner()))));
}

template <int32_t Id, bool Ready>
void KindAStanceState<Id, Ready>::OnEnter() {
    KindACharacter& owner = this->Owner();
    // Each entry must start at 0, or its first tick would pick the later pair.
    relayCount_ = 0;
    // The mode is set on entering the ready state but cleared on leaving the other one, so it
    // stays on during the whole put-away animation and is cleared even when something interrupts
    // that animation.
    if constexpr (Ready) owner.SetStanceMode(true);
    Parts::Mover(owner).SetMoveInput(engine::Vector3::zero());
    const float yaw = engine::Quaternion::LookRotation(owner.transform()->forward()).eulerAngles().y;
    Parts::Animation(owner).CrossFade(CharacterUtil::IsFacingPositiveX(yaw) ? PositiveXAnimation : NegativeXAnimation,
                                      CharacterAnimation::DefaultTransitionRequest, 0.0f);
}

template <int32_t Id, bool Ready>
void KindAStanceState<Id, Ready>::OnExit() {
    if constexpr (!Ready) this->Owner().SetStanceMode(false);
}

template <int32_t Id, bool Ready>
void KindAStanceState<Id, Ready>::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (!AnimStateInfoExt::IsFinished(info)) return;
    // A finished animation other than these two, such as one still reported from before the
    // cross-fade, must not end the state.
    if (Parts::Is(info, NegativeXAnimation) || Parts::Is(info, PositiveXAnimation)) this->Send(0);
}

template <int32_t Id, bool Ready>
void KindAStanceState<Id, Ready>::OnRelayTick1() {
    KindACharacter& owner = this->Owner();
    const int32_t kind = owner.KindCode;
    // The pair for kinds with one form: readying gives 0 off and 1 on, leaving gives 0 on and 1
    // off.
    PartSwitch parts{{0, !Ready}, {1, Ready}};
    if (HasTwoForms(kind)) {
        const bool later = relayCount_ != 0;
        ++relayCount_;
        parts = Ready ? ReadySwitch(later) : LeaveSwitch(kind, later);
    }
    Parts::SetVariantParts(owner, {parts.first, parts.second});
    owner.Link.Checked().Highlight->Refresh(true);
}

// The member bodies live in this file and the header declares these two instantiations extern, so
// another Id needs its own line in both places.
template class KindAStanceState<10, true>;
template class KindAStanceState<11, false>;

}  // namespace orvane
