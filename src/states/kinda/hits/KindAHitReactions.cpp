/*
 * Runs hit reactions 42 and 43 from entry to exit. Entry clears the held command and the window
 * flag, stops the owner, picks an animation and, off the player side, turns the owner to its
 * attacker. From then on animator updates watch for the end and for a held guard, while commands
 * come in on their own path. The two paths meet in buffered_ and windowOpen_.
 */
#include "character/modules/SpawnOnEnterModule.h"
#include "character/modules/TimedSuppressModule.h"
#include "foundation/character/CharacterComponent.h"
#include "states/kinda/hits/KindAHitReactionState.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace orvane {

template <int32_t Id>
void KindAHitReactionStateOf<Id>::CreateModules(Modules& modules) {
    KindACharacter& owner = this->Owner();
    const float factor = pushFactor_ < 0.0f ? Parts::Params(owner).GuardPushback : pushFactor_;
    modules.push_back(std::make_unique<TimedSuppressModule>(engine::Ref<CharacterBase>(&owner),
                                                            engine::Ref<MoverCore>(&Parts::Mover(owner)), factor));
    modules.push_back(std::make_unique<SpawnOnEnterModule>(engine::Ref<CharacterBase>(&owner),
                                                           engine::Ref<CharacterComponent>(&Parts::Status(owner)),
                                                           Parts::Regen(owner)));
}

// The pool keeps the two indexes not picked last, and entry resets neither it nor lastIndex_, so
// the rule holds from one hit to the next. The draw comes before the previous index goes back in:
// with pool {0, 2} and last 1, drawing 2 leaves {0, 1}.
template <int32_t Id>
int32_t KindAHitReactionStateOf<Id>::PickIndex() {
    const int32_t r = engine::Random::Range(0, static_cast<int32_t>(pool_.size()));
    const int32_t index = pool_[static_cast<size_t>(r)];
    if (lastIndex_ >= 0 && std::find(pool_.begin(), pool_.end(), lastIndex_) == pool_.end())
        pool_.push_back(lastIndex_);
    pool_.erase(std::find(pool_.begin(), pool_.end(), index));
    lastIndex_ = index;
    return index;
}

template <int32_t Id>
bool KindAHitReactionStateOf<Id>::IsOwn(const engine::AnimatorStateInfo& info) const {
    return std::any_of(first_.begin(), first_.end(), [&](int32_t a) { return Parts::Is(info, a); }) ||
           std::any_of(second_.begin(), second_.end(), [&](int32_t a) { return Parts::Is(info, a); });
}

template <int32_t Id>
void KindAHitReactionStateOf<Id>::OnEnter() {
    KindACharacter& owner = this->Owner();
    buffered_ = -1;
    windowOpen_ = false;
    // Must be read before the CrossFade below, while the animator still shows what played before
    // this entry.
    continuing_ = IsOwn(Parts::Animation(owner).GetCurrentStateInfo());
    Parts::Stop(owner);
    const int32_t index = PickIndex();
    const int32_t hitType = Parts::Extra(owner).LastParamB;
    if (voice_) Parts::PlayVoice(owner, Parts::ReactionVoices(hitType));
    Parts::Animation(owner).CrossFade((Parts::ReactionFirstTable(hitType) ? first_ : second_)[static_cast<size_t>(index)], 0.0f, 0.0f);
    if (Parts::IsPlayerSide(owner)) return;
    // An attacker that is gone leaves the facing as it is.
    if (const engine::Ref<CharacterBase> source = Parts::HitSource(owner))
        Parts::FaceTowardX(owner, source->transform()->position().x);
}

template <int32_t Id>
void KindAHitReactionStateOf<Id>::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    KindACharacter& owner = this->Owner();
    bool skipEnd = false;
    // After a repeated hit the animator can still report the old animation at time 1 or more. The
    // end is skipped until an update shows a time below 1; otherwise the new reaction would finish
    // at once.
    if (continuing_) {
        if (info.normalizedTime() < 1.0f) {
            continuing_ = false;
            return;
        }
        skipEnd = true;
    }
    if (!skipEnd && AnimStateInfoExt::IsFinished(info) && IsOwn(info)) {
        if (owner.StanceMode()) {
            if (buffered_ != -1) this->Send(buffered_);
            this->Send(0);
        } else {
            this->Send(9);
        }
    }
    if (windowOpen_ && owner.CommandLatch() && !Parts::IsPlayerSide(owner)) this->Send(64);
}

template <int32_t Id>
void KindAHitReactionStateOf<Id>::HandleCommand(int32_t command) {
    // 51 goes out ahead of the player-side test, so a player-side owner sends it too, while its
    // other commands are dropped.
    if (command == 51) {
        this->Send(51);
        if (Command51Stops()) return;
    }
    if (Parts::IsPlayerSide(this->Owner())) return;
    if (windowOpen_)
        this->Send(command);
    else
        buffered_ = command;
}

template class KindAHitReactionStateOf<42>;
template class KindAHitReactionStateOf<43>;

}  // namespace orvane
