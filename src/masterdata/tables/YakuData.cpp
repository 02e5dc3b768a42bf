/*
 * Produces a play of the reel mini-game: Draw selects a combination row by weight, Faces turns its
 * kind into reel faces and MoneyChange into a gain or loss. TotalWeight and Pick both go through
 * DrawWeight, so r fits the running sum only when they get the same rows and bonus.
 */
#include "masterdata/tables/YakuData.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/math/Random.h"

namespace orvane {

int64_t YakuData::DrawWeight(const Bonus& bonus) const {
    int64_t weight = Get()->Weight();
    if (auto it = bonus.find(static_cast<int32_t>(Get()->Kind())); it != bonus.end()) weight += it->second;
    // Keeps the running sum in Pick from falling: weight 10 with a bonus of -15 counts as 0.
    return std::max<int64_t>(weight, 0);
}

int64_t YakuData::TotalWeight(const std::vector<YakuData>& rows, const Bonus& bonus) {
    int64_t total = 0;
    for (const auto& row : rows) total += row.DrawWeight(bonus);
    return total;
}

YakuData YakuData::Pick(const std::vector<YakuData>& rows, const Bonus& bonus, int64_t r) {
    int64_t sum = 0;
    for (const auto& row : rows) {
        sum += row.DrawWeight(bonus);
        // The strict comparison passes over rows of weight 0: with weights 0, 3, 2, an r of 0 to 2
        // picks the second row and 3 or 4 the third.
        if (r < sum) return row;
    }
    return {};
}

YakuData YakuData::Draw(const std::vector<YakuData>& rows, const Bonus& bonus) {
    const int64_t total = TotalWeight(rows, bonus);
    int64_t r = 0;
    if (total <= std::numeric_limits<int32_t>::max()) {
        r = engine::Random::Range(0, static_cast<int32_t>(total));
    } else {
        // Beyond the int range: a 60-bit draw from two 30-bit halves.
        constexpr int32_t Half = 1 << 30;
        const uint64_t wide =
            (uint64_t(uint32_t(engine::Random::Range(0, Half))) << 30) | uint32_t(engine::Random::Range(0, Half));
        r = static_cast<int64_t>(wide % static_cast<uint64_t>(total));
    }
    return Pick(rows, bonus, r);
}

std::vector<int32_t> YakuData::Faces(const FaceSource& face) const {
    const FaceSource draw = face ? face : FaceSource([] { return engine::Random::Range(1, FaceCount + 1); });
    const auto* r = Get();
    switch (static_cast<int32_t>(r->Kind())) {
        case 0:
        case 1:
        case 2:
        case 3: return {r->Face1(), r->Face2(), r->Face3()};
        case 4: {
            // Redrawn until it differs from Face3, so the pair cannot become a triple; the source
            // must be able to return another face.
            int32_t x = draw();
            while (x == r->Face3()) x = draw();
            return {x, x, r->Face3()};
        }
        case 5: {
            std::array<int32_t, 3> f{};
            for (;;) {
                f = {draw(), draw(), draw()};
                if (f[0] == f[1] || f[0] == f[2] || f[1] == f[2]) continue;
                // Sorting a copy finds 1-2-3 and 4-5-6 in any order while f keeps the reel order:
                // 3, 1, 2 is redrawn, 2, 4, 1 is returned.
                std::array<int32_t, 3> sorted = f;
                std::sort(sorted.begin(), sorted.end());
                if (sorted == std::array<int32_t, 3>{1, 2, 3} || sorted == std::array<int32_t, 3>{4, 5, 6}) continue;
                return {f[0], f[1], f[2]};
            }
        }
        case 6: {
            const int32_t a = draw();
            const int32_t b = draw();
            return {a, b, draw()};
        }
        default: return {};
    }
}

int64_t YakuData::MoneyChange(int32_t stake) const {
    // The 64-bit factors widen the product: a stake of 1000000000 at kind 0 gives 6000000000
    // without overflow.
    static constexpr std::array<int64_t, 7> Factors{6, 4, 3, -2, 2, -1, -1};
    const int32_t kind = static_cast<int32_t>(Get()->Kind());
    return kind >= 0 && kind < static_cast<int32_t>(Factors.size()) ? Factors[static_cast<size_t>(kind)] * stake : 0;
}

}  // namespace orvane
