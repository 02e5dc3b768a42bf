#pragma once

#include "gameplay/SmallTuningComponent.h"
#include "masterdata/tables/WeaponData.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvane {

// The numbers a character's action states read every frame: the small block's values, thirty-four
// float tuning values (the attack module reads the projectile speed of them), the impact shake, the
// twenty values of the body's weapon row with the row, and the named values below, all with fixed
// defaults that the scene data may replace. docs/characters.md lists which value sits where.
class CharacterParams : public SmallTuningComponent {
public:
    static constexpr std::size_t TuningCount = 34;
    // The 32nd tuning value: how far a projectile moves per step of its timer.
    static constexpr std::size_t ProjectileSpeedIndex = 31;

    std::vector<float> TuningValues{3.0f, 1.0f, 0.6f, 1.0f, 0.2f, 1.0f, 5.0f,  5.0f, 5.0f, 5.0f, 1.0f, 1.0f,
                                    10.0f, 0.5f, 1.0f, 3.0f, 2.0f, 1.5f, 1.0f, 1.0f, 500.0f, 5.0f, 5.0f, 20.0f,
                                    10.0f, 1.0f, 0.25f, 0.5f, 3.0f, 0.5f, 1.0f, 2.0f, 1.0f, 5.0f};

    // Frames of 1/60 s that the camera shakes on an impact.
    int32_t ImpactShakeFrames = 60;
    // The gauge costs of the skill actions (states 22, 23, 24) and of the specials.
    int32_t GaugeCostA = 0;
    int32_t GaugeCostB = 0;
    int32_t GaugeCostC = 0;
    int32_t SpecialGaugeCost = 0;
    // Distances per timer step of the timer-driven shots (C also for the charged shots of the special moves).
    float ProjectileStepA = 0.2f;
    float ProjectileStepB = 0.2f;
    float ProjectileStepC = 0.2f;
    float ProjectileStepD = 0.2f;
    // The defence (kinds A and B): dodge and backstep launch speeds, the guard's one-time stamina
    // cost, the animator speed of the parry, the guarded hit's push-back factor and the finishing
    // blow's lunge speed.
    float DodgeSpeed = 8.0f;
    float BackDodgeSpeed = 6.0f;
    int32_t GuardCost = 5;
    float ParryAnimSpeed = 1.0f;
    float GuardPushback = 1.0f;
    float FinisherLungeSpeed = 10.0f;

    // The tuning value of the index; 0 for one the scene data left out.
    float Tuning(std::size_t index) const { return index < TuningValues.size() ? TuningValues[index] : 0.0f; }
    float ProjectileSpeed() const { return Tuning(ProjectileSpeedIndex); }

    // Movement factors per axis (x from input x, z from input y) of the main table's move and sprint
    // (the walk, run and air factors are with the kind-A movement values below).
    float MainMoveSpeedX = 0.6f;
    float MainMoveSpeedZ = 0.6f;
    float MainSprintSpeedX = 1.2f;
    float MainSprintSpeedZ = 1.2f;

    // Stamina costs of the combat actions beside the first combo step, the leap attack and the
    // defence (with the kind-A costs below): the second combo step, the leap out of the sprint and
    // the air attack.
    int32_t ChainCost17B = 10;
    int32_t FollowUpCost20 = 15;
    int32_t AirCost20 = 10;
    // Seconds a knocked-down character lies before it gets up, and that a timed pose holds.
    float DownedDurationBase = 2.0f;
    float HoldTime = 2.0f;
    // How close above the ground an airborne reaction may recover.
    float AirRecoverHeight = 0.5f;
    // The knock-back launch: speed away along the attacker's line and upward speed.
    float KnockbackSpeed = 5.0f;
    float KnockbackUpSpeed = 5.0f;
    // Seconds the middle phase of the hold reaction lasts.
    float HoldReactionTime = 1.0f;

    // Speed along world x of the dashes of the special moves.
    float DashSpeed = 20.0f;
    // How long the grab move holds its pose, seconds.
    float GrabHoldSeconds = 1.5f;

    // Ground and air movement (kind A, and the second table of kinds B and C): speeds per unit of
    // input along world x and z,
    // the turn in degrees per update at world speed 1, the height above ground below which air
    // attacks are refused, and the stop values of the attacks (the sprint's cost is a weapon value).
    float AirMoveSpeed = 3.0f;
    float WalkSpeedX = 2.0f;
    float WalkSpeedZ = 1.5f;
    float RunSpeedX = 5.0f;
    float RunSpeedZ = 3.5f;
    float TurnSpeed = 30.0f;
    float AirCommandMinHeight = 1.0f;
    float StopDeceleration = 20.0f;
    float StopFriction = 8.0f;
    // Stamina costs: the jump, the defence, the first attack (17) and the leap attack (20).
    int32_t JumpCost = 10;
    int32_t DefendCost = 10;
    int32_t ChainCost17A = 10;
    int32_t ChainCost20A = 15;

    // Stamina costs of the third command-17 step, the second command-20 step and the command-17 air
    // attack.
    int32_t ChainCost17C = 10;
    int32_t ChainCost20B = 15;
    int32_t AirCost17 = 10;

    // The twenty weapon values copied from the weapon row (value n at index n - 1; value 19, a float,
    // is SprintCostPerFrame and reads 0 here), and the row itself. A field the row lacks reads 0.
    std::array<int32_t, WeaponData::WeaponValueCount> WeaponValues{};
    // Weapon value 19: the stamina the lasting states (sprints, guards) take per 1/60 s while they run.
    float SprintCostPerFrame = 0.0f;
    WeaponData WeaponRow;
    // Stores the row, then copies the weapon values from it.
    void SetWeaponRow(const WeaponData& row) {
        WeaponRow = row;
        LoadWeaponValues(row);
    }
    void ReloadWeaponRow() { LoadWeaponValues(WeaponRow); }
    // Copies the weapon values from the row without storing it.
    void LoadWeaponValues(const WeaponData& row) {
        for (int n = 1; n <= WeaponData::WeaponValueCount; ++n)
            WeaponValues[static_cast<std::size_t>(n - 1)] = n == WeaponData::CostPerSecondValue ? 0 : row.WeaponValue(n);
        SprintCostPerFrame = row.CostPerSecond();
    }

    // The block of a kind-A character: its view's (KindACharacterLink) block when that is a
    // CharacterParams; null for any other component, a view without a block or a smaller block.
    static engine::Ref<CharacterParams> FromComponentA(const engine::Component* component);
    // The same for a kind-B or kind-C character, over its view (KindBCharacterLink or
    // KindCCharacterLink).
    static engine::Ref<CharacterParams> FromComponentB(const engine::Component* component);

    // The downed states: seconds down after which commands 17 and 20 attack, and after which any
    // command gets the character up.
    float DownedAttackDelay = 0.5f;
    float DownedRecoverDelay = 1.0f;
    // Seconds of world time the rest loop lasts.
    float RestLoopSeconds = 3.0f;
    // The one-time stamina costs of the three skill attacks (state 38).
    int32_t SkillCost1 = 10;
    int32_t SkillCost2 = 15;
    int32_t SkillCost3 = 20;

    static void DescribeFields(engine::Fields<CharacterParams>& f) {
        f.Base<SmallTuningComponent>();
        f("DodgeSpeed", &CharacterParams::DodgeSpeed)("BackDodgeSpeed", &CharacterParams::BackDodgeSpeed)(
            "GuardCost", &CharacterParams::GuardCost)("ParryAnimSpeed", &CharacterParams::ParryAnimSpeed)(
            "GuardPushback", &CharacterParams::GuardPushback)("FinisherLungeSpeed", &CharacterParams::FinisherLungeSpeed);
        f("TuningValues", &CharacterParams::TuningValues)(
            "ImpactShakeFrames", &CharacterParams::ImpactShakeFrames)("GaugeCostA", &CharacterParams::GaugeCostA)(
            "GaugeCostB", &CharacterParams::GaugeCostB)("GaugeCostC", &CharacterParams::GaugeCostC)(
            "SpecialGaugeCost", &CharacterParams::SpecialGaugeCost)("DashSpeed", &CharacterParams::DashSpeed)(
            "GrabHoldSeconds", &CharacterParams::GrabHoldSeconds)("ProjectileStepA", &CharacterParams::ProjectileStepA)(
            "ProjectileStepB", &CharacterParams::ProjectileStepB)("ProjectileStepC", &CharacterParams::ProjectileStepC)(
            "ProjectileStepD", &CharacterParams::ProjectileStepD)("AirMoveSpeed", &CharacterParams::AirMoveSpeed)(
            "WalkSpeedX", &CharacterParams::WalkSpeedX)("WalkSpeedZ", &CharacterParams::WalkSpeedZ)(
            "RunSpeedX", &CharacterParams::RunSpeedX)("RunSpeedZ", &CharacterParams::RunSpeedZ)(
            "MainMoveSpeedX", &CharacterParams::MainMoveSpeedX)("MainMoveSpeedZ", &CharacterParams::MainMoveSpeedZ)(
            "MainSprintSpeedX", &CharacterParams::MainSprintSpeedX)("MainSprintSpeedZ", &CharacterParams::MainSprintSpeedZ)(
            "TurnSpeed", &CharacterParams::TurnSpeed)(
            "AirCommandMinHeight", &CharacterParams::AirCommandMinHeight)(
            "StopDeceleration", &CharacterParams::StopDeceleration)("StopFriction", &CharacterParams::StopFriction)(
            "JumpCost", &CharacterParams::JumpCost)("DefendCost", &CharacterParams::DefendCost)(
            "ChainCost17A", &CharacterParams::ChainCost17A)("ChainCost20A", &CharacterParams::ChainCost20A)(
            "ChainCost17B", &CharacterParams::ChainCost17B)("FollowUpCost20", &CharacterParams::FollowUpCost20)(
            "AirCost20", &CharacterParams::AirCost20)("DownedDurationBase", &CharacterParams::DownedDurationBase)(
            "HoldTime", &CharacterParams::HoldTime)("AirRecoverHeight", &CharacterParams::AirRecoverHeight)(
            "KnockbackSpeed", &CharacterParams::KnockbackSpeed)("KnockbackUpSpeed", &CharacterParams::KnockbackUpSpeed)(
            "HoldReactionTime", &CharacterParams::HoldReactionTime);
        f("ChainCost17C", &CharacterParams::ChainCost17C)("ChainCost20B", &CharacterParams::ChainCost20B)(
            "AirCost17", &CharacterParams::AirCost17);
        f("DownedAttackDelay", &CharacterParams::DownedAttackDelay)(
            "DownedRecoverDelay", &CharacterParams::DownedRecoverDelay)("RestLoopSeconds", &CharacterParams::RestLoopSeconds)(
            "SkillCost1", &CharacterParams::SkillCost1)("SkillCost2", &CharacterParams::SkillCost2)(
            "SkillCost3", &CharacterParams::SkillCost3);
    }
};

}  // namespace orvane
