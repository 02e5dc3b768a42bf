#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Random.h"

namespace orvane {

// The weighted walk the master-data lotteries share: over the candidates in table order, the first
// one whose running weight sum t satisfies t >= r is drawn. r = 0 therefore draws the first
// candidate even when its weight is 0, and a candidate also takes the r equal to the sum it reaches.
class WeightedLottery {
public:
    // Index of the candidate the walk stops at for r; none when no running sum reaches r.
    template <class Row, class WeightOf>
    static std::optional<size_t> Pick(const std::vector<Row>& rows, WeightOf weightOf, int64_t r) {
        int64_t t = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            t += weightOf(rows[i]);
            if (t >= r) return i;
        }
        return std::nullopt;
    }

    // Sum of the weights; a sum beyond the integer range of the draw is refused.
    template <class Row, class WeightOf>
    static int32_t Total(const std::vector<Row>& rows, WeightOf weightOf, std::string_view table) {
        int64_t total = 0;
        for (const Row& row : rows) total += weightOf(row);
        if (total > std::numeric_limits<int32_t>::max())
            throw std::out_of_range(std::string(table) + ": weights too large to draw from");
        return static_cast<int32_t>(total);
    }

    // r uniform in [0, total) from engine::Random (0 when total is 0), then the walk. Throws
    // std::logic_error naming the table and the candidate count when the walk draws nothing.
    template <class Row, class WeightOf>
    static Row Draw(const std::vector<Row>& rows, WeightOf weightOf, std::string_view table) {
        const int32_t total = Total(rows, weightOf, table);
        const int32_t r = engine::Random::Range(0, total);
        if (auto i = Pick(rows, weightOf, r)) return rows[*i];
        throw std::logic_error(std::string(table) + ": no row drawn from " + std::to_string(rows.size()) +
                               " candidates");
    }
};

}  // namespace orvane
