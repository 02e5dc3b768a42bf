#include "flow/battle/GameSettingsAsset.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

#include <stdexcept>
#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::GameSettingsAsset, GameSettingsAsset)

namespace orvane {

namespace {

std::size_t Position(std::int32_t position) {
    if (position < 0 || position >= static_cast<std::int32_t>(GameSettingsAsset::DefaultDifficultyValues.size()))
        throw std::out_of_range("GameSettingsAsset: no difficulty position " + std::to_string(position));
    return static_cast<std::size_t>(position);
}

}  // namespace

void GameSettingsAsset::Register(const engine::Ref<GameSettingsAsset>& settings) {
    if (!settings) throw std::invalid_argument(std::string(MissingAssetMessage));
    if (instance_) {
        engine::Debug::LogWarning(std::string(AlreadyRegisteredLog));
        return;
    }
    instance_ = settings;
}

const engine::Vector3& GameSettingsAsset::DifficultyValues(std::int32_t position) const {
    switch (Position(position)) {
        case 0: return difficultyValues0_;
        case 1: return difficultyValues1_;
        case 2: return difficultyValues2_;
        default: return difficultyValues3_;
    }
}

engine::Vector3 GameSettingsAsset::DefaultDifficulty(std::int32_t position) {
    const auto& v = DefaultDifficultyValues[Position(position)];
    return engine::Vector3(v[0], v[1], v[2]);
}

void GameSettingsAsset::DescribeFields(engine::Fields<GameSettingsAsset>& f) {
    f("DifficultyValues0", &GameSettingsAsset::difficultyValues0_)("DifficultyValues1",
                                                                    &GameSettingsAsset::difficultyValues1_)(
        "DifficultyValues2", &GameSettingsAsset::difficultyValues2_)("DifficultyValues3",
                                                                     &GameSettingsAsset::difficultyValues3_)(
        "PlayerFlagTime", &GameSettingsAsset::playerFlagTime_)("OtherFlagTime", &GameSettingsAsset::otherFlagTime_)(
        "MultiplierA", &GameSettingsAsset::multiplierA_)("MultiplierB", &GameSettingsAsset::multiplierB_)(
        "OffsetA", &GameSettingsAsset::offsetA_)("OffsetB", &GameSettingsAsset::offsetB_)(
        "ValueA", &GameSettingsAsset::valueA_)("ValueB", &GameSettingsAsset::valueB_)(
        "Scale", &GameSettingsAsset::scale_)("Spare", &GameSettingsAsset::spare_);
}

}  // namespace orvane
