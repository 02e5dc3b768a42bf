#pragma once

#include "masterdata/tables/BodyBasicParamater.h"

#include <cstdint>

namespace orvane {

// The four values of a BodyBasicParamater row (fields 1 to 4).
struct BodyBasicParameters {
    int32_t Value1 = 0;
    int32_t Value2 = 0;
    int32_t Value3 = 0;
    int32_t Value4 = 0;

    // Nothing for the empty row.
    void CopyFrom(const BodyBasicParamater& row) {
        if (!row) return;
        Value1 = row->Life(), Value2 = row->Stamina(), Value3 = row->Strength(), Value4 = row->Trunk();
    }
};

}  // namespace orvane
