#include "field/area/AreaEventEntry.h"

#include "event/EventScriptAsset.h"
#include "field/area/AreaCounters.h"

#include "engine/serialization/Fields.h"

namespace orvane {

bool AreaEventEntry::FirstRequiredSet() const {
    return RequiredCounters.empty() || AreaCounters::Count(RequiredCounters.front()) != 0;
}

bool AreaEventEntry::FirstBlockingSet() const {
    return !BlockingCounters.empty() && AreaCounters::Count(BlockingCounters.front()) != 0;
}

void AreaEventEntry::DescribeFields(engine::Fields<AreaEventEntry>& f) {
    using E = AreaEventEntry;
    f("Position", &E::Position)("Rotation", &E::Rotation)("Size", &E::Size)("Script", &E::Script)("Flag", &E::Flag)(
        "CharacterId", &E::CharacterId)("RequiredCounters", &E::RequiredCounters)(
        "BlockingCounters", &E::BlockingCounters)("Conditions", &E::Conditions)("Availability", &E::Availability);
}

}  // namespace orvane
