/*
 * Gives the states of a kind-A character their shared services: the special-character test, cached
 * access to the motion bridge and stamina flags, turn requests, and the set-up of the state
 * machine. BuildStateMachine resolves Link and creates the shared modules before any transitions
 * are added, and several other methods go through Link. Static initialisation also hands
 * QuestProgress a test for special characters.
 */
#include "states/kinda/KindACharacter.h"

#include "foundation/hits/AttackSpec.h"
#include "foundation/character/CharacterComponentBundle.h"
#include "character/utilities/CharacterUtil.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/numeric/IFloatRange.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/state/QuestProgress.h"
#include "motor/RootMotionBridge.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/math/Vector3.h"


namespace orvane {

namespace {

// The value exists only so that its initialiser runs and registers the test. A character of
// another class fails the pointer dynamic_cast and counts as not special.
[[maybe_unused]] const bool questSpecialKindSet = [] {
    QuestProgress::SetSpecialKindTest([](const CharacterBase& character) {
        const auto* kindA = dynamic_cast<const KindACharacter*>(&character);
        return kindA != nullptr && kindA->IsSpecialKind();
    });
    return true;
}();

}  // namespace

int64_t KindACharacter::CharacterId() const {
    if (!Components || !Components->Component->Calculator)
        throw engine::NullReferenceException("The character has no parameter calculator.");
    return Components->Component->Calculator->CharacterId();
}

// The kind code is tested first, so CharacterId, which throws without a calculator, is reached
// only when the code does not settle the answer.
bool KindACharacter::IsSpecialKind() const {
    if (KindCode == SpecialKindA || KindCode == SpecialKindB) return true;
    const int64_t id = CharacterId();
    return id == SpecialCharacterIdA || id == SpecialCharacterIdB;
}

// A value equal to the requirement is enough, but a depleted gate refuses whatever the value.
bool KindACharacter::HasEnough(int32_t value, int32_t required) const {
    if (value < required) return false;
    return !Link->GateStatus().IsDepleted();
}

float KindACharacter::GetGroundDistance() const {
    return CharacterUtil::GroundDistanceBelow(transform()->position(), GroundRayLength);
}

RootMotionBridge& KindACharacter::Bridge() const {
    const KindACharacterLink& link = Link.Checked();
    const void* source = link.MoverHolder ? static_cast<const void*>(link.MoverHolder->Motor.get()) : nullptr;
    // The bridge is fetched again when the motor behind it has changed. A null source never counts
    // as a hit, so without a motor to compare the link is asked on every call.
    if (!source || source != bridgeSource_) {
        bridge_ = &link.Mover();
        bridgeSource_ = source;
    }
    return *bridge_;
}

IRangeFlags& KindACharacter::StaminaFlags() const {
    const std::shared_ptr<IFloatRange>& stamina = Parameters().Stamina;
    // The cast is done once per stamina object and repeated when the object is replaced. Missing
    // stamina and stamina without range flags both leave a null pointer and throw.
    if (!stamina || stamina.get() != staminaSource_) {
        staminaFlags_ = dynamic_cast<IRangeFlags*>(stamina.get());
        if (!staminaFlags_) throw engine::NullReferenceException("The kind-A character has no stamina.");
        staminaSource_ = stamina.get();
    }
    return *staminaFlags_;
}

// Returns true only if a turn was requested. A lock, a mover that already allows rotation, or
// input that does not oppose the facing leaves both the command and the move input untouched.
bool KindACharacter::TryTurn(const engine::Vector2& input) {
    if (IsTurnLocked()) return false;
    RootMotionBridge& mover = Bridge();
    if (mover.AllowRotation) return false;
    // No sideways input never points against the facing.
    if (input.x == 0.0f) return false;
    if (!CharacterUtil::PointsAgainstFacing(yaw_.Of(*transform()), input.x)) return false;
    ReceiveCommand(TurnCommand);
    mover.SetMoveInput(engine::Vector3(input.x, input.y, 0.0f));
    return true;
}

engine::Ref<HitTargetLog> KindACharacter::HitLog() { return Link->HitLog; }

void KindACharacter::DetachPartsOnce() {
    if (AllowDetach) FsmCharacter::DetachPartsOnce();
}

// Changes the record in place and returns the same pointer. ParamA is overwritten but ParamC is
// doubled, so a second pass over one record turns 30 into 60 and then 120.
std::shared_ptr<AttackSpec> KindACharacter::AdjustAttackRecord(const std::shared_ptr<AttackSpec>& attack) {
    GlobalGameState::CameraService()->Shake(AdjustShakeFrames, 1.0f, 1.0f);
    if (!attack) throw engine::NullReferenceException("There is no attack record to adjust.");
    attack->ParamA = AdjustedParamA;
    attack->SetParamC(attack->ParamC() * 2);
    return attack;
}

void KindACharacter::MakeSharedModules(Machine& machine) {
    Machine* target = &machine;
    // The module keeps a raw pointer to the machine, which must therefore outlive any use of the
    // callback.
    ReturnModule = std::make_shared<ReturnOnFinishModule>([target] { return target->SendEvent(0); });
    HitLogHolder = std::make_shared<orvane::HitLogHolder>(Link->HitLog);
}

void KindACharacter::BindMachineHooks(Machine& machine) { MakeSharedModules(machine); }

void KindACharacter::BuildStateMachine(Machine& machine, bool option) {
    if (!Link) Link = GetComponent<KindACharacterLink>();
    // A prefab cannot name the bundle: the link of a body made from one holds the character's own.
    if (Link && !Link->MoverHolder) Link->MoverHolder = Components;
    if (SelectableAtStart) SetSelectable(true);
    // Made before the transitions are built, so that these can already refer to the modules.
    MakeSharedModules(machine);
    CommonTransitions(machine);
    BuildTransitions(machine);
    FinishStateMachine(machine, option);
}

void KindACharacter::DescribeFields(engine::Fields<KindACharacter>& f) {
    f.Base<CharacterBase>()("Link", &KindACharacter::Link)("AllowDetach", &KindACharacter::AllowDetach)(
        "FixedFacingPart", &KindACharacter::FixedFacingPart)("SoundRowId", &KindACharacter::SoundRowId)(
        "SelectableAtStart", &KindACharacter::SelectableAtStart);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::KindACharacter, KindACharacter)
