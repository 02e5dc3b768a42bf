#pragma once

#include "masterdata/tables/SoulParamater.h"

#include <cstdint>

namespace orvane {

// The five values of a SoulParamater row (fields 1 to 5).
struct SoulParameters {
    int32_t Value1 = 0;
    int32_t Value2 = 0;
    int32_t Value3 = 0;
    int32_t Value4 = 0;
    int32_t Value5 = 0;

    // Nothing for the empty row.
    void CopyFrom(const SoulParamater& row) {
        if (!row) return;
        Value1 = row->LifeRate(), Value2 = row->StaminaRate(), Value3 = row->StrengthRate();
        Value4 = row->TrunkRate(), Value5 = row->Value5();
    }
};

}  // namespace orvane
