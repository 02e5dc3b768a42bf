#include "field/AreaEventCondition.h"

#include "engine/serialization/Fields.h"

namespace orvane {

void AreaEventCondition::DescribeFields(engine::Fields<AreaEventCondition>& f) {
    using C = AreaEventCondition;
    f("ResultId", &C::ResultId)("CharacterId", &C::CharacterId)("Names", &C::Names)("AnySecondary", &C::AnySecondary)(
        "NoSecondaryA", &C::NoSecondaryA)("AllCounters", &C::AllCounters)("AllSecondary", &C::AllSecondary)(
        "NoCounters", &C::NoCounters)("NoSecondaryB", &C::NoSecondaryB);
}

}  // namespace orvane
