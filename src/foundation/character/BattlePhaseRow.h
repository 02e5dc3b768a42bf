#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

class BattlePhaseRowAsset;

// One phase's spawn list: six parallel lists.
class BattlePhaseRow {
public:
    BattlePhaseRow() = default;
    // Copies the asset's entries; std::runtime_error when a list is shorter than Values.
    explicit BattlePhaseRow(const BattlePhaseRowAsset& rowAsset);

    const std::vector<int32_t>& Ids() const { return ids_; }
    const std::vector<int64_t>& Values() const { return values_; }
    const std::vector<engine::Vector3>& Positions() const { return positions_; }
    const std::vector<engine::Quaternion>& Rotations() const { return rotations_; }
    const std::vector<std::string>& TextsA() const { return textsA_; }
    const std::vector<std::string>& TextsB() const { return textsB_; }

private:
    std::vector<int32_t> ids_;
    std::vector<int64_t> values_;
    std::vector<engine::Vector3> positions_;
    std::vector<engine::Quaternion> rotations_;
    std::vector<std::string> textsA_;
    std::vector<std::string> textsB_;
};

}  // namespace orvane
