#pragma once

#include "masterdata/tables/BodySubParamater.h"

#include <cstdint>

namespace orvane {

// The value of a BodySubParamater row (field 1).
struct BodySubParameters {
    int32_t Value1 = 0;

    // Nothing for the empty row.
    void CopyFrom(const BodySubParamater& row) {
        if (row) Value1 = row->GaugeMax();
    }
};

}  // namespace orvane
