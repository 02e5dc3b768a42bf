/*
 * Answers what the kind-A hit reactions ask about their owner: who struck it, whether its health
 * is used up, which body it is, and how to turn and voice it. Extra is the strict entry to the hit
 * record and HitSource goes through it, so both throw without a record. The health and body
 * queries instead fall back to false or -1.
 */
#include "states/kinda/KindAHitParts.h"

#include "character/animation/AnimationStateNames.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/core/objects/TransformUtil.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "foundation/parameters/CharacterParameterCalculator.h"
#include "presentation/assets/AssetKeys.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <span>

namespace orvane {

RigidMoverBody& KindAHitParts::Body(const KindACharacter& owner) { return Mover(owner).Motor().Checked(); }

CharacterExtraData& KindAHitParts::Extra(const KindACharacter& owner) {
    const std::shared_ptr<CharacterExtraData>& extra = owner.ExtraData();
    if (!extra) throw engine::NullReferenceException("The character has no hit record.");
    return *extra;
}

engine::Ref<CharacterBase> KindAHitParts::HitSource(const KindACharacter& owner) {
    const engine::Ref<CharacterBase>& source = Extra(owner).LastAttacker;
    // A reference that tests false is returned as a fresh empty one, so callers need only one
    // check for "no source".
    return source ? source : engine::Ref<CharacterBase>();
}

// The pointer is borrowed from the owner's status and must not be deleted or kept beyond it.
IIntRange* KindAHitParts::Health(const KindACharacter& owner) { return Status(owner).Status.get(); }

bool KindAHitParts::HealthDepleted(const KindACharacter& owner) {
    const auto* flags = dynamic_cast<const IRangeFlags*>(Health(owner));
    // Missing health, or health without range flags, counts as not depleted, whereas
    // KindADownParts::LifeDepleted throws in that case.
    return flags && flags->IsDepleted();
}

std::shared_ptr<CharacterStatus> KindAHitParts::OwnRecord(const KindACharacter& owner) {
    return Status(owner).CharacterStatusRecord();
}

int32_t KindAHitParts::BodyId(const KindACharacter& owner) {
    const std::shared_ptr<CharacterParameterCalculator>& calculator = Status(owner).Calculator;
    return calculator ? calculator->BodyId() : -1;
}

bool KindAHitParts::IsActiveBody(const KindACharacter& owner) {
    // Tested before Instance() is used, so the answer is simply false while no registry exists.
    if (!CharacterStatusRegistry::HasInstance()) return false;
    const engine::Ref<engine::GameObject>& body = CharacterStatusRegistry::Instance()->ActiveBody;
    if (!body) return false;
    const engine::Ref<CharacterComponent> active = body->GetComponentInChildren<CharacterComponent>(true);
    return active && active.get() == static_cast<const CharacterComponent*>(&Status(owner));
}

bool KindAHitParts::IsAny(const engine::AnimatorStateInfo& info, const std::vector<int32_t>& indices) {
    // An empty list gives false.
    return std::any_of(indices.begin(), indices.end(),
                       [&](int32_t index) { return AnimationStateNames::IsState(info, index); });
}

void KindAHitParts::FaceTowardX(KindACharacter& owner, float x) {
    // An owner at x = 2 turns to yaw 90, facing +x, for a target at 5, and to 270 for a target at
    // -1. An equal x also gives 270, since the comparison is strict.
    const float yaw = x > owner.transform()->position().x ? 90.0f : 270.0f;
    TransformUtil::SetRotation(owner.transform(), engine::Quaternion::Euler(0.0f, yaw, 0.0f), false);
}

const std::vector<std::string>& KindAHitParts::ReactionVoices(int32_t hitType) {
    // Types 0 and 5 share the first voice set; any other value, even an unknown one, takes the
    // second.
    return hitType == 0 || hitType == 5 ? AssetKeys::HitVoicesA() : AssetKeys::HitVoicesB();
}

void KindAHitParts::PlayVoice(KindACharacter& owner, const std::vector<std::string>& keys) {
    // The span only views the caller's keys without copying them, so the vector must stay alive
    // during the call.
    CharacterStateSupport::PlayRandomCharacterSound(owner, owner.SoundRowId, std::span<const std::string>(keys));
}

}  // namespace orvane
