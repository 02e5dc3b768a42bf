#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace orvane {

// Jumps to one of its labels, drawn by weight: the arguments are pairs of label and weight. A pair
// without a label or with a weight below 1 takes no part.
class JumpRandom final : public ScriptCommand {
public:
    static constexpr std::string_view NoChoiceLog = "JumpRandom: no label to draw; sum ";

    void Execute(PlayMode /*mode*/) override {
        // Each usable label with the running sum of the weights up to it. The sum stops at the
        // largest int, so labels past that point are never drawn.
        std::vector<std::pair<std::string, std::int32_t>> labels;
        std::int64_t sum = 0;
        while (!Args.IsEnd()) {
            const auto label = Args.NextString();
            const std::int32_t weight = Args.NextInt(0);
            if (!label || label->empty() || weight < 1) continue;
            sum = std::min<std::int64_t>(sum + weight, std::numeric_limits<std::int32_t>::max());
            labels.emplace_back(*label, static_cast<std::int32_t>(sum));
        }
        const std::int32_t total = static_cast<std::int32_t>(sum);
        const std::int32_t r = engine::Random::Range(0, total);
        const auto chosen = std::find_if(labels.begin(), labels.end(), [r](const auto& entry) { return entry.second > r; });
        if (chosen == labels.end()) {
            engine::Debug::LogWarning(std::string(NoChoiceLog) + std::to_string(total) + ", r " + std::to_string(r) +
                                      " in " + ScriptName + " " + ToString());
            return;
        }
        AddStep(Context->ValueService->Jump(chosen->first));
    }
};

ORVANE_REGISTER_SCRIPT_COMMAND(JumpRandom)

}  // namespace orvane
