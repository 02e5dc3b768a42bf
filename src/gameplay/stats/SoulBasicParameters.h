#pragma once

#include "masterdata/SoulParamater_generated.h"

#include <array>
#include <cstdint>

namespace orvane {

// The nine consecutive values of a fixed-layout SoulBasicParameter structure.
struct SoulBasicParameters {
    std::array<int32_t, 9> Values{};

    // Nothing for an absent structure.
    void CopyFrom(const masterdata::SoulBasicParameter* value) {
        if (!value) return;
        Values = {value->Value1(), value->Value2(), value->Value3(), value->Value4(), value->Value5(),
                  value->Value6(), value->Value7(), value->Value8(), value->Value9()};
    }
};

}  // namespace orvane
