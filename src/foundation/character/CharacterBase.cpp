/*
 * Decides how a character answers a hit: ReactionFor only reads the reaction flags, while
 * AbsorbCountedHit advances the hit counter and can end its own counting.
 */
#include "foundation/character/CharacterBase.h"

#include "engine/core/GameObject.h"

namespace orvane {

CharacterBase::CharacterBase() : flag24_(true), extraData_(std::make_shared<CharacterExtraData>()) {}

HitReaction CharacterBase::ReactionFor(int32_t reactionKind, bool fromFront) const {
    using K = HitReaction::Kind;
    // The filters are tried in the order 2-and-3, 3-only, 2-only; the first one set decides alone,
    // and kinds it does not let through give no reaction.
    if (reactKinds2And3_) {
        if (reactionKind == 2 && !ignoreReactionKind2_) return {K::Reaction2};
        if (reactionKind == 3) return {K::Reaction3};
        return {};
    }
    if (reactKind3Only_) {
        if (reactionKind == 3 && !reactKind2Only_) return {K::Reaction3};
        return {};
    }
    if (reactKind2Only_) {
        if (reactionKind == 2 && !ignoreReactionKind2_) return {K::Reaction2};
        return {};
    }
    // An ignored kind 2 is not dropped here but falls through to the general events: from the
    // front in state 10 it gives event 42.
    if (reactionKind == 2 && !ignoreReactionKind2_) return {K::Reaction2};
    if (reactionKind == 3) return {K::Reaction3};
    if (reactionKind == 4) return {K::Event, fromFront ? 49 : 50};
    const int32_t state = CurrentStateId();
    if (state == 52 || state == 53) return {};
    return {K::Event, fromFront ? 42 : 43};
}

bool CharacterBase::AbsorbCountedHit() {
    if (!countHits_) return false;
    ++hitCount_;
    // With a limit of 3 the third hit is still absorbed and the fourth is not; a limit of 0 counts
    // on without end. The count is not reset here.
    if (hitCountLimit_ != 0 && hitCount_ >= hitCountLimit_) {
        hitCountLimit_ = 0;
        countHits_ = false;
    }
    return true;
}

}  // namespace orvane

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterBase, CharacterBase)
