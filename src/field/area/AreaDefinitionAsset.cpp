/*
 * Turns one area's authored lists into scene objects and answers questions about its events. The
 * spawn methods place event points, zone boxes and volumes through the scene registry; zones come
 * back later through AddZone to be sized. The availability queries share IsEntryAvailable, which
 * combines the availability table, the read count and the entry's conditions. The pending-target
 * lookups start from one text in GameState, and two of them keep their last answer in the asset,
 * so code that changes the lists must also clear those caches.
 */
#include "field/area/AreaDefinitionAsset.h"

#include "foundation/scripting/EventScriptAsset.h"
#include "field/area/AreaCounters.h"
#include "field/area/AreaTrigger.h"
#include "field/map/PrefabSpawner.h"
#include "field/objects/ComponentNamingSpawner.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/area/AreaBarrier.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/text/ParseUtil.h"
#include "foundation/state/GameState.h"
#include "presentation/areas/AreaVolumeRegistry.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "engine/core/Debug.h"
#include "engine/core/ListPool.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/serialization/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::AreaDefinitionAsset, AreaDefinitionAsset)

namespace orvane {
namespace {

const std::string& PendingTarget() { return GameState::ObjectiveTargetName.Value(); }

// Null without a scene directory; the callers take that as nothing to spawn or find.
std::shared_ptr<SceneNamedObjectRegistry> SceneRegistry() {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    return directory ? directory->Registry : nullptr;
}

// The heading of an authored rotation: its Y cut toward zero.
float Heading(const engine::Vector3& rotation) { return std::trunc(rotation.y); }

bool HasNamedScript(const AreaEventEntry& entry, const std::string& name) {
    return entry.Script && entry.Script->Name() == name;
}

}  // namespace

AreaDefinitionAsset::AreaDefinitionAsset(std::vector<PlacedCharacterEntry> characters,
                                         std::vector<AreaEventEntry> events, std::vector<PlacedObjectEntry> objects,
                                         std::vector<AreaVolumeEntry> volumes, std::vector<int32_t> lightingStates,
                                         addressables::AssetReference music, std::vector<AreaBoxEntry> boxes)
    : PlacedCharacters(std::move(characters)),
      EventEntries(std::move(events)),
      PlacedObjects(std::move(objects)),
      Volumes(std::move(volumes)),
      Boxes(std::move(boxes)),
      LightingStates(std::move(lightingStates)),
      Music(std::move(music)) {}

// Differs from the constructor above only in where the boxes stand in the argument list, and
// forwards to it.
AreaDefinitionAsset::AreaDefinitionAsset(std::vector<PlacedCharacterEntry> characters,
                                         std::vector<AreaEventEntry> events, std::vector<PlacedObjectEntry> objects,
                                         std::vector<AreaVolumeEntry> volumes, std::vector<AreaBoxEntry> boxes,
                                         std::vector<int32_t> lightingStates, addressables::AssetReference music)
    : AreaDefinitionAsset(std::move(characters), std::move(events), std::move(objects), std::move(volumes),
                          std::move(lightingStates), std::move(music), std::move(boxes)) {}

// Each id is reset together with its key, because a key left behind would make the next lookup
// trust the id beside it.
void AreaDefinitionAsset::ClearCache() {
    CachedCharacterId = -1;
    CachedCharacterKey.reset();
    CachedResultId = -1;
    CachedResultKey.reset();
}

void AreaDefinitionAsset::CopyFrom(const AreaDefinitionAsset& source) {
    engine::Debug::Log(CopyLog);
    // Copying an asset onto itself changes no content but still drops the cached answers.
    if (&source == this) {
        ClearCache();
        return;
    }
    PlacedCharacters = source.PlacedCharacters;
    EventEntries = source.EventEntries;
    PlacedObjects = source.PlacedObjects;
    Volumes = source.Volumes;
    Boxes = source.Boxes;
    LightingStates = source.LightingStates;
    Music = source.Music;
    // The cached ids were found in the lists just replaced, so they must not outlive them.
    ClearCache();
}

void AreaDefinitionAsset::SpawnEventEntries() const {
    const auto registry = SceneRegistry();
    if (!registry || !EventEntries) return;
    const int32_t level = GameState::GetMilestoneLevel();
    for (const AreaEventEntry& entry : *EventEntries) {
        if (!entry.IsAvailable(level, GameState::PhaseCount)) continue;
        const engine::Ref<engine::GameObject> spawned =
            registry->SpawnerB->SpawnAtNamedParent(EventTriggerPrefab, entry.Position, ParentEntry, 0.0f, true);
        // The trigger gets the address of the element inside EventEntries, not a copy. Reassigning
        // or resizing that list can invalidate the address.
        if (const engine::Ref<AreaTrigger> trigger = spawned->GetComponentInChildren<AreaTrigger>())
            trigger->SetEntry(&entry);
        else
            engine::Debug::LogError(fmt::format(fmt::runtime(NoPartLog), EventTriggerPrefab, "AreaTrigger"), spawned.get());
    }
}

// Box sizes are not applied here. They arrive in AddZone, which pairs by registration order, so
// zones have to register in the order of Boxes to get their own size.
void AreaDefinitionAsset::SpawnBoxes() const {
    const auto registry = SceneRegistry();
    if (!registry) return;
    for (const AreaBoxEntry& box : Boxes)
        registry->SpawnerB->SpawnAtNamedParent(ZoneBoxPrefab, box.Position, ParentEntry, Heading(box.Rotation), true);
}

void AreaDefinitionAsset::SpawnVolumes() const {
    // Cleared before the registry test, so volumes of an earlier area are gone even when nothing
    // can be spawned now.
    AreaVolumeRegistry::Clear();
    const auto registry = SceneRegistry();
    if (!registry) return;
    for (const AreaVolumeEntry& volume : Volumes) {
        const engine::Ref<engine::GameObject> spawned = registry->SpawnerB->SpawnAtNamedParent(
            VolumePrefab, volume.Position, ParentEntry, Heading(volume.Rotation), false);
        if (const engine::Ref<engine::BoxCollider> box = spawned->GetComponentInChildren<engine::BoxCollider>())
            box->set_size(volume.Size);
        else
            engine::Debug::LogError(fmt::format(fmt::runtime(NoPartLog), VolumePrefab, "BoxCollider"), spawned.get());
        // A volume whose prefab has no box collider is still added, at the prefab's own size.
        AreaVolumeRegistry::Add(spawned->transform());
    }
}

void AreaDefinitionAsset::AddZone(const engine::Ref<AreaBarrier>& zone) {
    // Destroyed zones go first because the new zone's index is the number of live ones before it.
    // With one live and two destroyed zones, the new zone gets index 1 and the size of Boxes[1]. A
    // null zone still triggers this clean-up.
    std::erase_if(Zones, [](const engine::Ref<AreaBarrier>& entry) { return !entry; });
    if (!zone) return;
    Zones.push_back(zone);
    const size_t index = Zones.size() - 1;
    if (index >= Boxes.size()) {
        // More zones than box entries is a content fault: the zone stays as authored.
        engine::Debug::LogError(fmt::format(fmt::runtime(ExtraZoneLog), index), zone.get());
        return;
    }
    if (zone->Collider) zone->Collider->set_size(Boxes[index].Size);
}

// The loop runs over the volumes, so an id the character lists twice yields its position once, and
// an id without a volume yields nothing.
std::vector<engine::Vector3> AreaDefinitionAsset::GetVolumePositions(const PlacedCharacterEntry& character) const {
    std::vector<engine::Vector3> positions;
    const std::vector<int32_t>& ids = character.VolumeIds;
    for (const AreaVolumeEntry& volume : Volumes)
        if (std::find(ids.begin(), ids.end(), volume.Id) != ids.end()) positions.push_back(volume.Position);
    return positions;
}

bool AreaDefinitionAsset::IsEntryAvailable(const AreaEventEntry& entry, bool withOffset) {
    if (!entry.Script) return false;
    const EventScriptAsset& script = *entry.Script;
    const int32_t offset =
        ParseUtil::ToInt(GameState::TextTableA.GetValueOrDefault(ChartOffsetSetting, std::string()), 0);
    // With PhaseCount 4 and the setting "2", the column is 6 with the offset and 4 without. The
    // sum is formed in 64 bits so that a large setting cannot overflow it.
    const int64_t column = static_cast<int64_t>(GameState::PhaseCount) + (withOffset ? offset : 0);
    if (!AvailabilityRow::Lookup(entry.Availability, GameState::GetMilestoneLevel(), column, script.Name()))
        return false;
    // Scripts outside the name pattern skip this test, so their read count never closes them.
    if (script.MatchesNamePattern() && !script.Repeatable && AreaCounters::Count(script.Name()) != 0) return false;
    // Conditions are alternatives: one that is both met and open is enough. An entry with no
    // conditions is therefore never available.
    bool available = false;
    for (const AreaEventCondition& condition : entry.Conditions) {
        // Every condition is evaluated, as each may log an empty key.
        const bool met = condition.RequirementsMet();
        const bool open = condition.NotBlocked();
        available = available || (met && open);
    }
    return available;
}

// The pattern test comes first, so the conditions of other scripts are not evaluated and their
// counters are not read.
bool AreaDefinitionAsset::AnyEntryAvailable() const {
    if (!EventEntries) return false;
    return std::any_of(EventEntries->begin(), EventEntries->end(), [](const AreaEventEntry& entry) {
        return entry.Script && entry.Script->MatchesNamePattern() && IsEntryAvailable(entry, true);
    });
}

bool AreaDefinitionAsset::AnyMarkedEventAvailable() const {
    if (!EventEntries) return false;
    return std::any_of(EventEntries->begin(), EventEntries->end(), [](const AreaEventEntry& entry) {
        return entry.Script && (entry.Script->MatchesNamePattern() || entry.Script->PatternOverride) &&
               IsEntryAvailable(entry, true);
    });
}

bool AreaDefinitionAsset::AnyOpenEventAvailable() const {
    if (!EventEntries) return false;
    return std::any_of(EventEntries->begin(), EventEntries->end(), [](const AreaEventEntry& entry) {
        return entry.Script && entry.FirstRequiredSet() && !entry.FirstBlockingSet() && !entry.Script->Name().empty() &&
               IsEntryAvailable(entry, false);
    });
}

// Absent entries, or none that qualify, answer true. An available entry with script "120" and a
// clear Flag makes the answer false, while a script named "Intro" is passed over.
bool AreaDefinitionAsset::AllNumberedEventsFlagged() const {
    if (!EventEntries) return true;
    for (const AreaEventEntry& entry : *EventEntries) {
        if (!entry.Script) continue;
        int64_t number = 0;
        if (!ParseUtil::TryParseLong(entry.Script->Name(), number, 0)) continue;
        if (entry.FirstRequiredSet() && !entry.FirstBlockingSet() && IsEntryAvailable(entry, false) && !entry.Flag)
            return false;
    }
    return true;
}

// Matches by name alone, without asking whether the entry is available. The returned pointer
// refers into EventEntries and lasts only as long as that list is unchanged.
const AreaEventEntry* AreaDefinitionAsset::FindPendingEventEntry() const {
    const std::string& key = PendingTarget();
    if (key.empty() || !EventEntries) return nullptr;
    for (const AreaEventEntry& entry : *EventEntries) {
        if (!entry.Script) {
            engine::Debug::Log(NoScriptLog);
            continue;
        }
        if (entry.Script->Name() == key) return &entry;
    }
    return nullptr;
}

engine::Ref<engine::GameObject> AreaDefinitionAsset::FindEventObject(const AreaEventEntry& entry) {
    const auto registry = SceneRegistry();
    if (!registry) return {};
    auto found = engine::ListPool<engine::Ref<engine::Object>>::Get();
    registry->FindAllByName(EventTriggerPrefab, found.get());
    engine::Ref<engine::GameObject> result;
    for (const engine::Ref<engine::Object>& object : *found) {
        const engine::Ref<engine::GameObject> gameObject = object.As<engine::GameObject>();
        // Event points all carry the prefab's name, so only the position tells them apart. A
        // trigger moved after spawning is not found, and entries sharing a position resolve to the
        // same object.
        if (gameObject && gameObject->transform()->position() == entry.Position) {
            result = gameObject;
            // Leaves the loop instead of returning, so that the pooled list is released below.
            break;
        }
    }
    engine::ListPool<engine::Ref<engine::Object>>::Release(std::move(found));
    return result;
}

engine::Ref<engine::GameObject> AreaDefinitionAsset::FindPendingEventObject() const {
    const AreaEventEntry* entry = FindPendingEventEntry();
    return entry ? FindEventObject(*entry) : engine::Ref<engine::GameObject>();
}

bool AreaDefinitionAsset::FindCharacterIdForPendingScript(int64_t& id) {
    const std::string& key = PendingTarget();
    if (key.empty()) {
        // Logged before the reset, while the previous key can still be shown.
        engine::Debug::Log(fmt::format(fmt::runtime(NoTargetLog), CachedCharacterKey.value_or(std::string())));
        CachedCharacterId = -1;
        CachedCharacterKey.reset();
        id = -1;
        return false;
    }
    // An absent key equals no text, so a cleared cache always leads to a search. A remembered miss
    // has id -1 and answers false without searching again.
    if (CachedCharacterKey == key) {
        id = CachedCharacterId;
        return id != -1;
    }
    // The key is stored before the search so that a miss is remembered too. Only the target text
    // is compared, so after editing PlacedCharacters directly, call ClearCache.
    CachedCharacterKey = key;
    for (const PlacedCharacterEntry& character : PlacedCharacters) {
        for (const CharacterScriptEntry& script : character.Scripts) {
            if (!script.Script || script.Script->Name() != key) continue;
            CachedCharacterId = id = character.CharacterId;
            engine::Debug::Log(fmt::format(fmt::runtime(CharacterFoundLog), id, key));
            return true;
        }
    }
    engine::Debug::Log(fmt::format(fmt::runtime(CharacterMissingLog), key));
    CachedCharacterId = id = -1;
    return false;
}

// Follows the same caching scheme as FindCharacterIdForPendingScript, with its own key and id, so
// one lookup never disturbs the other.
bool AreaDefinitionAsset::FindResultIdForPendingScript(int64_t& id) {
    const std::string& key = PendingTarget();
    if (key.empty()) {
        CachedResultId = -1;
        CachedResultKey.reset();
        id = -1;
        return false;
    }
    if (CachedResultKey == key) {
        id = CachedResultId;
        return id != -1;
    }
    CachedResultKey = key;
    if (EventEntries)
        for (const AreaEventEntry& entry : *EventEntries) {
            if (!HasNamedScript(entry, key)) continue;
            // A result id of 0 means none and does not end the search. If the first matching entry
            // has only zeros and a later one has 7, the answer is 7.
            for (const AreaEventCondition& condition : entry.Conditions)
                if (condition.ResultId != 0) {
                    CachedResultId = id = condition.ResultId;
                    return true;
                }
        }
    CachedResultId = id = -1;
    return false;
}

void AreaDefinitionAsset::DescribeFields(engine::Fields<AreaDefinitionAsset>& f) {
    using A = AreaDefinitionAsset;
    // Zones and the cached keys and ids are left out because they are run-time state, not authored
    // content.
    f("PlacedCharacters", &A::PlacedCharacters)("EventEntries", &A::EventEntries)("PlacedObjects", &A::PlacedObjects)(
        "Volumes", &A::Volumes)("Boxes", &A::Boxes)("LightingStates", &A::LightingStates)("Music", &A::Music);
}

}  // namespace orvane
