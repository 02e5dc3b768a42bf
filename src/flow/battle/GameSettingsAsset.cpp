/*
 * Selects a difficulty set by position and ties the asset's private fields to the names they are
 * serialized under.
 */
#include "flow/battle/GameSettingsAsset.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::GameSettingsAsset, GameSettingsAsset)

namespace orvane {

// The switch rejects nothing itself: a bad position has to be stopped by DifficultyPosition, which
// leaves default to stand for 3. The result refers to a member, so it is valid only as long as the
// asset.
const engine::Vector3& GameSettingsAsset::DifficultyValues(std::int32_t position) const {
    switch (DifficultyPosition(position)) {
        case 0: return difficultyValues0_;
        case 1: return difficultyValues1_;
        case 2: return difficultyValues2_;
        default: return difficultyValues3_;
    }
}

// The strings are the keys looked up in the asset data. Renaming one makes existing assets miss
// it, and the field then keeps its default; a new field needs its own entry here to be loaded.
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
