/*
 * Names the serialized fields of an event entry: its placement, script, flag, character, counter
 * keys, conditions and availability table. A field absent from this chain is not described.
 */
#include "field/AreaEventEntry.h"

#include "event/EventScriptAsset.h"

#include "engine/serialization/Fields.h"

namespace orvane {

void AreaEventEntry::DescribeFields(engine::Fields<AreaEventEntry>& f) {
    using E = AreaEventEntry;
    f("Position", &E::Position)("Rotation", &E::Rotation)("Size", &E::Size)("Script", &E::Script)("Flag", &E::Flag)(
        "CharacterId", &E::CharacterId)("RequiredCounters", &E::RequiredCounters)(
        "BlockingCounters", &E::BlockingCounters)("Conditions", &E::Conditions)("Availability", &E::Availability);
}

}  // namespace orvane
