#include "character/AttackHitModule.h"
#include "character/GroundFlagModule.h"
#include "character/ResourceCostModule.h"
#include "flow/GameSettingsAsset.h"
#include "foundation/gamestate/GameState.h"
#include "presentation/TimerManager.h"
#include "presentation/WorldPauseController.h"
#include "states/kindb/KindBBackstepState.h"
#include "states/kindb/KindBFinishingBlowState.h"
#include "states/kindb/KindBMainAirAttackState.h"
#include "states/kindb/KindBSprintLeapAttackState.h"
#include "states/kindb/KindBStaggerState.h"

#include <string>
#include <vector>

namespace orvane {

namespace {

// The cost and the hit windows of the attack animation.
void AirAttackModules(KindBCharacter& owner, int32_t cost, int animation,
                      std::vector<std::unique_ptr<IStateModule>>& modules) {
    modules.push_back(std::make_unique<ResourceCostModule>(engine::Ref<StatusSetup>(&owner.Status()),
                                                           engine::Ref<StateFlagTimer>(owner.StaminaRegen()),
                                                           static_cast<float>(cost), false));
    modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&owner),
                                                        static_cast<float>(owner.Params().Level),
                                                        std::vector<std::string>{AnimationStateNames::GetName(animation)}));
}

// The backstep speed bonus of the settings (its default before they are registered).
float BackstepSpeedBonus() {
    const engine::Ref<GameSettingsAsset> settings = GameSettingsAsset::Instance();
    return settings ? settings->OffsetB() : 1.0f;
}

}  // namespace

// --- backstep ----------------------------------------------------------------------------------------

void KindBBackstepState::OnEnter() {
    windowOpen_ = false;
    if (Exhausted()) {
        Send(0);
        return;
    }
    KindBCharacter& owner = Kind();
    lastInput_ = engine::Vector2::zero();
    lateEntry_ = IsAnimation(CurrentAnimation(), BackstepAnimation);
    owner.Animation().CrossFade(BackstepAnimation, 0.0f, 0.0f);
    RigidMoverBody& body = owner.Body();
    owner.GetCachedComponent()->set_velocity(body.GroundVelocity());
    RootMotionBridge& motor = owner.Motor();
    const engine::Vector3 desired = motor.MoveInput();
    const engine::Vector3 direction = IsZero(desired) ? -owner.transform()->forward().normalized() : desired.normalized();
    const float speed = owner.Params().BackDodgeSpeed + BackstepSpeedBonus();
    motor.SetMoveInput(engine::Vector3::zero());
    body.ForceUngrounded(UngroundedSeconds);
    body.SetVerticalVelocity(engine::Vector3(direction.x * speed, 0.0f, direction.z * speed));
}

void KindBBackstepState::HandleCommand(int32_t command) {
    if (command == 68) {
        Send(68);
        return;
    }
    if (!windowOpen_ || DropsCommand22(command)) return;
    const float tolerance = CharacterUtil::SidewaysTolerance;
    if (-tolerance <= lastInput_.x && lastInput_.x <= tolerance && lastInput_.y != 0.0f) Send(13);
    if (command == 13 && IsZero(lastInput_))
        Send(14);
    else if (CharacterUtil::PointsAgainstFacing(YawOf(Kind().transform()->rotation()), lastInput_.x))
        Send(14);
    Send(command);
}

// --- leap and air attacks ------------------------------------------------------------------------------

void KindBSprintLeapAttackState::CreateModules(Modules& modules) {
    AirAttackModules(Kind(), Kind().Params().FollowUpCost20, AttackAnimation, modules);
}

void KindBSprintLeapAttackState::OnEnter() {
    KindBCharacter& owner = Kind();
    Stop();
    RigidMoverBody& body = owner.Body();
    body.SetVerticalVelocity((owner.transform()->forward() + engine::Vector3::up()) * static_cast<float>(owner.LeapSpeed));
    body.ForceUngrounded(UngroundedSeconds);
    Play(AttackAnimation);
}

void KindBMainAirAttackState::CreateModules(Modules& modules) {
    AirAttackModules(Kind(), Kind().Params().AirCost20, AttackAnimation, modules);
}

// --- finishing blow -------------------------------------------------------------------------------------

void KindBFinishingBlowState::CreateModules(Modules& modules) {
    modules.push_back(std::make_unique<GroundFlagModule>(engine::Ref<MoverCore>(&Kind().Motor())));
}

void KindBFinishingBlowState::FaceAttacker() const {
    const engine::Ref<CharacterBase> source = HitSource();
    if (!source) return;
    TransformUtil::SetRotation(Kind().transform(), FacingToward(source->transform()->position().x), true);
}

void KindBFinishingBlowState::OnEnter() {
    FaceAttacker();
    Play(BlowAnimation);
    savedLayer_ = BodyLayer();
    SetBodyLayer(FixedLayer());
    if (const std::shared_ptr<WorldPauseController> pause = GlobalGameState::WorldPause()) pause->ResetSpeed();
}

void KindBFinishingBlowState::OnRelayEvent1(const std::any& payload) {
    if (const auto* definition = std::any_cast<std::shared_ptr<HitDefinition>>(&payload)) definition_ = *definition;
}

void KindBFinishingBlowState::Strike() {
    KindBCharacter& owner = Kind();
    const engine::Ref<CharacterBase> source = HitSource();
    if (!source) return;
    FaceAttacker();
    Stop();
    const engine::Vector3 toward = (source->transform()->position() - owner.transform()->position()).normalized();
    owner.Body().SetVerticalVelocity(toward * owner.Params().FinisherLungeSpeed);
    target_ = source->HitLog();
    // In the side view the turn toward the target is the facing just set. Without the hit
    // definition of its animation the blow has nothing to hit with.
    if (target_ && definition_) {
        const std::shared_ptr<IIntRange>& strength = owner.Status().Strength;
        if (!strength) throw engine::NullReferenceException("The striking character has no attack value.");
        auto attack = std::make_shared<AttackSpec>(definition_, owner.Status().Calculator->WeaponKindValue(),
                                                   strength->Value(), static_cast<float>(owner.Params().Level),
                                                   engine::Ref<CharacterBase>(&owner), nullptr);
        target_->RecordHit(attack, owner.gameObject());
    }
    AddToPartnerGauge(WeaponField39());
}

void KindBFinishingBlowState::OnExit() {
    SetBodyLayer(savedLayer_);
    if (target_) target_->Clear(Kind().gameObject());
    target_ = {};
}

// --- stagger ----------------------------------------------------------------------------------------------

void KindBStaggerState::OnEnter() {
    layerMoved_ = false;
    const std::shared_ptr<TimerManager> timers = GlobalGameState::Timers();
    if (!timers) throw engine::NullReferenceException("There is no timer manager for the stagger.");
    timer_ = timers->CreateTimer();
    const engine::Ref<CharacterBase> source = HitSource();
    const CharacterExtraData* record = Kind().ExtraData().get();
    if (source && !(record && record->ParryNoticeOff) && source->CompareTag(CharacterBase::kPlayerSideTag))
        GameState::CharacterNotices.OnNext(source);
    if (!timer_) return;
    timer_->Start(Duration);
    timer_->Completed += [this](GameTimer&, const std::any&) { Send(0); };
    savedLayer_ = BodyLayer();
    SetBodyLayer(FixedLayer());
    layerMoved_ = true;
}

void KindBStaggerState::OnExit() {
    if (layerMoved_) SetBodyLayer(savedLayer_);
    layerMoved_ = false;
    // Released here, its completion cannot reach whatever state follows.
    if (timer_) {
        if (const std::shared_ptr<TimerManager> timers = GlobalGameState::Timers()) timers->ReleaseTimer(*timer_);
        timer_.reset();
    }
}

}  // namespace orvane
