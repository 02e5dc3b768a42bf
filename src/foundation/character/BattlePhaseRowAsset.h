#pragma once

#include "engine/core/ScriptableObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// One phase's spawn list as stored: six parallel lists; the entry count is the length of Values.
class BattlePhaseRowAsset : public engine::ScriptableObject {
public:
    std::vector<int32_t> Ids;
    std::vector<int64_t> Values;
    std::vector<engine::Vector3> Positions;
    std::vector<engine::Quaternion> Rotations;
    std::vector<std::string> TextsA;
    std::vector<std::string> TextsB;

    static void DescribeFields(engine::Fields<BattlePhaseRowAsset>& f) {
        using A = BattlePhaseRowAsset;
        f("Ids", &A::Ids)("Values", &A::Values)("Positions", &A::Positions)("Rotations", &A::Rotations)(
            "TextsA", &A::TextsA)("TextsB", &A::TextsB);
    }
};

}  // namespace orvane
