/*
 * Fills in placement records for objects and looks up their availability by level and column. A
 * constructor supplies either the availability table or the required flags, never both, and the
 * other members keep their defaults until set from outside. The flag lists are only carried here,
 * not evaluated.
 */
#include "field/area/PlacedObjectEntry.h"

#include "foundation/scripting/EventScriptAsset.h"

#include "engine/serialization/Fields.h"

namespace orvane {

PlacedObjectEntry::PlacedObjectEntry(const engine::Vector3& position, const engine::Vector3& rotation,
                                     const engine::Vector3& scale, int32_t id, std::string prefabName,
                                     std::vector<AvailabilityRow> availability)
    : Position(position), Rotation(rotation), Scale(scale), Id(id), PrefabName(std::move(prefabName)),
      Availability(std::move(availability)) {}

// Availability stays empty on this path, so IsAvailable answers false for any level and column
// until rows are assigned.
PlacedObjectEntry::PlacedObjectEntry(const engine::Vector3& position, const engine::Vector3& rotation,
                                     const engine::Vector3& scale, int32_t id, std::string prefabName,
                                     std::vector<std::string> requiredFlags)
    : Position(position), Rotation(rotation), Scale(scale), Id(id), PrefabName(std::move(prefabName)),
      RequiredFlags(std::move(requiredFlags)) {}

bool PlacedObjectEntry::IsAvailable(int32_t level, int32_t column) const {
    // The object's row id is passed as text to identify it in the lookup's error.
    return AvailabilityRow::Lookup(Availability, level, column, std::to_string(Id));
}

void PlacedObjectEntry::DescribeFields(engine::Fields<PlacedObjectEntry>& f) {
    using E = PlacedObjectEntry;
    f("Position", &E::Position)("Rotation", &E::Rotation)("Scale", &E::Scale)("Id", &E::Id)(
        "PrefabName", &E::PrefabName)("Script", &E::Script)("Value64", &E::Value64)("RequiredFlags", &E::RequiredFlags)(
        "BlockingFlags", &E::BlockingFlags)("Availability", &E::Availability)("Attachment", &E::Attachment);
}

}  // namespace orvane
