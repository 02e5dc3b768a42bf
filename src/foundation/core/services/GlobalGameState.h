#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvane {

class BattleContext;
class IBattleHub;
class BattleUnitPanelList;
class CountLabel;
class SceneBootstrap;
class PrefabRegistry;
class SceneDirectoryBase;
class BattleTableLookup;
class SharedNamedPrefabTable;
class FieldPrefabTable;
class IMapGraphProvider;
class ItemService;
class FoodEffectRegistry;
class IBuffService;
class ICounterSource;
class ICameraService;
class DecalSpawner;
class WorldPauseController;
class TimerManager;
class StatusSetup2;
class HudRoot;
class AreaDefinitionAsset;
class BattleOverrideFlags;
class AreaBounds;
class ReelGameController;
class QuestProgress;

// The process-wide hub: the services and controllers of the current scene, which register
// themselves in its slots, and a few values of the running play-through. The first access to any
// slot initialises the hub once (creating the item service, and with it the scene director, and
// the timer manager). Scene-bound slots keep their last object: a component slot reads as null
// once its object is destroyed. Main thread only.
class GlobalGameState {
public:
    // a map change is in progress
    static bool IsChangingMap();
    static void SetIsChangingMap(bool value);
    // id of the map being entered or shown
    static int32_t CurrentMapId();
    static void SetCurrentMapId(int32_t value);
    // stored only
    static engine::Ref<engine::Object> AuxObject();
    static void SetAuxObject(engine::Ref<engine::Object> value);
    // appended by AddObject; stored only
    static const std::vector<engine::Ref<engine::GameObject>>& Objects();
    static void SetObjects(std::vector<engine::Ref<engine::GameObject>> value);
    // entry point for the next map
    static int32_t SpawnPointIndex();
    static void SetSpawnPointIndex(int32_t value);
    // unit registry and player unit of the scene; BattleHub is the same object as the code below
    // the game flow reaches it
    static engine::Ref<BattleContext> Battle();
    static engine::Ref<IBattleHub> BattleHub();
    static void SetBattle(engine::Ref<IBattleHub> value);
    // the HUD unit-panel list
    static engine::Ref<BattleUnitPanelList> UnitPanels();
    static void SetUnitPanels(engine::Ref<BattleUnitPanelList> value);
    // the title and system-menu component; stored only
    static engine::Ref<engine::Object> SystemDialog();
    static void SetSystemDialog(engine::Ref<engine::Object> value);
    // the battle count label; cleared when it goes away
    static engine::Ref<CountLabel> ListenerToggle();
    static void SetListenerToggle(engine::Ref<CountLabel> value);
    // the scene's bootstrap component
    static engine::Ref<orvane::SceneBootstrap> SceneBootstrap();
    static void SetSceneBootstrap(engine::Ref<orvane::SceneBootstrap> value);
    // the scene's named root prefabs
    static engine::Ref<PrefabRegistry> Prefabs();
    static void SetPrefabs(engine::Ref<PrefabRegistry> value);
    // the scene-object directory and its registry
    static engine::Ref<SceneDirectoryBase> SceneObjects();
    static void SetSceneObjects(engine::Ref<SceneDirectoryBase> value);
    // the battle-table lookups
    static engine::Ref<BattleTableLookup> BattleTables();
    static void SetBattleTables(engine::Ref<BattleTableLookup> value);
    // the scene's shared named-prefab table
    static engine::Ref<SharedNamedPrefabTable> NamedPrefabs();
    static void SetNamedPrefabs(engine::Ref<SharedNamedPrefabTable> value);
    // the scene's field prefab table (the table spawner's local table), read by the scene bootstrap
    static engine::Ref<FieldPrefabTable> FieldComponent();
    static void SetFieldComponent(engine::Ref<FieldPrefabTable> value);
    // owner of the map route graph
    static engine::Ref<IMapGraphProvider> MapGraph();
    static void SetMapGraph(engine::Ref<IMapGraphProvider> value);
    // accumulated play time in seconds
    static float PlayTimeSeconds();
    static void SetPlayTimeSeconds(float value);
    // the player stands exactly on the target point
    static std::optional<bool> ArrivalCheck();
    static void SetArrivalCheck(std::optional<bool> value);
    // inventory, wallet and timed item effects
    static std::shared_ptr<ItemService> Items();
    static void SetItems(std::shared_ptr<ItemService> value);
    // the scene's food-effect registry
    static engine::Ref<FoodEffectRegistry> FoodEffects();
    static void SetFoodEffects(engine::Ref<FoodEffectRegistry> value);
    // the scene's buff registry
    static engine::Ref<IBuffService> Buffs();
    static void SetBuffs(engine::Ref<IBuffService> value);
    // the scene's counter source
    static engine::Ref<ICounterSource> Counter();
    static void SetCounter(engine::Ref<ICounterSource> value);
    // the camera controller
    static engine::Ref<ICameraService> CameraService();
    static void SetCameraService(engine::Ref<ICameraService> value);
    // the decal spawner
    static engine::Ref<DecalSpawner> Decals();
    static void SetDecals(engine::Ref<DecalSpawner> value);
    // plain read: GetWorldPause creates it
    static std::shared_ptr<WorldPauseController> WorldPause();
    static void SetWorldPause(std::shared_ptr<WorldPauseController> value);
    // the run's timer manager
    static std::shared_ptr<TimerManager> Timers();
    static void SetTimers(std::shared_ptr<TimerManager> value);
    // the soul's status component (the player's shared gauge)
    static engine::Ref<StatusSetup2> StatusSetup();
    static void SetStatusSetup(engine::Ref<StatusSetup2> value);
    // the HUD root; cleared when the HUD is destroyed
    static engine::Ref<HudRoot> Hud();
    static void SetHud(engine::Ref<HudRoot> value);
    // definition of the current area
    static engine::Ref<AreaDefinitionAsset> CurrentArea();
    static void SetCurrentArea(engine::Ref<AreaDefinitionAsset> value);
    // created on first use by the game flow
    static std::shared_ptr<BattleOverrideFlags> BattleOverrides();
    static void SetBattleOverrides(std::shared_ptr<BattleOverrideFlags> value);
    // AI, HUD and state updates skip work while set
    static bool IsGameplaySuspended();
    static void SetIsGameplaySuspended(bool value);
    // the scene's area bounds
    static engine::Ref<orvane::AreaBounds> AreaBounds();
    static void SetAreaBounds(engine::Ref<orvane::AreaBounds> value);
    // stored only
    static const std::unordered_map<std::string, engine::Ref<AreaDefinitionAsset>>& AreaDefinitions();
    static void SetAreaDefinitions(std::unordered_map<std::string, engine::Ref<AreaDefinitionAsset>> value);
    // the reel-game controller
    static engine::Ref<ReelGameController> ReelGame();
    static void SetReelGame(engine::Ref<ReelGameController> value);
    // the quest being followed
    static std::shared_ptr<QuestProgress> CurrentQuest();
    static void SetCurrentQuest(std::shared_ptr<QuestProgress> value);

    // Mutable access to the object list and the area dictionary.
    static std::vector<engine::Ref<engine::GameObject>>& ObjectList();
    static std::unordered_map<std::string, engine::Ref<AreaDefinitionAsset>>& AreaDefinitionMap();

    // Creates the world pause controller when the slot is empty.
    static void GetWorldPause();
    static void AddObject(engine::Ref<engine::GameObject> object);
    // Clears the map-change flag and the spawn point index.
    static void ResetMapChange();
    // Counts the scaled frame time into PlayTimeSeconds every frame, unless it already does; each tick
    // also sets GameState::PlayTimeSeconds, which a save takes.
    static void StartPlayTimer();
    // Stops the counter and zeroes the play time.
    static void StopPlayTimer();
    static bool IsPlayTimerRunning();
    // Every slot as a fresh process has it (between tests); the play timer stopped.
    static void ResetForTests();

private:
    struct Slots;
    static Slots& State();
    static void Initialize(Slots& slots);
    static void TickPlayTime();
};

}  // namespace orvane
