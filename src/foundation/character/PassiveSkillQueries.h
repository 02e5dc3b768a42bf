#pragma once

#include <cstdint>

namespace orvane {

class EffectKindSet;

// The two passive-skill values the item effects read of a character's passive set: the recovery
// amount of kind 5 and the money percent of kind 25. The character framework, which owns the set,
// sets the queries when the library loads; unset, the value stays as it is and the percent is 100,
// as for a set that lacks the kind.
class PassiveSkillQueries {
public:
    using ModifyFn = int32_t(EffectKindSet& set, int32_t value);
    using PercentFn = int32_t(EffectKindSet& set);

    static int32_t ModifyByKind5(EffectKindSet& set, int32_t value) {
        return modifyByKind5_ ? modifyByKind5_(set, value) : value;
    }
    static int32_t Kind25Percent(EffectKindSet& set) { return kind25Percent_ ? kind25Percent_(set) : 100; }

    static void SetQueries(ModifyFn* modifyByKind5, PercentFn* kind25Percent) {
        modifyByKind5_ = modifyByKind5;
        kind25Percent_ = kind25Percent;
    }

private:
    static inline constinit ModifyFn* modifyByKind5_ = nullptr;
    static inline constinit PercentFn* kind25Percent_ = nullptr;
};

}  // namespace orvane
