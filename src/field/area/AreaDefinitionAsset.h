#pragma once

#include "field/area/AreaBoxEntry.h"
#include "field/area/AreaEventEntry.h"
#include "field/area/AreaVolumeEntry.h"
#include "field/area/PlacedCharacterEntry.h"
#include "field/area/PlacedObjectEntry.h"

#include "addressables/AssetReference.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

class AreaBarrier;

// The content of one field area, one data asset per field scene (AssetAddress::AreaDefinition of
// the scene's name); the current one is GlobalGameState::CurrentArea. It spawns the area's event
// points, zone boxes and volumes, keeps the zones that register with it, and answers whether
// events are available and where the pending target's event point is (the pending target is
// GameState::ObjectiveTargetName).
class AreaDefinitionAsset : public engine::ScriptableObject {
public:
    // The prefab entries the spawns take (the scene's PrefabRegistry names them alike) and the parent
    // entry they spawn under. Event-point objects are named after their prefab and registered in the
    // scene registry, where FindEventObject finds them.
    static constexpr const char* EventTriggerPrefab = "AreaTrigger";
    static constexpr const char* ZoneBoxPrefab = "AreaZone";
    static constexpr const char* VolumePrefab = "AreaVolume";
    static constexpr const char* ParentEntry = "AreaRoot";
    // The setting of GameState::TextTableA whose whole number shifts the chart column of the
    // availability test "with offset" (0 when missing or not a whole number).
    static constexpr const char* ChartOffsetSetting = "ChartOffset";

    static constexpr const char* CopyLog = "AreaDefinitionAsset: copying an area definition";
    static constexpr const char* ExtraZoneLog = "AreaDefinitionAsset: zone {} has no box entry; it keeps its size";
    static constexpr const char* NoPartLog = "AreaDefinitionAsset: the {} prefab has no {}; placed as it is";
    static constexpr const char* NoScriptLog = "AreaDefinitionAsset: an event entry has no script";
    static constexpr const char* NoTargetLog = "AreaDefinitionAsset: no pending target (cached: {})";
    static constexpr const char* CharacterFoundLog = "AreaDefinitionAsset: character {} plays the target {}";
    static constexpr const char* CharacterMissingLog = "AreaDefinitionAsset: no placed character plays the target {}";

    std::vector<PlacedCharacterEntry> PlacedCharacters;
    int64_t CachedCharacterId = -1;
    std::optional<std::string> CachedCharacterKey;
    // The area's event points; absent when the asset names none.
    std::optional<std::vector<AreaEventEntry>> EventEntries;
    int64_t CachedResultId = -1;
    std::optional<std::string> CachedResultKey;
    std::vector<PlacedObjectEntry> PlacedObjects;
    std::vector<AreaVolumeEntry> Volumes;
    std::vector<AreaBoxEntry> Boxes;
    // Lighting state per chart column.
    std::vector<int32_t> LightingStates;
    // The area's music: a reference to its sound event, registered with the asset manager when the
    // stage starts it.
    addressables::AssetReference Music;
    // The zone components registered while the scene runs (not authored).
    std::vector<engine::Ref<AreaBarrier>> Zones;

    AreaDefinitionAsset() = default;
    AreaDefinitionAsset(std::vector<PlacedCharacterEntry> characters, std::vector<AreaEventEntry> events,
                        std::vector<PlacedObjectEntry> objects, std::vector<AreaVolumeEntry> volumes,
                        std::vector<int32_t> lightingStates, addressables::AssetReference music,
                        std::vector<AreaBoxEntry> boxes);
    AreaDefinitionAsset(std::vector<PlacedCharacterEntry> characters, std::vector<AreaEventEntry> events,
                        std::vector<PlacedObjectEntry> objects, std::vector<AreaVolumeEntry> volumes,
                        std::vector<AreaBoxEntry> boxes, std::vector<int32_t> lightingStates,
                        addressables::AssetReference music);

    // Both cached ids -1, both cached keys none.
    void ClearCache();
    // Takes the source's authored lists and music (not its zones) and clears the caches.
    void CopyFrom(const AreaDefinitionAsset& source);
    void SetBoxes(std::vector<AreaBoxEntry> boxes) { Boxes = std::move(boxes); }

    // Spawns, through the scene registry's second spawner under ParentEntry (nothing without a
    // scene registry; a missing prefab or parent entry throws std::out_of_range): an event point
    // for each entry available at the milestone level and chart column, unturned and registered,
    // its trigger taking the entry and its size; a zone box per box entry, turned by its heading and
    // registered (its zone registers itself when it starts); and, after clearing the
    // AreaVolumeRegistry, a volume per volume entry, turned, not registered, its box collider sized
    // by the entry, its transform added to the registry.
    void SpawnEventEntries() const;
    void SpawnBoxes() const;
    void SpawnVolumes() const;

    // Drops destroyed zones, keeps this one and gives its box collider the size of the box entry of
    // its index; a zone past the last box entry is logged and keeps its size.
    void AddZone(const engine::Ref<AreaBarrier>& zone);
    // The positions of the volumes whose id the character lists, in volume order.
    std::vector<engine::Vector3> GetVolumePositions(const PlacedCharacterEntry& character) const;

    // The availability of an event point: it has a script; its availability row for the milestone
    // level has the chart column (GameState::PhaseCount, plus the offset when asked) set; a story
    // event (the name pattern) that is not repeatable has not been read; and some condition meets
    // its requirements and is not blocked (every condition is evaluated; the character filters are
    // not applied). A table that does not cover the level or column is logged and answers false.
    static bool IsEntryAvailable(const AreaEventEntry& entry, bool withOffset);
    // Some entry whose live script matches the event-name pattern is available with the offset.
    bool AnyEntryAvailable() const;
    // The same for entries whose script matches the pattern or has its PatternOverride set.
    bool AnyMarkedEventAvailable() const;
    // Some entry with its first required key, without its first blocking key and with a named script
    // is available without the offset.
    bool AnyOpenEventAvailable() const;
    // No entry whose live script's name is a whole number, that has its first required key, lacks
    // its first blocking key and is available without the offset, has its Flag clear.
    bool AllNumberedEventsFlagged() const;

    // The first entry whose script is named by the pending target (entries without a script are
    // logged and skipped); null without a target or a match.
    const AreaEventEntry* FindPendingEventEntry() const;
    // The first live registered event-point object standing at the entry's position.
    static engine::Ref<engine::GameObject> FindEventObject(const AreaEventEntry& entry);
    engine::Ref<engine::GameObject> FindPendingEventObject() const;
    // The id of the placed character with a script named by the pending target; cached per target
    // text (a miss is cached too). False with id -1 when there is none.
    bool FindCharacterIdForPendingScript(int64_t& id);
    // The first non-zero result id of the conditions of the first entry named by the pending target
    // that has one; cached per target text. False with id -1 when there is none.
    bool FindResultIdForPendingScript(int64_t& id);

    static void DescribeFields(engine::Fields<AreaDefinitionAsset>& f);
};

}  // namespace orvane
