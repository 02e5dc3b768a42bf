#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/math/Random.h"

namespace orvane {

// One outcome of a drop draw: the item (0 = nothing) and how many pickups it spawns.
struct DropOutcome {
    int32_t Item = 0;
    int32_t Count = 0;
    bool operator==(const DropOutcome&) const = default;
};

// The draw the item and money drop tables share: the empty outcome and three entries, each taken
// while a is below its weight (a then drops by that weight). A negative weight counts as 0.
class DropDraw {
public:
    using Weights4 = std::array<int64_t, 4>;

    template <class Fb>
    static Weights4 Weights(const Fb& r) {
        return {Clamp(r.NoneWeight()), Clamp(r.Weight1()), Clamp(r.Weight2()), Clamp(r.Weight3())};
    }
    static Weights4 Weights(const std::array<int32_t, 4>& w) {
        return {Clamp(w[0]), Clamp(w[1]), Clamp(w[2]), Clamp(w[3])};
    }

    // The index of the outcome a in [0, total) falls on; none when a reaches no outcome.
    static std::optional<size_t> PickIndex(const Weights4& weights, int64_t a) {
        for (size_t i = 0; i < weights.size(); ++i) {
            if (a < weights[i]) return i;
            a -= weights[i];
        }
        return std::nullopt;
    }

    // PickIndex with a drawn by engine::Random (0 when every weight is 0); a weight sum beyond the
    // int range is refused.
    static std::optional<size_t> DrawIndex(const Weights4& weights, std::string_view table) {
        int64_t total = 0;
        for (int64_t w : weights) total += w;
        if (total > std::numeric_limits<int32_t>::max())
            throw std::out_of_range(std::string(table) + ": weights too large to draw from");
        return PickIndex(weights, engine::Random::Range(0, static_cast<int32_t>(total)));
    }

    // The outcome for a in [0, total); none when a reaches no outcome (all weights 0).
    template <class Fb>
    static std::optional<DropOutcome> Pick(const Fb& r, int64_t a) {
        return OutcomeAt(r, PickIndex(Weights(r), a));
    }

    // Pick with a drawn by engine::Random; a weight sum beyond the int range is refused.
    template <class Fb>
    static std::optional<DropOutcome> Draw(const Fb& r, std::string_view table) {
        return OutcomeAt(r, DrawIndex(Weights(r), table));
    }

private:
    template <class Fb>
    static std::optional<DropOutcome> OutcomeAt(const Fb& r, std::optional<size_t> index) {
        if (!index) return std::nullopt;
        const std::array<DropOutcome, 4> outcomes{DropOutcome{0, 0}, DropOutcome{r.Item1(), r.Count1()},
                                                  DropOutcome{r.Item2(), r.Count2()},
                                                  DropOutcome{r.Item3(), r.Count3()}};
        return outcomes[*index];
    }
    static int64_t Clamp(int32_t w) { return w < 0 ? 0 : w; }
};

}  // namespace orvane
