#pragma once

#include "field/map/PrefabSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "task/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

class KindDCharacter;

class AreaDefinitionAsset;
class CharacterSpawner;
class ComponentNamingSpawner;
class MapData;
class PlayerController;
class PrefabRegistry;
class ResidualThoughtsQuestData;
class SpawnPoint;
class TablePrefabSpawner;
struct PlacedObjectEntry;

// Turns a field scene's area definition and the master data into a playable stage. The field
// scene root runs its steps in a fixed order in three stages: the registry, spawners, map graph and
// area definition; the map lookup, the area's objects, the fixed prefabs, the player, the battle
// anchor and the characters (with their model assets loaded); the exit hub, effects, lighting and
// music.
class StageBuilder : public engine::MonoBehaviour {
public:
    // Registry entries: each is both the prefab and the name the spawned object is registered under.
    static constexpr const char* StageRootName = "StageRoot";
    static constexpr const char* HudName = "Hud";
    static constexpr const char* ServiceName1 = "FieldServices";
    static constexpr const char* ServiceName2 = "FieldCamera";
    static constexpr const char* ServiceName3 = "FieldEffects";
    static constexpr const char* MapLookupName = "MapLookup";
    static constexpr const char* MapGraphName = "MapGraph";
    static constexpr const char* FixedPrefab1Name = "DropParent";
    static constexpr const char* FixedPrefab2Name = "BattleStage";
    static constexpr const char* FixedPrefab3Name = "FieldOutcome";
    static constexpr const char* FixedPrefab4Name = "FieldExtras";
    static constexpr const char* FixedPrefab5Name = "ExitHub";
    // The built-in resource SpawnResourcePrefab instantiates.
    static constexpr const char* ResourcePrefabPath = "Field/StageExtra";

    // Character placement: the root prefab every character stands under, the player's root name, the
    // child of the player's root the camera target group follows, the battle anchor and the marker
    // object persistent characters are probed toward.
    static constexpr const char* RootPrefabName = "CharacterRoot";
    static constexpr const char* PlayerRootName = "PlayerRoot";
    static constexpr const char* CameraTargetPath = "Player";
    static constexpr const char* AnchorKindName = "Character";
    static constexpr const char* AnchorActorName = "BattleAnchor";
    static constexpr const char* ActiveBodyTag = "StageBody";
    static constexpr const char* AnchorTag = ActiveBodyTag;
    static constexpr const char* MarkerObjectName = "Ground";
    static constexpr int64_t AnchorCharacterId = 1;
    static constexpr int64_t FallbackQuestCharacterId = 13100023500;
    static constexpr float MarkerHeightTolerance = 1.5f;
    static constexpr float MarkerDepthTolerance = 0.1f;

    static constexpr const char* MusicLog = "StageBuilder: starting the area music";
    static constexpr const char* NoQuestTargetLog = "StageBuilder: the quest names no character; the fallback character plays it";
    static constexpr const char* BadOverrideLog = "StageBuilder: quest character override '{}' is not a number; the quest's own character plays";
    static constexpr const char* NoGroundLog = "StageBuilder: no ground under persistent character {} at {}";
    static constexpr const char* TreeListLog = "StageBuilder: character {} has no behaviour tree for level {} and column {}; it stands still";
    static constexpr const char* NoAreaLog = "StageBuilder: the scene has no area definition; no characters are preloaded";
    static constexpr const char* LightingColumnLog = "StageBuilder: the area has no lighting state for column {}; state 0 is used";

    engine::Ref<PrefabRegistry> Prefabs;
    engine::Ref<engine::Transform> StageRoot;
    std::shared_ptr<orvane::CharacterSpawner> CharacterSpawner;
    std::shared_ptr<ComponentNamingSpawner> ServiceSpawner;
    std::shared_ptr<TablePrefabSpawner> ObjectSpawner;
    engine::Ref<AreaDefinitionAsset> Area;

    // --- stage 1 ---
    void BindPrefabRegistry();
    // std::out_of_range without a stage-root entry.
    void BindStageRoot();
    void BindSpawners();
    // Waits for the boot, then loads the active scene's area definition (null when there is none).
    task::Task<void> LoadAreaDefinitionAsync();
    void SpawnMapGraph();

    // --- stage 2 ---
    void SpawnMapLookup();
    // The service prefabs, the HUD (once per run) stacked on the main camera, the area's event
    // points, zones, volumes and placed objects, and the map's transform-object sequences.
    void BuildMapObjects();
    static bool IsHiddenQuestObject(const PlacedObjectEntry& entry, const ResidualThoughtsQuestData& row);
    engine::Ref<engine::GameObject> SpawnFixedPrefab1();
    engine::Ref<engine::GameObject> SpawnFixedPrefab2();
    engine::Ref<engine::GameObject> SpawnFixedPrefab3();
    engine::Ref<engine::GameObject> SpawnFixedPrefab4();
    void SpawnPlayerObject();
    // Builds the machine of the controller's soul (its partner) when it has none yet, filling the
    // soul's status component from its own parts where they are unset; nothing without a soul.
    static void SetUpPartner(PlayerController& controller);
    // Builds the machine of a placed character made from its prefab (it has none until then) once
    // its status is set up, with its own kind code and configuration: a kind-A or kind-B body with a
    // status set-up (kind B in the idle its status asks for), a kind-C character in its main idle, a
    // kind-D character with its body part as the soul's. Nothing for one that has its machine. The
    // battle anchor is set up the same way.
    static void SetUpPlacedMachine(const engine::Ref<engine::GameObject>& body);
    // The kind-D set-up of SetUpPartner and SetUpPlacedMachine.
    static void SetUpKindD(KindDCharacter& character);
    // Fills the character's component bundle from its own parts before the status set-up: the
    // passive effects the set-up draws reach the status through it (a character made from a prefab
    // has no bundle until its machine is built, and a stat passive then met a null status).
    static void BindStatusComponent(const engine::Ref<engine::GameObject>& body);
    // A body spawned from its prefab made ready to act: its bundle bound, its status set up with the
    // body id and variant, its machine built (placed characters and a battle's spawned units).
    static void SetUpSpawnedBody(const engine::Ref<engine::GameObject>& body, int64_t id, int32_t variant);
    void SetUpBattleStage();
    void PlaceCharacters();
    void SpawnActiveBody(int64_t id, const engine::Vector3& position);
    void MoveActiveBodyToGate();
    int64_t ResolveQuestCharacterId();
    void PlaceAreaCharacters();
    void PlacePersistentEventCharacters();
    // The three model keys of each character the area places and of the active body are loaded;
    // model assets the area does not need are released. One result per key loaded.
    task::Task<std::vector<bool>> PreloadCharacterAssetsAsync();

    // --- stage 3 ---
    PrefabSpawner::SpawnedKey SpawnFixedPrefab5();
    void PreloadEffects();
    void ApplyAreaLighting();
    // Started, not awaited.
    void PlayAreaMusic();

    // Started, not awaited: gives the event player's canvas the HUD camera once both exist.
    static void BindEventCanvasCamera();
    engine::Ref<engine::GameObject> SpawnResourcePrefab();
    engine::Ref<engine::GameObject> InstantiateUnderRoot(const engine::Ref<engine::GameObject>& prefab,
                                                         const engine::Vector3& position = {});
    engine::Ref<engine::GameObject> TryInstantiateUnderRoot(const engine::Ref<engine::GameObject>& prefab,
                                                            const engine::Vector3& position = {});

    // The MapData row showing the active scene (empty when none), whether it has one look for both
    // phases, and the chart column of the per-area tables.
    static MapData CurrentMapRow();
    static int32_t ChartColumn(const MapData& row);
    // The facing along the gate's arrival walk, +x without a gate or when the walk has no length.
    static engine::Quaternion GateFacing(const SpawnPoint* gate);

private:
    task::Task<void> PlayAreaMusicAsync();
    static task::Task<void> BindEventCanvasCameraAsync();
    engine::Ref<engine::GameObject> CharacterRoot();
    PlayerController& Player() const;
    void EnsureBattleTables() const;
    std::optional<int64_t> ActiveBodyId() const;
    engine::Ref<SpawnPoint> ArrivalGate() const;
};

}  // namespace orvane
