#pragma once

#include "foundation/character/BattlePhaseRow.h"

#include "engine/core/Ref.h"
#include "sound/SoundEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// One battle's phase data in memory, loaded from the battle's table asset and its phases' row
// assets. Entry i of every per-phase list belongs to phase i.
class BattlePhaseTable {
public:
    static constexpr const char* DefaultName = "BattlePhaseTable";

    BattlePhaseTable() = default;

    // Loads the phases of the battle synchronously and appends them. The battle context's encounter
    // value, when not 0, replaces the first row id of this load only (not the shared asset), and is
    // reset to 0. A missing table
    // asset or battle context is a null access; a table asset whose lists are shorter than its
    // phase count is a std::runtime_error (nothing is appended then); a phase whose row asset is
    // missing or malformed is skipped with a logged error.
    void Load(int32_t battleKey);
    void ClearPhaseRowIds() { phaseRowIds_.clear(); }

    bool Option1() const { return option1_; }
    bool Option2() const { return option2_; }
    bool Option3() const { return option3_; }
    bool Option4() const { return option4_; }
    bool Option5() const { return option5_; }
    const std::string& Name() const { return name_; }
    bool Option6() const { return option6_; }
    bool Option7() const { return option7_; }
    const std::vector<int32_t>& PhaseValuesA() const { return phaseValuesA_; }
    const std::vector<int32_t>& PhaseKeys() const { return phaseKeys_; }
    const std::vector<int32_t>& PhaseRowIds() const { return phaseRowIds_; }
    const std::vector<BattlePhaseRow>& PhaseRows() const { return phaseRows_; }
    const std::vector<int32_t>& PhaseValuesB() const { return phaseValuesB_; }
    const std::vector<std::string>& PhaseTextsA() const { return phaseTextsA_; }
    const std::vector<std::string>& PhaseTextsB() const { return phaseTextsB_; }
    const std::vector<int32_t>& PhaseValuesC() const { return phaseValuesC_; }
    const std::vector<std::string>& PhaseTextsC() const { return phaseTextsC_; }
    const std::vector<int64_t>& PhaseLongs() const { return phaseLongs_; }
    const std::vector<int32_t>& PhaseValuesD() const { return phaseValuesD_; }
    const std::vector<std::string>& PhaseTextsD() const { return phaseTextsD_; }
    const std::vector<int32_t>& PhaseValuesE() const { return phaseValuesE_; }
    const std::vector<std::string>& PhaseTextsE() const { return phaseTextsE_; }
    // Each phase's music track; empty entries where a phase has none.
    const std::vector<engine::Ref<sound::SoundEvent>>& PhaseAssets() const { return phaseAssets_; }

private:
    bool option1_ = false;
    bool option2_ = false;
    bool option3_ = false;
    bool option4_ = false;
    bool option5_ = false;
    std::string name_ = DefaultName;
    bool option6_ = false;
    bool option7_ = false;
    std::vector<int32_t> phaseValuesA_;
    std::vector<int32_t> phaseKeys_;
    std::vector<int32_t> phaseRowIds_;
    std::vector<BattlePhaseRow> phaseRows_;
    std::vector<int32_t> phaseValuesB_;
    std::vector<std::string> phaseTextsA_;
    std::vector<std::string> phaseTextsB_;
    std::vector<int32_t> phaseValuesC_;
    std::vector<std::string> phaseTextsC_;
    std::vector<int64_t> phaseLongs_;
    std::vector<int32_t> phaseValuesD_;
    std::vector<std::string> phaseTextsD_;
    std::vector<int32_t> phaseValuesE_;
    std::vector<std::string> phaseTextsE_;
    std::vector<int32_t> phaseValuesF_;
    std::vector<std::string> phaseTextsF_;
    std::vector<engine::Ref<sound::SoundEvent>> phaseAssets_;
};

}  // namespace orvane
