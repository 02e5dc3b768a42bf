#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace orvane {

// The game's tuning values as the boot registers them once for the whole run and the action
// states, the character code and the difficulty read them. The game settings asset implements it.
class IGameSettings {
public:
    static constexpr std::string_view AlreadyRegisteredLog =
        "GameSettingsAsset: an instance is registered already; the first one is kept";
    static constexpr std::string_view MissingAssetMessage = "GameSettingsAsset.Register: the settings asset is missing";

    // The four difficulty parameter sets a new asset holds, by position.
    static constexpr std::array<std::array<float, 3>, 4> DefaultDifficultyValues{
        {{1.0f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.5f, 1.5f}, {1.0f, 2.0f, 2.0f}}};
    // The rate factors the action states start a character's stamina regeneration with: the first
    // for the player's active body, the second for any other character.
    static constexpr float DefaultPlayerFlagTime = 0.5f;
    static constexpr float DefaultOtherFlagTime = 1.0f;
    // What a new asset holds for the speed offsets and the guard's stamina scale.
    static constexpr float DefaultOffsetA = 0.0f;
    static constexpr float DefaultOffsetB = 1.0f;
    static constexpr float DefaultScale = 8.0f;

    virtual ~IGameSettings() = default;

    // The set at a position; std::out_of_range outside 0..3.
    virtual const engine::Vector3& DifficultyValues(std::int32_t position) const = 0;
    virtual float PlayerFlagTime() const = 0;
    virtual float OtherFlagTime() const = 0;
    // Factors of the base stamina regeneration rates: the first while the owner's flag is clear,
    // the second while it is set.
    virtual float MultiplierA() const = 0;
    virtual float MultiplierB() const = 0;
    // OffsetA is added to the dodge and roll speed, OffsetB to the backstep speed; Scale multiplies
    // the guard's continuous stamina use.
    virtual float OffsetA() const = 0;
    virtual float OffsetB() const = 0;
    virtual float Scale() const = 0;
    // Seconds of the timed loop: for the player's active body (A), for any other character (B).
    virtual float ValueA() const = 0;
    virtual float ValueB() const = 0;

    // Registers the settings as the instance. std::invalid_argument for none (or a destroyed one);
    // a second registration logs a warning and keeps the first.
    static void Register(const engine::Ref<IGameSettings>& settings);
    // The registered settings; empty before Register.
    static engine::Ref<IGameSettings> Instance() { return instance_; }
    static void SetInstance(engine::Ref<IGameSettings> settings) { instance_ = std::move(settings); }

    // The set a new asset holds at a position; std::out_of_range outside 0..3.
    static engine::Vector3 DefaultDifficulty(std::int32_t position);
    // The registered settings' PlayerFlagTime for the player's active body, else their
    // OtherFlagTime; the defaults without registered settings.
    static float FlagTimeFor(bool activeBody) {
        if (!instance_) return activeBody ? DefaultPlayerFlagTime : DefaultOtherFlagTime;
        return activeBody ? instance_->PlayerFlagTime() : instance_->OtherFlagTime();
    }

protected:
    // The index of a difficulty position; std::out_of_range outside 0..3.
    static std::size_t DifficultyPosition(std::int32_t position);

private:
    static inline engine::Ref<IGameSettings> instance_;
};

}  // namespace orvane
