/*
 * Builds event point entries and answers simple questions about them. An entry carries either
 * conditions or an availability table, depending on the constructor, and the lookup in the table
 * is left to AvailabilityRow.
 */
#include "field/area/AreaEventEntry.h"

#include "foundation/scripting/EventScriptAsset.h"
#include "field/area/AreaCounters.h"

#include "engine/serialization/Fields.h"

namespace orvane {

// Conditions stays empty here, and AreaTrigger accepts a character only through a matching
// condition, so such an entry does not fire there until conditions are added.
AreaEventEntry::AreaEventEntry(const engine::Vector3& position, const engine::Vector3& rotation,
                               const engine::Vector3& size, engine::Ref<EventScriptAsset> script,
                               std::vector<AvailabilityRow> availability)
    : Position(position), Rotation(rotation), Size(size), Script(std::move(script)), Availability(std::move(availability)) {}

// Availability stays empty here, so IsAvailable logs an error and answers false for every level
// and column.
AreaEventEntry::AreaEventEntry(const engine::Vector3& position, const engine::Vector3& rotation,
                               const engine::Vector3& size, engine::Ref<EventScriptAsset> script,
                               std::vector<AreaEventCondition> conditions)
    : Position(position), Rotation(rotation), Size(size), Script(std::move(script)), Conditions(std::move(conditions)) {}

bool AreaEventEntry::IsAvailable(std::int32_t level, std::int32_t column) const {
    return AvailabilityRow::Lookup(Availability, level, column, Identification());
}

std::string AreaEventEntry::Identification() const { return Script ? Script->Name() : std::string("(no script)"); }

// With keys A and B where only B is counted this is false, whereas AreaTrigger::CanBeEnabled tests
// each key, and reads GameState::Flags instead of AreaCounters.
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
