/*
 * Hands PassiveSkillQueries two callbacks during static initialisation, which answer from kinds 5
 * and 25 of the set passed in.
 */
#include "character/status/EffectKindSet.h"
#include "foundation/character/PassiveSkillQueries.h"

namespace orvane {
namespace {

const bool passiveQueriesRegistered = [] {
    PassiveSkillQueries::SetQueries([](EffectKindSet& set, int32_t value) { return set.ModifyByKind5(value); },
                                    [](EffectKindSet& set) { return set.GetKind25Percent(); });
    return true;
}();

}  // namespace
}  // namespace orvane
