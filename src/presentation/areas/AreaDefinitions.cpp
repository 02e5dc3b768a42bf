/*
 * Holds the content of one area as record lists and turns them into scene objects and answers. The
 * spawn methods fetch the scene's object registry and place a prefab for each record under a
 * common parent. The target look-ups compare script names with the objective target name in
 * GameState at each call, so their answers change with it. FindTargetObject joins both sides: it
 * picks the matching trigger record, then searches the scene for the object at that record's
 * position.
 */
#include "presentation/areas/AreaDefinitions.h"

#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "presentation/areas/PlacedTransformList.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvane {

namespace {

const std::string& EventKey() { return GameState::ObjectiveTargetName.Value(); }

std::shared_ptr<SceneNamedObjectRegistry> SceneRegistry() {
    const engine::Ref<SceneObjectDirectory> directory = GlobalGameState::SceneObjects();
    return directory ? directory->Registry : nullptr;
}

}  // namespace

void AreaDefinitions::CopyFrom(const AreaDefinitions& other) {
    ScriptGroups = other.ScriptGroups;
    EventTriggers = other.EventTriggers;
    Volumes = other.Volumes;
    SpawnRecords = other.SpawnRecords;
}

// Dead references go first, so the index counts the remaining volumes only: with three kept and
// one of them destroyed, the new one gets index 2 and takes Volumes[2]. This order alone matches
// volumes to records, so they must be added in record order.
void AreaDefinitions::AddPlaced(const engine::Ref<AreaVolume>& volume) {
    std::erase_if(placed_, [](const engine::Ref<AreaVolume>& entry) { return !entry; });
    placed_.push_back(volume);
    const size_t index = placed_.size() - 1;
    if (!volume || index >= Volumes.size()) return;
    if (volume->Collider) volume->Collider->set_size(Volumes[index].Size);
    volume->Value = Volumes[index].Value;
}

// Records that share a listed id each add their position, and an id listed twice adds nothing
// extra.
std::vector<engine::Vector3> AreaDefinitions::FindPositions(const std::vector<int32_t>& ids) const {
    std::vector<engine::Vector3> positions;
    for (const auto& record : SpawnRecords)
        if (std::find(ids.begin(), ids.end(), record.Id) != ids.end()) positions.push_back(record.Position);
    return positions;
}

int64_t AreaDefinitions::GetTargetGroupValue() const {
    for (size_t g = 0; g < ScriptGroups.size(); ++g) {
        const auto& entries = ScriptGroups[g].Entries;
        for (size_t e = 0; e < entries.size(); ++e) {
            if (!entries[e].Script) {
                engine::Debug::LogError("AreaDefinitions: group " + std::to_string(g) + " entry " + std::to_string(e) +
                                        " has no event script");
                continue;
            }
            // A matching group returns its value even when that is 0, unlike
            // GetTargetTriggerValue.
            if (entries[e].Script->Name() == EventKey()) return ScriptGroups[g].Value;
        }
    }
    return -1;
}

int64_t AreaDefinitions::GetTargetTriggerValue() const {
    for (size_t i = 0; i < EventTriggers.size(); ++i) {
        const auto& trigger = EventTriggers[i];
        if (!trigger.Script) {
            engine::Debug::LogError("AreaDefinitions: trigger " + std::to_string(i) + " has no event script");
            continue;
        }
        // A matching trigger with value 0 is passed over, and the search goes on to later ones.
        if (trigger.Script->Name() == EventKey() && trigger.Value != 0) return trigger.Value;
    }
    return -1;
}

// Takes the first match whatever its value, so it may be another trigger than the one
// GetTargetTriggerValue answers for. The pointer leads into EventTriggers and can go stale when
// that list changes.
const AreaEventTrigger* AreaDefinitions::FindTargetTrigger() const {
    for (const auto& trigger : EventTriggers)
        if (trigger.Script && trigger.Script->Name() == EventKey()) return &trigger;
    return nullptr;
}

bool AreaDefinitions::HasNumberedScript() const {
    return std::any_of(EventTriggers.begin(), EventTriggers.end(), [](const AreaEventTrigger& trigger) {
        if (!trigger.Script) return false;
        const std::string& name = trigger.Script->Name();
        int64_t value = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
        // The whole name must be a number: "12a" stops early, and an empty or overflowing one
        // gives an error.
        if (error != std::errc() || end != name.data() + name.size() || name.empty()) return false;
        if (value <= 0) return true;
        // The truncated logarithm is the digit count less one: 1234567 gives 6 and passes,
        // 12345678 gives 7 and doesn't.
        return static_cast<int32_t>(std::log10(static_cast<float>(value))) < 7;
    });
}

void AreaDefinitions::SpawnTriggers() const {
    const auto registry = SceneRegistry();
    if (!registry) return;
    for (const AreaEventTrigger& trigger : EventTriggers) {
        const engine::Ref<engine::GameObject> spawned =
            registry->SpawnerB->SpawnAtNamedParent(kTriggerPrefab, trigger.Position, kParent, 0.0f, true);
        const engine::Ref<AreaVolume> volume = spawned->GetComponent<AreaVolume>();
        if (volume && volume->Collider) volume->Collider->set_size(trigger.Size);
    }
}

// Sizes and values aren't set here; AddPlaced gives them to the components it is handed.
void AreaDefinitions::SpawnVolumes() const {
    const auto registry = SceneRegistry();
    if (!registry) return;
    for (const AreaVolumeRecord& record : Volumes)
        registry->SpawnerB->SpawnAtNamedParent(kVolumePrefab, record.Position, kParent, record.Rotation.y, true);
}

void AreaDefinitions::SpawnObjects() const {
    // Cleared before the registry check, so the old transforms are gone even when nothing can be
    // spawned.
    PlacedTransformList::Clear();
    const auto registry = SceneRegistry();
    if (!registry) return;
    for (const AreaSpawnRecord& record : SpawnRecords) {
        const engine::Ref<engine::GameObject> spawned =
            registry->SpawnerB->SpawnAtNamedParent(kObjectPrefab, record.Position, kParent, record.Rotation.y, false);
        if (const auto collider = spawned->GetComponent<engine::BoxCollider>()) collider->set_size(record.Size);
        PlacedTransformList::Add(spawned->transform());
    }
}

engine::Ref<engine::GameObject> AreaDefinitions::FindSceneObjectAt(const AreaEventTrigger& trigger) {
    const auto registry = SceneRegistry();
    if (!registry) return {};
    std::vector<engine::Ref<engine::Object>> found;
    registry->FindAllByName(kTriggerPrefab, &found);
    for (const engine::Ref<engine::Object>& object : found) {
        const engine::Ref<engine::GameObject> gameObject = object.As<engine::GameObject>();
        // Position alone tells the placed triggers apart, so one that has moved away from its
        // record isn't found.
        if (gameObject && gameObject->transform()->position() == trigger.Position) return gameObject;
    }
    return {};
}

engine::Ref<engine::GameObject> AreaDefinitions::FindTargetObject() const {
    const AreaEventTrigger* trigger = FindTargetTrigger();
    return trigger ? FindSceneObjectAt(*trigger) : engine::Ref<engine::GameObject>();
}

}  // namespace orvane
