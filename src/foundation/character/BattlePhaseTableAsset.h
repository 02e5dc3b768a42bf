#pragma once

#include "addressables/AssetReference.h"
#include "engine/core/ScriptableObject.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// One battle's phase data as stored: header values and parallel per-phase lists (the phase count is
// the length of PhaseKeys). Shared by every load of the battle; a load writes a pending first row id
// into PhaseRowIds.
class BattlePhaseTableAsset : public engine::ScriptableObject {
public:
    bool Option1 = false;
    bool Option2 = false;
    bool Option3 = false;
    bool Option4 = false;
    bool Option5 = false;
    std::string Name;
    bool Option6 = false;
    bool Option7 = false;
    std::vector<int32_t> PhaseValuesA;
    std::vector<int32_t> PhaseKeys;
    std::vector<int32_t> PhaseRowIds;
    std::vector<int32_t> PhaseValuesB;
    std::vector<std::string> PhaseTextsA;
    std::vector<std::string> PhaseTextsB;
    std::vector<int32_t> PhaseValuesC;
    std::vector<std::string> PhaseTextsC;
    std::vector<int64_t> PhaseLongs;
    std::vector<int32_t> PhaseValuesD;
    std::vector<std::string> PhaseTextsD;
    std::vector<int32_t> PhaseValuesE;
    std::vector<std::string> PhaseTextsE;
    // May be empty.
    std::vector<int32_t> PhaseValuesF;
    std::vector<std::string> PhaseTextsF;
    // May be shorter than the phase count.
    std::vector<addressables::AssetReference> PhaseAssets;

    static void DescribeFields(engine::Fields<BattlePhaseTableAsset>& f) {
        using A = BattlePhaseTableAsset;
        f("Option1", &A::Option1)("Option2", &A::Option2)("Option3", &A::Option3)("Option4", &A::Option4)(
            "Option5", &A::Option5)("Name", &A::Name)("Option6", &A::Option6)("Option7", &A::Option7)(
            "PhaseValuesA", &A::PhaseValuesA)("PhaseKeys", &A::PhaseKeys)("PhaseRowIds", &A::PhaseRowIds)(
            "PhaseValuesB", &A::PhaseValuesB)("PhaseTextsA", &A::PhaseTextsA)("PhaseTextsB", &A::PhaseTextsB)(
            "PhaseValuesC", &A::PhaseValuesC)("PhaseTextsC", &A::PhaseTextsC)("PhaseLongs", &A::PhaseLongs)(
            "PhaseValuesD", &A::PhaseValuesD)("PhaseTextsD", &A::PhaseTextsD)("PhaseValuesE", &A::PhaseValuesE)(
            "PhaseTextsE", &A::PhaseTextsE)("PhaseValuesF", &A::PhaseValuesF)("PhaseTextsF", &A::PhaseTextsF)(
            "PhaseAssets", &A::PhaseAssets);
    }
};

}  // namespace orvane
