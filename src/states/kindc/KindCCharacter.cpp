/*
 * Gives the kind-C states access to the character's link, status values and motor, and carries out
 * its instant turn and near-ground recovery. Most accessors go through LinkRef, so a missing link
 * or value raises an exception at the point of use. BuildStateMachine settles the link first and
 * then fills the machine in three steps. The stamina check and the yaw keep small caches between
 * calls.
 */
#include "states/kindc/KindCCharacter.h"

#include "character/utilities/CharacterUtil.h"
#include "foundation/core/services/IGameSettings.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IFloatRange.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/core/objects/TransformUtil.h"
#include "gameplay/status/CharacterStatusRegistry.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace orvane {

KindCCharacterLink& KindCCharacter::LinkRef() const {
    if (!Link) throw engine::NullReferenceException("The kind-C character has no link component.");
    return *Link;
}

CharacterAnimation& KindCCharacter::Animation() const { return *LinkRef().Animation; }
RootMotionBridge& KindCCharacter::Motor() const { return *LinkRef().Motor; }
StatusSetup& KindCCharacter::Status() const { return *LinkRef().Status; }
StateFlagTimer& KindCCharacter::StaminaRegen() const { return *LinkRef().StaminaRegen; }
engine::Ref<engine::Transform> KindCCharacter::FixedFacingPart() const { return LinkRef().FixedFacingPart; }
engine::Ref<engine::GameObject> KindCCharacter::FlashPrefab() const { return LinkRef().FlashPrefab; }
engine::Ref<engine::Transform> KindCCharacter::FlashPoint() const { return LinkRef().FlashPoint; }
engine::Ref<engine::Object> KindCCharacter::AuxiliaryObject() const { return LinkRef().Auxiliary; }
// Unlike the accessors above, this one gives an empty reference when there is no link instead of
// throwing.
engine::Ref<HitTargetLog> KindCCharacter::HitLog() { return Link ? Link->HitLog : engine::Ref<HitTargetLog>(); }

// The record is looked up again on each call, so a state that needs several parameters does better
// to keep the reference for the length of its method.
CharacterParams& KindCCharacter::Params() const {
    const engine::Ref<CharacterParams> params = CharacterParams::FromComponentB(&LinkRef());
    if (!params) throw engine::NullReferenceException("The kind-C character has no parameter record.");
    return *params;
}

bool KindCCharacter::StaminaGate() const {
    // The states ask every update: the flags of the stamina value are looked up once per value.
    const std::shared_ptr<IFloatRange>& stamina = Status().Stamina;
    // A replaced stamina value has another pointer and triggers a new lookup. Holding the shared
    // pointer keeps the old value alive, so a new one can't reuse its address and be taken for it.
    if (stamina != gateSource_) {
        gateFlags_ = dynamic_cast<const IRangeFlags*>(stamina.get());
        gateSource_ = stamina;
    }
    // Reached with a null pointer both when there is no stamina value and when the value doesn't
    // implement IRangeFlags.
    if (!gateFlags_) throw engine::NullReferenceException("The kind-C character has no stamina gate.");
    return gateFlags_->IsDepleted();
}

IIntRange& KindCCharacter::Health() const {
    IIntRange* health = Status().Status.get();
    if (!health) throw engine::NullReferenceException("The kind-C character has no health value.");
    return *health;
}

bool KindCCharacter::HealthDepleted() const {
    // The flags are a second interface of the same health object, hence the cast; a health value
    // without them is an error, not "not depleted".
    const auto* flags = dynamic_cast<const IRangeFlags*>(&Health());
    if (!flags) throw engine::NullReferenceException("The kind-C character's health has no flags.");
    return flags->IsDepleted();
}

IIntRange& KindCCharacter::DownGauge() const {
    IIntRange* gauge = Status().BodyGauge.get();
    if (!gauge) throw engine::NullReferenceException("The kind-C character has no down gauge.");
    return *gauge;
}

bool KindCCharacter::IsActiveBody() const {
    const engine::Ref<engine::GameObject> body = CharacterStatusRegistry::Instance()->ActiveBody;
    if (!body) return false;
    const engine::Ref<CharacterComponent> component = body->GetComponent<CharacterComponent>();
    // Compares addresses, so another character's component never matches, even with equal values.
    return component && component.get() == &Status();
}

float KindCCharacter::RegenRate() const {
    const engine::Ref<IGameSettings> settings = IGameSettings::Instance();
    if (!settings) return 1.0f;
    return IsActiveBody() ? settings->PlayerFlagTime() : settings->OtherFlagTime();
}

// The rate is worked out at this call, from whichever body is active now.
void KindCCharacter::StartRegeneration() const { StaminaRegen().Start(RegenRate()); }

bool KindCCharacter::TryTurn(const engine::Vector2& input) {
    // While the motor's AllowRotation is set, the snap is refused so that the two don't both turn
    // the body.
    if (IsTurnLocked() || Motor().AllowRotation) return false;
    // Without sideways input neither facing turns; the common case of every idle frame.
    if (input.x == 0.0f) return false;
    const float yaw = Yaw();
    float target = 0.0f;
    // The side of the input first: each way snaps the yaw once.
    if (input.x < 0.0f && CharacterUtil::IsFacingPositiveX(yaw)) target = NegativeXYaw;
    else if (input.x > 0.0f && CharacterUtil::IsFacingNegativeX(yaw)) target = PositiveXYaw;
    else return false;
    const engine::Ref<engine::Transform> part = FixedFacingPart();
    // Checked before the body is touched, so a missing part leaves the facing unchanged.
    if (!part) throw engine::NullReferenceException("The kind-C character has no fixed-facing part.");
    // Must be read before the body turns; it is written back right after.
    const engine::Quaternion kept = part->rotation();
    // The yaw constants are radians and Euler takes degrees: 4.712389 becomes 270. So input x -1
    // at yaw 90 snaps the body to 270, and the same input on the next call returns false.
    TransformUtil::SetRotation(transform(), engine::Quaternion::Euler(0.0f, target * engine::Mathf::Rad2Deg, 0.0f), true);
    part->set_rotation(kept);
    return true;
}

float KindCCharacter::Yaw() const { return yaw_.Of(*transform()); }

bool KindCCharacter::HasEnough(int32_t value, int32_t required) const {
    // Equal values pass: 3 against a required 3 goes on to the stamina check. A shortfall returns
    // before the gate is asked.
    if (value < required) return false;
    return !StaminaGate();
}

float KindCCharacter::GetGroundDistance() const {
    return CharacterUtil::GroundDistanceBelow(transform()->position(), GroundRayLength);
}

void KindCCharacter::OnCommandInput(int32_t command) {
    if (command != DodgeCommand) return;
    const float distance = GetGroundDistance();
    // A distance of 0 means the ray found no ground, so it is refused too. At 0.3 the recovery
    // command is sent; at 0.6 nothing happens. Health is asked last, only when the ground is near.
    if (distance <= 0.0f || distance > NearGroundDistance || HealthDepleted()) return;
    ReceiveCommand(RecoveryCommand);
    Motor().UpdateHoldTimer(false);
}

void KindCCharacter::BuildStateMachine(Machine& machine, bool preferMainMode) {
    // A link that is already set is kept; the search covers only this character's own object.
    if (!Link) Link = GetComponent<KindCCharacterLink>();
    RegisterSecondTable(machine);
    RegisterMainTable(machine);
    // Comes last because it initialises the states that the two tables have registered and picks
    // the start state among them.
    RegisterAnyTransitionsAndStart(machine, preferMainMode);
}

void KindCCharacter::DescribeFields(engine::Fields<KindCCharacter>& f) {
    // The base fields are described first. DownTime is left out, as it is a running value and not
    // a setting.
    f.Base<CharacterBase>()("Link", &KindCCharacter::Link)("LeapSpeed", &KindCCharacter::LeapSpeed);
}

}  // namespace orvane

// Registered under the plain class name, without the namespace.
ENGINE_REGISTER_TYPE_NAMED(orvane::KindCCharacter, KindCCharacter)
