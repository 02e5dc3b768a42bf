/*
 * Fills in placement records for characters and answers the checks on whether one may be placed.
 * IsAvailable reads the record's own table, while the four key checks ask AreaCounters on each
 * call, so their answers can change without the record changing. Each check stands alone and
 * nothing here combines or stores the results.
 */
#include "field/area/PlacedCharacterEntry.h"

#include "field/area/AreaCounters.h"

#include "engine/serialization/Fields.h"

#include <algorithm>

namespace orvane {
namespace {

// Stops at the first key with a nonzero count. An empty list gives false, so callers that treat
// "no keys" as a pass must test for that first.
bool AnyCounted(const std::vector<std::string>& keys) {
    return std::any_of(keys.begin(), keys.end(), [](const std::string& key) { return AreaCounters::Count(key) != 0; });
}

bool AnySecondary(const std::vector<std::string>& keys) {
    return std::any_of(keys.begin(), keys.end(), [](const std::string& key) { return AreaCounters::Secondary(key) != 0; });
}

}  // namespace

// Leaves the four key lists empty, so the required checks pass and the blocking checks stay false
// until keys are added.
PlacedCharacterEntry::PlacedCharacterEntry(const engine::Vector3& position, const engine::Vector3& rotation,
                                           const engine::Vector3& extent, int64_t characterId,
                                           std::vector<BehaviorTreeSet> treesByLevel,
                                           engine::Ref<bt::ExternalBehaviorTree> defaultTree,
                                           std::vector<AvailabilityRow> availability)
    : Position(position),
      Rotation(rotation),
      Extent(extent),
      CharacterId(characterId),
      TreesByLevel(std::move(treesByLevel)),
      DefaultTree(std::move(defaultTree)),
      Availability(std::move(availability)) {}

// Leaves Availability empty, so every level and column lies outside the table and IsAvailable
// answers false until rows are assigned.
PlacedCharacterEntry::PlacedCharacterEntry(const engine::Vector3& position, const engine::Vector3& rotation,
                                           const engine::Vector3& extent, int64_t characterId, uint64_t value64,
                                           bool flag, std::vector<CharacterScriptEntry> scripts,
                                           std::vector<int32_t> volumeIds,
                                           engine::Ref<bt::ExternalBehaviorTree> defaultTree)
    : Position(position),
      Rotation(rotation),
      Extent(extent),
      CharacterId(characterId),
      Value64(value64),
      Flag(flag),
      Scripts(std::move(scripts)),
      VolumeIds(std::move(volumeIds)),
      DefaultTree(std::move(defaultTree)) {}

bool PlacedCharacterEntry::IsAvailable(int32_t level, int32_t column) const {
    // The id becomes text only to name this character in the lookup's error.
    return AvailabilityRow::Lookup(Availability, level, column, std::to_string(CharacterId));
}

// One counted key is enough: with two required keys counted 0 and 2 the answer is true. The same
// pair in BlockingCounters also gives true, which there means blocked.
bool PlacedCharacterEntry::HasRequiredCounter() const { return RequiredCounters.empty() || AnyCounted(RequiredCounters); }
bool PlacedCharacterEntry::HasBlockingCounter() const { return AnyCounted(BlockingCounters); }
bool PlacedCharacterEntry::HasRequiredSecondary() const { return RequiredSecondary.empty() || AnySecondary(RequiredSecondary); }
bool PlacedCharacterEntry::HasBlockingSecondary() const { return AnySecondary(BlockingSecondary); }

void PlacedCharacterEntry::DescribeFields(engine::Fields<PlacedCharacterEntry>& f) {
    using E = PlacedCharacterEntry;
    // The quoted names are separate from the member names, so renaming a member leaves its
    // described name unchanged.
    f("Position", &E::Position)("Rotation", &E::Rotation)("Extent", &E::Extent)("CharacterId", &E::CharacterId)(
        "Value64", &E::Value64)("Flag", &E::Flag)("Scripts", &E::Scripts)("VolumeIds", &E::VolumeIds)(
        "TreesByLevel", &E::TreesByLevel)("DefaultTree", &E::DefaultTree)("RequiredCounters", &E::RequiredCounters)(
        "BlockingCounters", &E::BlockingCounters)("RequiredSecondary", &E::RequiredSecondary)(
        "BlockingSecondary", &E::BlockingSecondary)("Availability", &E::Availability);
}

}  // namespace orvane
