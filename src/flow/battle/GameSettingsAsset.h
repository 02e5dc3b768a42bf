#pragma once

#include "foundation/core/services/IGameSettings.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// The game's tuning values, a data asset the boot loads from the resources and registers once for
// the whole run. A field left out of the asset keeps the value given here. The registration, the
// defaults and FlagTimeFor are those of IGameSettings.
class GameSettingsAsset : public engine::ScriptableObject, public IGameSettings {
public:
    // The registered asset; empty before Register.
    static engine::Ref<GameSettingsAsset> Instance() { return IGameSettings::Instance().As<GameSettingsAsset>(); }

    // The difficulty parameter sets by position (0..3).
    const engine::Vector3& DifficultyValues0() const { return difficultyValues0_; }
    const engine::Vector3& DifficultyValues1() const { return difficultyValues1_; }
    const engine::Vector3& DifficultyValues2() const { return difficultyValues2_; }
    const engine::Vector3& DifficultyValues3() const { return difficultyValues3_; }
    // The set at a position; std::out_of_range outside 0..3.
    const engine::Vector3& DifficultyValues(std::int32_t position) const override;

    float PlayerFlagTime() const override { return playerFlagTime_; }
    float OtherFlagTime() const override { return otherFlagTime_; }
    void SetPlayerFlagTime(float value) { playerFlagTime_ = value; }
    void SetOtherFlagTime(float value) { otherFlagTime_ = value; }

    // Factors applied to an amount (the base stamina regeneration rates): the first while the
    // owner's flag is clear, the second while it is set.
    float MultiplierA() const override { return multiplierA_; }
    float MultiplierB() const override { return multiplierB_; }
    void SetMultiplierA(float value) { multiplierA_ = value; }
    void SetMultiplierB(float value) { multiplierB_ = value; }

    // Added by action states to a speed of theirs: OffsetA to the dodge and roll speed, OffsetB to
    // the backstep speed. Scale multiplies the guard's continuous stamina use.
    float OffsetA() const override { return offsetA_; }
    float OffsetB() const override { return offsetB_; }
    float Scale() const override { return scale_; }
    void SetOffsetA(float value) { offsetA_ = value; }
    void SetOffsetB(float value) { offsetB_ = value; }
    void SetScale(float value) { scale_ = value; }
    // Kept in the asset; nothing reads it.
    float Spare() const { return spare_; }
    void SetSpare(float value) { spare_ = value; }
    // Seconds of the timed loop: for the player's active body (A), for any other character (B).
    float ValueA() const override { return valueA_; }
    float ValueB() const override { return valueB_; }
    void SetValueA(float value) { valueA_ = value; }
    void SetValueB(float value) { valueB_ = value; }

    static void DescribeFields(engine::Fields<GameSettingsAsset>& f);

private:
    engine::Vector3 difficultyValues0_ = DefaultDifficulty(0);
    engine::Vector3 difficultyValues1_ = DefaultDifficulty(1);
    engine::Vector3 difficultyValues2_ = DefaultDifficulty(2);
    engine::Vector3 difficultyValues3_ = DefaultDifficulty(3);
    float playerFlagTime_ = DefaultPlayerFlagTime;
    float otherFlagTime_ = DefaultOtherFlagTime;
    float multiplierA_ = 1.0f;
    float multiplierB_ = 1.0f;
    float offsetA_ = DefaultOffsetA;
    float offsetB_ = DefaultOffsetB;
    float scale_ = DefaultScale;
    float spare_ = 0.5f;
    float valueA_ = 2.0f;
    float valueB_ = 5.0f;
};

}  // namespace orvane
