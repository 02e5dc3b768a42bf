/*
 * Keeps one process-wide set of slots behind static accessors through which game code reaches
 * services, scene components and a few run values. Each accessor goes through State(), which
 * creates the storage on its first call and runs Initialize once before handing it out. The item
 * service and timer manager come from factory pointers at that moment, the world pause controller
 * later on request, and other objects from whoever calls the setters. While the play timer runs, a
 * per-frame hook adds up play time and copies the total to GameState.
 */
#include "foundation/core/services/GlobalGameState.h"

#include "foundation/core/services/GlobalGameStateFactories.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/state/GameState.h"

#include "engine/core/Player.h"
#include "engine/core/Time.h"

#include <utility>

namespace orvane {

// The member defaults describe an untouched hub. ResetForTests relies on them by assigning a fresh
// Slots, so a new member needs a default that is right for a first use.
struct GlobalGameState::Slots {
    bool initialized = false;
    int playTimeHook = 0;  // the play-time counter's per-frame hook, 0 when stopped
    bool IsChangingMap{false};
    int32_t CurrentMapId{1};
    engine::Ref<engine::Object> AuxObject;
    std::vector<engine::Ref<engine::GameObject>> Objects;
    int32_t SpawnPointIndex{0};
    engine::Ref<IBattleHub> Battle;
    // Derived from Battle: SetBattle writes the two together, and Battle() pairs this raw pointer
    // with the hub's liveness, so neither may change alone.
    BattleContext* BattleContextOf = nullptr;
    engine::Ref<BattleUnitPanelList> UnitPanels;
    engine::Ref<engine::Object> SystemDialog;
    engine::Ref<CountLabel> ListenerToggle;
    engine::Ref<orvane::SceneBootstrap> SceneBootstrap;
    engine::Ref<PrefabRegistry> Prefabs;
    engine::Ref<SceneDirectoryBase> SceneObjects;
    engine::Ref<BattleTableLookup> BattleTables;
    engine::Ref<SharedNamedPrefabTable> NamedPrefabs;
    engine::Ref<FieldPrefabTable> FieldComponent;
    engine::Ref<IMapGraphProvider> MapGraph;
    float PlayTimeSeconds{0.0f};
    // Empty until a result is stored, so a reader can tell an unset check from a false one.
    std::optional<bool> ArrivalCheck;
    std::shared_ptr<ItemService> Items;
    engine::Ref<FoodEffectRegistry> FoodEffects;
    engine::Ref<IBuffService> Buffs;
    engine::Ref<ICounterSource> Counter;
    engine::Ref<ICameraService> CameraService;
    engine::Ref<DecalSpawner> Decals;
    std::shared_ptr<WorldPauseController> WorldPause;
    std::shared_ptr<TimerManager> Timers;
    engine::Ref<StatusSetup2> StatusSetup;
    engine::Ref<HudRoot> Hud;
    engine::Ref<AreaDefinitionAsset> CurrentArea;
    std::shared_ptr<BattleOverrideFlags> BattleOverrides;
    bool IsGameplaySuspended{false};
    engine::Ref<orvane::AreaBounds> AreaBounds;
    std::unordered_map<std::string, engine::Ref<AreaDefinitionAsset>> AreaDefinitions;
    engine::Ref<ReelGameController> ReelGame;
    std::shared_ptr<QuestProgress> CurrentQuest;
};

namespace {
// Set while the reset reaches the slots: a reset leaves them to be initialised at their next use.
bool holdInitialization = false;
}  // namespace

// Reads and writes alike end up here. Creating the storage at the first call lets static
// initialisers in other translation units use it in any order, and leaving it undestroyed lets
// late destructors still reach it at exit.
GlobalGameState::Slots& GlobalGameState::State() {
    static Slots& slots = *new Slots;  // lives for the whole process, never destroyed
    // The flag goes up before Initialize because a factory that reads the hub would otherwise
    // start Initialize again and recurse without end. While a reset holds initialisation, the
    // caller gets the slots exactly as they are.
    if (!slots.initialized && !holdInitialization) {
        slots.initialized = true;  // accesses made while initialising see the hub as it stands
        Initialize(slots);
    }
    return slots;
}

// Order matters when a factory touches the hub: during Items() the Timers slot is still empty, and
// anything stored then in WorldPause, AreaBounds or AreaDefinitions is wiped by the lines that
// follow, whereas a map id stored then survives.
void GlobalGameState::Initialize(Slots& s) {
    s.IsChangingMap = false;
    s.CurrentMapId = 1;
    s.AuxObject.reset();
    s.Objects.clear();
    s.SpawnPointIndex = 0;
    s.PlayTimeSeconds = 0.0f;
    s.playTimeHook = 0;
    // An unset factory gives null, and the slot is not filled later by itself, so the factory has
    // to be in place before the first access to any slot.
    s.Items = GlobalGameStateFactories::Items ? GlobalGameStateFactories::Items() : nullptr;
    s.WorldPause = nullptr;
    s.Timers = GlobalGameStateFactories::Timers ? GlobalGameStateFactories::Timers() : nullptr;
    s.IsGameplaySuspended = false;
    s.AreaBounds.reset();
    s.AreaDefinitions.clear();
}

bool GlobalGameState::IsChangingMap() { return State().IsChangingMap; }
// A setter also passes through State(), so Initialize finishes before the value is stored.
// SetCurrentMapId(7) as the very first access writes 1 in Initialize and then 7.
void GlobalGameState::SetIsChangingMap(bool value) { State().IsChangingMap = std::move(value); }
int32_t GlobalGameState::CurrentMapId() { return State().CurrentMapId; }
void GlobalGameState::SetCurrentMapId(int32_t value) { State().CurrentMapId = std::move(value); }
engine::Ref<engine::Object> GlobalGameState::AuxObject() { return State().AuxObject; }
void GlobalGameState::SetAuxObject(engine::Ref<engine::Object> value) { State().AuxObject = std::move(value); }
// Refers to the slot itself, not a copy: a later AddObject, SetObjects or reset shows through it
// and can invalidate iterators, so copy the list before running code that may add objects.
const std::vector<engine::Ref<engine::GameObject>>& GlobalGameState::Objects() { return State().Objects; }
void GlobalGameState::SetObjects(std::vector<engine::Ref<engine::GameObject>> value) { State().Objects = std::move(value); }
int32_t GlobalGameState::SpawnPointIndex() { return State().SpawnPointIndex; }
void GlobalGameState::SetSpawnPointIndex(int32_t value) { State().SpawnPointIndex = std::move(value); }
// The pointer comes from one slot and the lifetime from the other. Sharing the hub's liveness ties
// the reference to the hub object, which the raw pointer alone could not do.
engine::Ref<BattleContext> GlobalGameState::Battle() {
    const auto& state = State();
    return engine::Ref<BattleContext>(state.Battle.liveness(), state.BattleContextOf);
}
engine::Ref<IBattleHub> GlobalGameState::BattleHub() { return State().Battle; }
void GlobalGameState::SetBattle(engine::Ref<IBattleHub> value) {
    auto& state = State();
    // Context() is asked once, here, and before value is moved away below. An empty reference
    // clears both slots.
    state.BattleContextOf = value ? value->Context() : nullptr;
    state.Battle = std::move(value);
}
engine::Ref<BattleUnitPanelList> GlobalGameState::UnitPanels() { return State().UnitPanels; }
void GlobalGameState::SetUnitPanels(engine::Ref<BattleUnitPanelList> value) { State().UnitPanels = std::move(value); }
engine::Ref<engine::Object> GlobalGameState::SystemDialog() { return State().SystemDialog; }
void GlobalGameState::SetSystemDialog(engine::Ref<engine::Object> value) { State().SystemDialog = std::move(value); }
engine::Ref<CountLabel> GlobalGameState::ListenerToggle() { return State().ListenerToggle; }
void GlobalGameState::SetListenerToggle(engine::Ref<CountLabel> value) { State().ListenerToggle = std::move(value); }
engine::Ref<orvane::SceneBootstrap> GlobalGameState::SceneBootstrap() { return State().SceneBootstrap; }
void GlobalGameState::SetSceneBootstrap(engine::Ref<orvane::SceneBootstrap> value) { State().SceneBootstrap = std::move(value); }
engine::Ref<PrefabRegistry> GlobalGameState::Prefabs() { return State().Prefabs; }
void GlobalGameState::SetPrefabs(engine::Ref<PrefabRegistry> value) { State().Prefabs = std::move(value); }
engine::Ref<SceneDirectoryBase> GlobalGameState::SceneObjects() { return State().SceneObjects; }
void GlobalGameState::SetSceneObjects(engine::Ref<SceneDirectoryBase> value) { State().SceneObjects = std::move(value); }
engine::Ref<BattleTableLookup> GlobalGameState::BattleTables() { return State().BattleTables; }
void GlobalGameState::SetBattleTables(engine::Ref<BattleTableLookup> value) { State().BattleTables = std::move(value); }
engine::Ref<SharedNamedPrefabTable> GlobalGameState::NamedPrefabs() { return State().NamedPrefabs; }
void GlobalGameState::SetNamedPrefabs(engine::Ref<SharedNamedPrefabTable> value) { State().NamedPrefabs = std::move(value); }
engine::Ref<FieldPrefabTable> GlobalGameState::FieldComponent() { return State().FieldComponent; }
void GlobalGameState::SetFieldComponent(engine::Ref<FieldPrefabTable> value) { State().FieldComponent = std::move(value); }
engine::Ref<IMapGraphProvider> GlobalGameState::MapGraph() { return State().MapGraph; }
void GlobalGameState::SetMapGraph(engine::Ref<IMapGraphProvider> value) { State().MapGraph = std::move(value); }
float GlobalGameState::PlayTimeSeconds() { return State().PlayTimeSeconds; }
void GlobalGameState::SetPlayTimeSeconds(float value) { State().PlayTimeSeconds = std::move(value); }
std::optional<bool> GlobalGameState::ArrivalCheck() { return State().ArrivalCheck; }
void GlobalGameState::SetArrivalCheck(std::optional<bool> value) { State().ArrivalCheck = std::move(value); }
std::shared_ptr<ItemService> GlobalGameState::Items() { return State().Items; }
void GlobalGameState::SetItems(std::shared_ptr<ItemService> value) { State().Items = std::move(value); }
engine::Ref<FoodEffectRegistry> GlobalGameState::FoodEffects() { return State().FoodEffects; }
void GlobalGameState::SetFoodEffects(engine::Ref<FoodEffectRegistry> value) { State().FoodEffects = std::move(value); }
engine::Ref<IBuffService> GlobalGameState::Buffs() { return State().Buffs; }
void GlobalGameState::SetBuffs(engine::Ref<IBuffService> value) { State().Buffs = std::move(value); }
engine::Ref<ICounterSource> GlobalGameState::Counter() { return State().Counter; }
void GlobalGameState::SetCounter(engine::Ref<ICounterSource> value) { State().Counter = std::move(value); }
engine::Ref<ICameraService> GlobalGameState::CameraService() { return State().CameraService; }
void GlobalGameState::SetCameraService(engine::Ref<ICameraService> value) { State().CameraService = std::move(value); }
engine::Ref<DecalSpawner> GlobalGameState::Decals() { return State().Decals; }
void GlobalGameState::SetDecals(engine::Ref<DecalSpawner> value) { State().Decals = std::move(value); }
std::shared_ptr<WorldPauseController> GlobalGameState::WorldPause() { return State().WorldPause; }
void GlobalGameState::SetWorldPause(std::shared_ptr<WorldPauseController> value) { State().WorldPause = std::move(value); }
std::shared_ptr<TimerManager> GlobalGameState::Timers() { return State().Timers; }
void GlobalGameState::SetTimers(std::shared_ptr<TimerManager> value) { State().Timers = std::move(value); }
engine::Ref<StatusSetup2> GlobalGameState::StatusSetup() { return State().StatusSetup; }
void GlobalGameState::SetStatusSetup(engine::Ref<StatusSetup2> value) { State().StatusSetup = std::move(value); }
engine::Ref<HudRoot> GlobalGameState::Hud() { return State().Hud; }
void GlobalGameState::SetHud(engine::Ref<HudRoot> value) { State().Hud = std::move(value); }
engine::Ref<AreaDefinitionAsset> GlobalGameState::CurrentArea() { return State().CurrentArea; }
void GlobalGameState::SetCurrentArea(engine::Ref<AreaDefinitionAsset> value) { State().CurrentArea = std::move(value); }
std::shared_ptr<BattleOverrideFlags> GlobalGameState::BattleOverrides() { return State().BattleOverrides; }
void GlobalGameState::SetBattleOverrides(std::shared_ptr<BattleOverrideFlags> value) { State().BattleOverrides = std::move(value); }
bool GlobalGameState::IsGameplaySuspended() { return State().IsGameplaySuspended; }
void GlobalGameState::SetIsGameplaySuspended(bool value) { State().IsGameplaySuspended = std::move(value); }
engine::Ref<orvane::AreaBounds> GlobalGameState::AreaBounds() { return State().AreaBounds; }
void GlobalGameState::SetAreaBounds(engine::Ref<orvane::AreaBounds> value) { State().AreaBounds = std::move(value); }
const std::unordered_map<std::string, engine::Ref<AreaDefinitionAsset>>& GlobalGameState::AreaDefinitions() { return State().AreaDefinitions; }
void GlobalGameState::SetAreaDefinitions(std::unordered_map<std::string, engine::Ref<AreaDefinitionAsset>> value) { State().AreaDefinitions = std::move(value); }
engine::Ref<ReelGameController> GlobalGameState::ReelGame() { return State().ReelGame; }
void GlobalGameState::SetReelGame(engine::Ref<ReelGameController> value) { State().ReelGame = std::move(value); }
std::shared_ptr<QuestProgress> GlobalGameState::CurrentQuest() { return State().CurrentQuest; }
void GlobalGameState::SetCurrentQuest(std::shared_ptr<QuestProgress> value) { State().CurrentQuest = std::move(value); }

std::vector<engine::Ref<engine::GameObject>>& GlobalGameState::ObjectList() { return State().Objects; }

// Looking up a missing key with operator[] on this map inserts an empty reference, which
// AreaDefinitions() then shows too; use find for a pure lookup.
std::unordered_map<std::string, engine::Ref<AreaDefinitionAsset>>& GlobalGameState::AreaDefinitionMap() {
    return State().AreaDefinitions;
}

// Returns nothing: call this first, then read WorldPause(). An existing controller is kept, and
// with no factory set the slot stays empty and the next call tries again.
void GlobalGameState::GetWorldPause() {
    Slots& s = State();
    if (!s.WorldPause && GlobalGameStateFactories::WorldPause) s.WorldPause = GlobalGameStateFactories::WorldPause();
}

// Neither null nor duplicates are filtered: adding one object twice gives two entries.
void GlobalGameState::AddObject(engine::Ref<engine::GameObject> object) { State().Objects.push_back(object); }

// CurrentMapId is left alone, so the current map stays known after the change ends.
void GlobalGameState::ResetMapChange() {
    Slots& s = State();
    s.IsChangingMap = false;
    s.SpawnPointIndex = 0;
}

// Counting goes on from the present PlayTimeSeconds, so a restored total can be set before
// starting.
void GlobalGameState::StartPlayTimer() {
    Slots& s = State();
    // A second hook would count each frame twice, turning 0.02 s into 0.04 s.
    if (s.playTimeHook != 0) return;
    s.playTimeHook = engine::Player::AddHook(engine::Player::Phase::PreUpdate, &GlobalGameState::TickPlayTime);
}

void GlobalGameState::StopPlayTimer() {
    Slots& s = State();
    // The id is zeroed before RemoveHook runs, so a second stop finds nothing to remove.
    if (s.playTimeHook != 0) engine::Player::RemoveHook(std::exchange(s.playTimeHook, 0));
    // Happens even when no hook was active, and touches only the hub's total: GameState keeps the
    // value it last received.
    s.PlayTimeSeconds = 0.0f;
}

void GlobalGameState::ResetForTests() {
    // Held only around State(): resetting an untouched hub would otherwise call the factories just
    // to throw their objects away.
    holdInitialization = true;
    Slots& s = State();
    holdInitialization = false;
    // Has to come before the slots are replaced, since the fresh Slots holds id 0 and the old hook
    // could no longer be removed.
    if (s.playTimeHook != 0) engine::Player::RemoveHook(s.playTimeHook);
    s = Slots{};  // initialised again at the next use, as in a fresh process
}

bool GlobalGameState::IsPlayTimerRunning() { return State().playTimeHook != 0; }

void GlobalGameState::TickPlayTime() {
    Slots& s = State();
    // A tick that arrives after the timer was stopped must not add time to the zeroed total.
    if (s.playTimeHook == 0) return;
    // With 12.0 s stored and a frame of 0.5 s, the slot and GameState both end at 12.5. A total
    // set through SetPlayTimeSeconds reaches GameState at the next tick.
    s.PlayTimeSeconds += engine::Time::deltaTime();
    // The store's value is the one a save takes.
    GameState::PlayTimeSeconds = s.PlayTimeSeconds;
}

}  // namespace orvane
