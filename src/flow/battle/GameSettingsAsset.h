#pragma once

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace orvane {

// The game's tuning values, a data asset the boot loads from the resources and registers once for
// the whole run. A field left out of the asset keeps the value given here.
class GameSettingsAsset : public engine::ScriptableObject {
public:
    static constexpr std::string_view AlreadyRegisteredLog =
        "GameSettingsAsset: an instance is registered already; the first one is kept";
    static constexpr std::string_view MissingAssetMessage = "GameSettingsAsset.Register: the settings asset is missing";

    // The four difficulty parameter sets a new asset holds, by position.
    static constexpr std::array<std::array<float, 3>, 4> DefaultDifficultyValues{
        {{1.0f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.5f, 1.5f}, {1.0f, 2.0f, 2.0f}}};

    // Registers the asset as the instance. std::invalid_argument for none (or a destroyed one); a
    // second registration logs a warning and keeps the first.
    static void Register(const engine::Ref<GameSettingsAsset>& settings);
    // The registered asset; empty before Register.
    static engine::Ref<GameSettingsAsset> Instance() { return instance_; }
    static void SetInstance(engine::Ref<GameSettingsAsset> settings) { instance_ = std::move(settings); }

    // The difficulty parameter sets by position (0..3).
    const engine::Vector3& DifficultyValues0() const { return difficultyValues0_; }
    const engine::Vector3& DifficultyValues1() const { return difficultyValues1_; }
    const engine::Vector3& DifficultyValues2() const { return difficultyValues2_; }
    const engine::Vector3& DifficultyValues3() const { return difficultyValues3_; }
    // The set at a position; std::out_of_range outside 0..3.
    const engine::Vector3& DifficultyValues(std::int32_t position) const;
    // The set a new asset holds at a position; std::out_of_range outside 0..3.
    static engine::Vector3 DefaultDifficulty(std::int32_t position);

    // The rate factors the action states start a character's stamina regeneration with: the first
    // for the player's active body, the second for any other character.
    static constexpr float DefaultPlayerFlagTime = 0.5f;
    static constexpr float DefaultOtherFlagTime = 1.0f;
    // The registered asset's PlayerFlagTime for the player's active body, else its OtherFlagTime;
    // the defaults without a registered asset.
    static float FlagTimeFor(bool activeBody) {
        if (!instance_) return activeBody ? DefaultPlayerFlagTime : DefaultOtherFlagTime;
        return activeBody ? instance_->PlayerFlagTime() : instance_->OtherFlagTime();
    }
    float PlayerFlagTime() const { return playerFlagTime_; }
    float OtherFlagTime() const { return otherFlagTime_; }
    void SetPlayerFlagTime(float value) { playerFlagTime_ = value; }
    void SetOtherFlagTime(float value) { otherFlagTime_ = value; }

    // Factors applied to an amount (the base stamina regeneration rates): the first while the
    // owner's flag is clear, the second while it is set.
    float MultiplierA() const { return multiplierA_; }
    float MultiplierB() const { return multiplierB_; }
    void SetMultiplierA(float value) { multiplierA_ = value; }
    void SetMultiplierB(float value) { multiplierB_ = value; }

    // Added by action states to a speed of theirs: OffsetA to the dodge and roll speed, OffsetB to
    // the backstep speed. Scale multiplies the guard's continuous stamina use. The defaults are what a
    // new asset holds.
    static constexpr float DefaultOffsetA = 0.0f;
    static constexpr float DefaultOffsetB = 1.0f;
    static constexpr float DefaultScale = 8.0f;
    float OffsetA() const { return offsetA_; }
    float OffsetB() const { return offsetB_; }
    float Scale() const { return scale_; }
    void SetOffsetA(float value) { offsetA_ = value; }
    void SetOffsetB(float value) { offsetB_ = value; }
    void SetScale(float value) { scale_ = value; }
    // Kept in the asset; nothing reads it.
    float Spare() const { return spare_; }
    void SetSpare(float value) { spare_ = value; }
    // Seconds of the timed loop: for the player's active body (A), for any other character (B).
    float ValueA() const { return valueA_; }
    float ValueB() const { return valueB_; }
    void SetValueA(float value) { valueA_ = value; }
    void SetValueB(float value) { valueB_ = value; }

    static void DescribeFields(engine::Fields<GameSettingsAsset>& f);

private:
    static inline engine::Ref<GameSettingsAsset> instance_;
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
