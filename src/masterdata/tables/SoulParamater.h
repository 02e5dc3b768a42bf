#pragma once
#include <array>
#include <string_view>

#include "masterdata/SoulParamater_generated.h"
#include "masterdata/framework/TableList.h"
#include "masterdata/framework/TableRow.h"

namespace orvane {

class BodyBasicParamater;

// A row of SoulParamater: the percentage rates of a body's Life, Stamina, Strength and Trunk.
class SoulParamater final : public TableRow<masterdata::SoulParamater, masterdata::SoulParamaterList, int32_t> {
public:
    static constexpr std::string_view TableName = "SoulParamater";
    using TableRow::TableRow;

    // Life, Stamina, Strength, Trunk, in this order.
    using Figures = std::array<int32_t, 4>;

    // One figure: (base + basic) as a 32-bit sum, times 0.01 then times the rate in single precision,
    // rounded to the nearest integer with halves to even (saturated to the 32-bit range).
    static int32_t Figure(int32_t base, int32_t basic, int32_t rate);
    // The four figures from the base figures and the body's basic values.
    Figures Compute(const Figures& base, const BodyBasicParamater& basic) const;
};

using SoulParamaterList = TableList<SoulParamater>;

}  // namespace orvane
