/*
 * Implements the kind-B character: access to its motor and parameters, the turn and near-ground
 * recovery commands, and the set-up of its state machine. Set-up finds the link component, fills
 * both state tables, adds the any-state transitions, initialises the states and then picks the
 * start state from the stored status. Much of the class reads its parts through Link, so the link
 * has to be in place before those methods run. Missing required parts raise a null reference
 * exception, while optional ones fall back to a default answer.
 */
#include "states/kindb/KindBCharacter.h"

#include "character/utilities/CharacterUtil.h"
#include "foundation/core/services/IGameSettings.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "motor/RigidMoverBody.h"
#include "motor/RootMotionBridge.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/core/GameObject.h"

namespace orvane {

RigidMoverBody& KindBCharacter::Body() const {
    RigidMoverBody* body = Motor().Motor().get();
    if (!body) throw engine::NullReferenceException("The kind-B motor has no rigid-body mover.");
    return *body;
}

CharacterParams& KindBCharacter::Params() const {
    CharacterParams* params = CharacterParams::FromComponentB(Link.get()).get();
    if (!params) throw engine::NullReferenceException("The kind-B character has no parameter record.");
    return *params;
}

bool KindBCharacter::IsActiveBody() const {
    const engine::Ref<CharacterStatusRegistry> registry = CharacterStatusRegistry::Instance();
    // Any missing piece answers false, so RegenRate then uses the rate of the non-active
    // characters.
    if (!registry || !registry->ActiveBody || !Link || !Link->Status) return false;
    const engine::Ref<CharacterComponent> active = registry->ActiveBody->GetComponent<CharacterComponent>();
    return active && active == engine::Ref<CharacterComponent>(Link->Status);
}

float KindBCharacter::RegenRate() const { return IGameSettings::FlagTimeFor(IsActiveBody()); }

float KindBCharacter::Yaw() const { return yaw_.Of(*transform()); }

bool KindBCharacter::TryTurn(const engine::Vector2& input) {
    if (IsTurnLocked()) return false;
    RootMotionBridge& mover = Motor();
    if (mover.AllowRotation) return false;
    // No sideways input never points against the facing.
    if (input.x == 0.0f) return false;
    // Yaw 90 faces +x, so an input x of -1 asks for a turn there and 0.5 does not; at yaw 270 it
    // is the other way round.
    if (!CharacterUtil::PointsAgainstFacing(Yaw(), input.x)) return false;
    ReceiveCommand(TurnCommand);
    mover.SetMoveInput(engine::Vector3(input.x, input.y, 0.0f));
    return true;
}

bool KindBCharacter::HasEnough(int32_t value, int32_t required) const {
    if (value < required) return false;
    return !StaminaGate().IsDepleted();
}

float KindBCharacter::GetGroundDistance() const {
    return CharacterUtil::GroundDistanceBelow(transform()->position(), GroundRayLength);
}

void KindBCharacter::OnCommandInput(int32_t command) {
    if (command != DodgeCommand) return;
    const float distance = GetGroundDistance();
    // Zero means that no ground was found within the ray, not that the character touches it, so it
    // must not convert. A distance of 0.3 or 0.5 does, 0.6 does not.
    if (distance <= 0.0f || distance > RecoveryHeight) return;
    if (Health().IsDepleted()) return;
    ReceiveCommand(RecoveryCommand);
    Motor().UpdateHoldTimer(false);
}

engine::Ref<HitTargetLog> KindBCharacter::HitLog() { return GetComponent<HitTargetLog>(); }

void KindBCharacter::BuildStateMachine(Machine& machine, bool preferMainMode) {
    // Comes first because choosing the start state reads Status() through the link. A link that is
    // already set is kept.
    if (!Link) Link = GetComponent<KindBCharacterLink>();
    RegisterSecondTable(machine);
    RegisterMainTable(machine);
    RegisterAnyTransitionsAndStart(machine, preferMainMode);
}

void KindBCharacter::RegisterAnyTransitionsAndStart(Machine& machine, bool preferMainMode) {
    RegisterAnyTransitions(machine);
    // The states are initialised after both tables and the any-state transitions are registered,
    // and before one of them becomes the start state.
    machine.InitializeStates();
    SetStartState(machine, ChooseStartState(preferMainMode));
}

KindBCharacter::StartState KindBCharacter::ChooseStartState(bool preferMainMode) const {
    const auto& calculator = Status().Calculator;
    if (!calculator) throw engine::NullReferenceException("The kind-B status has no parameter calculator.");
    const int64_t id = calculator->CharacterId();
    const engine::Ref<CharacterStatusRegistry> registry = CharacterStatusRegistry::Instance();
    if (!registry) throw engine::NullReferenceException("There is no character status registry.");
    std::shared_ptr<CharacterStatus> status;
    // A character with no stored status is a normal case and starts in the second idle, unlike a
    // missing calculator or registry, which throws.
    if (!registry->TryGetStatus(id, status) || !status) return StartState::SecondIdle;
    // The flags the kind-A start reads too: kept lying where it was downed, restored in the main mode.
    if (status->KeepsPosition) return StartState::Downed;
    // Tested after KeepsPosition, so a character kept down starts downed even when the main mode
    // is preferred.
    if (preferMainMode || status->ScriptFlag) return StartState::MainIdle;
    return StartState::SecondIdle;
}

void KindBCharacter::DescribeFields(engine::Fields<KindBCharacter>& f) {
    // DownTime is not described here; it is run-time state that begins at zero.
    f.Base<CharacterBase>()("Link", &KindBCharacter::Link)("LeapSpeed", &KindBCharacter::LeapSpeed);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::KindBCharacter, KindBCharacter)
