/*
 * Runs the battle of a scene by tying several components together. Begin loads a phase table, sets
 * the phase and wave counts and hands the context to the flow controller. SpawnPhaseUnits turns
 * the rows of the current phase entry into registered units, taking characters already in the
 * scene or spawning new ones. Requests gather in a queue until ArmRequests passes them to the
 * condition monitor, whose result is read back through the getters. Many other methods only
 * forward to a component, so Awake has to run first to fill the references. EndBattle stops the
 * controller and empties what the battle collected.
 */
#include "flow/battle/BattleContext.h"

#include "character/ai/AiNavigationController.h"
#include "character/status/StatusSetup.h"
#include "character/utilities/CharacterUtil.h"
#include "field/map/AreaBounds.h"
#include "field/map/CharacterSpawner.h"
#include "field/map/SpawnPoint.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/stage/PhysicsQuery.h"
#include "field/stage/StageBuilder.h"
#include "flow/battle/BattleConditionMonitor.h"
#include "flow/battle/BattleFlowController.h"
#include "flow/battle/BattleOverrideFlags.h"
#include "flow/battle/BattleUnitRegistry.h"
#include "flow/battle/BattleUnits.h"
#include "flow/battle/BystanderGroup.h"
#include "flow/battle/PartyGroup.h"
#include "flow/battle/PlayerSwitchWatch.h"
#include "flow/battle/PlayerUnitHolder.h"
#include "flow/battle/UnitEntryPlacement.h"
#include "flow/battle/WaveCounter.h"
#include "foundation/character/BattlePhaseRow.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/NamedSpawner.h"
#include "gameplay/SceneBootstrap.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/MapEntityKind.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "foundation/time/GameTimer.h"
#include "presentation/hud/QuestTrackerHud.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "rx/ObservableTriggers.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace orvane {

namespace {

// A wired reference wins, then a component already on the host; a new one is added only when both
// are absent, so waking never doubles an existing component.
template <class T>
void EnsureOwn(engine::MonoBehaviour& host, engine::Ref<T>& slot) {
    if (slot) return;
    slot = host.GetComponent<T>();
    if (!slot) slot = host.gameObject()->template AddComponent<T>();
}

// Null when the scene has no directory or the directory no registry, so callers test it. The
// pointer is borrowed and is kept only in locals here.
SceneNamedObjectRegistry* SceneRegistry() {
    const auto directory = GlobalGameState::SceneObjects();
    return directory && directory->Registry ? directory->Registry.get() : nullptr;
}

std::string Describe(const engine::Vector3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

// The name text of the unit's character data; empty for a unit without one.
std::string NameOf(const engine::Ref<CharacterBase>& unit) {
    if (!unit || !unit->Components) return {};
    // A component of another type makes the cast null, which gives the same empty name as a unit
    // without data.
    const auto* extended = dynamic_cast<const StatusSetup*>(unit->Components->Component.get());
    return extended && extended->Calculator ? extended->Calculator->Name() : std::string();
}

// One shared empty list, so that GetUnits can return a reference even when there is no registry.
const IFlowContext::UnitList& NoUnits() {
    static const IFlowContext::UnitList none;
    return none;
}

}  // namespace

// The names have to stay in step with the members. Monitor is not among them, because Awake
// derives it from MonitorObject.
void BattleContext::DescribeFields(engine::Fields<BattleContext>& f) {
    f("UnitRegistry", &BattleContext::UnitRegistry)("PlayerHolder", &BattleContext::PlayerHolder)(
        "Party", &BattleContext::Party)("Bystanders", &BattleContext::Bystanders)("Waves", &BattleContext::Waves)(
        "SwitchWatch", &BattleContext::SwitchWatch)("FlowController", &BattleContext::FlowController)(
        "MonitorObject", &BattleContext::MonitorObject)("QuestTracker", &BattleContext::QuestTracker)(
        "EncounterValue", &BattleContext::EncounterValue)("DefaultClearScript", &BattleContext::DefaultClearScript)(
        "ClearTimeLimits", &BattleContext::ClearTimeLimits)("TimedClearScripts", &BattleContext::TimedClearScripts);
}

void BattleContext::Awake() {
    // Published before the slots are filled: code that runs while components are being added can
    // already find the battle, but may still see empty slots.
    GlobalGameState::SetBattle(engine::Ref<BattleContext>(this));
    EnsureOwn(*this, UnitRegistry);
    EnsureOwn(*this, PlayerHolder);
    EnsureOwn(*this, Party);
    EnsureOwn(*this, Bystanders);
    EnsureOwn(*this, Waves);
    EnsureOwn(*this, SwitchWatch);
    EnsureOwn(*this, FlowController);
    // Without a wired object the monitor lives on the context's own object. The raw Monitor
    // pointer does not own it and is valid only as long as that component exists.
    if (!MonitorObject) MonitorObject = gameObject();
    engine::Ref<BattleConditionMonitor> monitor = MonitorObject->GetComponent<BattleConditionMonitor>();
    if (!monitor) monitor = MonitorObject->AddComponent<BattleConditionMonitor>();
    Monitor = monitor.get();
    // The lambda captures a raw this; AddTo ties the subscription to this component, so it ends
    // together with the context.
    rx::UpdateAsObservable(this).Subscribe([this](const rx::Unit&) { OnFrame(); }).AddTo(this);
}

// Repeated each frame while the flag is set, so a bootstrap enabled again elsewhere is switched
// off again. Clearing the flag only stops this; it does not enable the bootstrap.
void BattleContext::OnFrame() {
    if (!BootstrapSuppressed) return;
    if (const auto bootstrap = GlobalGameState::SceneBootstrap()) bootstrap->set_enabled(false);
}

void BattleContext::Begin(std::int32_t mode) {
    auto table = std::make_shared<BattlePhaseTable>();
    table->Load(mode);
    // A met condition is only reported while an active body exists, so an empty battle begun
    // without one (a field entered by the soul alone) could never end: it is not run. Decided on
    // the new table before anything changes, so a battle already running keeps its own.
    const auto& counts = table->PhaseValuesA();
    // Only the first count decides: {0, 4} is treated as empty, {3, 0} is not.
    const bool empty = counts.empty() || counts[0] == 0;
    if (empty && !HasActiveBody()) {
        // The flag describes the current battle, so a refused start leaves it alone while another
        // battle is busy.
        if (!Busy.Value()) isEmptyBattle_ = true;
        engine::Debug::LogFormat(EmptyBattleSkippedLog, mode);
        return;
    }
    SpawnCount = 0;
    MonitorObject.Checked().SetActive(true);
    if (!Monitor) throw engine::NullReferenceException("BattleContext: no condition monitor");
    Monitor->ResetConditionId();
    // After the move the local pointer is empty, so the sizes below are read through PhaseTable.
    // The controller is set up last, when table, phase count and waves already belong to the new
    // battle.
    PhaseTable = std::move(table);
    SetPhaseCount(static_cast<std::int32_t>(PhaseTable->PhaseValuesA().size()));
    // The wave total comes from the phase keys, while the phase count above comes from the first
    // value list: three keys give SetWave(true, 3), whatever the other list's length.
    SetWave(true, static_cast<std::int32_t>(PhaseTable->PhaseKeys().size()));
    FlowController.Checked().Setup(*this);
}

// A missing status registry counts as no active body, so Begin refuses an empty battle in that
// case too.
bool BattleContext::HasActiveBody() {
    return CharacterStatusRegistry::HasInstance() && CharacterStatusRegistry::Instance()->ActiveBodyComponent;
}

// Replaces the table only after Load has returned, so an exception leaves the old one in place.
// Unlike Begin it does not touch waves, phase count or the flow controller.
void BattleContext::LoadPhaseTable(std::int32_t mode) {
    auto table = std::make_shared<BattlePhaseTable>();
    table->Load(mode);
    PhaseTable = std::move(table);
}

// The count rises only when the registry accepts the unit, so a refused unit uses up no number in
// the spawned names.
bool BattleContext::Register(const engine::Ref<CharacterBase>& unit) {
    if (!GetUnitRegistry().AddUnit(unit)) return false;
    ++SpawnCount;
    return true;
}

// A unit the registry refuses is not activated a second time.
void BattleContext::RegisterSpawnedUnit(const engine::Ref<CharacterBase>& unit) {
    if (!Register(unit)) return;
    BattleUnits::Activate(unit, 1);
}

// Sorts the active scene characters into party members, registered units marked as outside the
// party, and bystander candidates.
void BattleContext::CollectSceneUnits() {
    SceneNamedObjectRegistry* registry = SceneRegistry();
    if (!registry) return;
    PartyGroup& party = GetPartyGroup();
    // The character list is copied, so the loop does not depend on the registry's list staying
    // unchanged. The unit list is a live reference.
    const UnitList characters = registry->CharacterList;
    const UnitList& units = GetUnits();
    for (const auto& character : characters) {
        if (!character || !character->gameObject()->activeInHierarchy()) continue;
        const bool registered = std::find(units.begin(), units.end(), character) != units.end();
        const int32_t state = character->CurrentStateId();
        // The companion tag puts a character in the party even if it is registered; states 9 and
        // 10 do so only for an unregistered one. A registered unit in state 9 without the tag is
        // therefore marked as outside the party.
        if (((state == 9 || state == 10) && !registered) || character->gameObject()->CompareTag(BattleUnits::CompanionTag)) {
            (void)BattleUnits::Extended(character);
            party.SetInParty(character, true);
            party.Members.push_back(character);
        } else if (registered) {
            party.SetInParty(character, false);
        } else {
            GetBystanders().AddCandidate(character);
        }
    }
}

// Besides finding the unit it switches its object on, since a placed unit may still be inactive. A
// missing name is logged and gives null, and the caller then skips that row.
engine::Ref<CharacterBase> BattleContext::FindPlacedUnit(std::int64_t bodyKey, const std::string& name) const {
    SceneNamedObjectRegistry* registry = SceneRegistry();
    engine::Ref<CharacterBase> unit = registry ? registry->TryGetCharacter(name) : engine::Ref<CharacterBase>();
    if (!unit) {
        engine::Debug::LogWarningFormat(MissingPlacedUnitLog, bodyKey, name);
        return {};
    }
    unit->gameObject()->SetActive(true);
    return unit;
}

void BattleContext::SpawnPhaseUnits() {
    const auto& counts = PhaseTable->PhaseValuesA();
    // The first count decides for the whole battle, whichever entry is being played, with the same
    // test as in Begin.
    if (counts.empty() || counts[0] == 0) {
        isEmptyBattle_ = true;
        return;
    }
    isEmptyBattle_ = false;
    SceneNamedObjectRegistry* registry = SceneRegistry();
    // With no spawner, SpawnUnit creates nothing; rows that need a new body are then skipped
    // unless a character of that name is already known.
    UnitSpawner = registry ? registry->SpawnerA : nullptr;
    const UnitEntryPlacement placement;

    const auto directory = GlobalGameState::SceneObjects().As<SceneObjectDirectory>();
    // Collects the names that count as already in the scene, from the directory and from the
    // registry. A row whose text matches one reuses that character instead of spawning.
    std::vector<std::string> present = directory ? directory->GetFilteredNames() : std::vector<std::string>();
    if (registry) {
        for (const auto& [name, character] : registry->CharactersByName) {
            // Companions in the party do not add their names here, so the registry part of the
            // list does not offer them as battle units.
            if (character && character->gameObject()->CompareTag(BattleUnits::CompanionTag) &&
                GetPartyGroup().InParty(character))
                continue;
            present.push_back(name);
        }
    }

    const std::int32_t entry = GetPhaseEntryCount();
    const auto& groups = PhaseTable->PhaseRowIds();
    const auto& rows = PhaseTable->PhaseRows();
    // The entry indexes two lists, so it is checked against the length of both before either is
    // read.
    if (entry < 0 || static_cast<std::size_t>(entry) >= groups.size() || static_cast<std::size_t>(entry) >= rows.size()) {
        engine::Debug::LogErrorFormat(BadEntryLog, entry);
        return;
    }
    const std::int32_t group = groups[static_cast<std::size_t>(entry)];
    const BattlePhaseRow& row = rows[static_cast<std::size_t>(entry)];
    BattleUnitRegistry& units = GetUnitRegistry();
    // The row's lists run in parallel under one index, and Values sets the loop's length, so the
    // others must be at least as long. Only items with the entry's group id are used: ids {5, 5,
    // 7} with group 5 give items 0 and 1.
    for (std::size_t i = 0; i < row.Values().size(); ++i) {
        if (row.Ids()[i] != group) continue;
        const std::int64_t bodyKey = row.Values()[i];
        const std::string& unitName = row.TextsB()[i];
        engine::Ref<CharacterBase> unit;
        const bool placed = std::find(present.begin(), present.end(), unitName) != present.end();
        if (placed) {
            unit = FindPlacedUnit(bodyKey, unitName);
            // A unit that is missing or already registered is skipped whole, so its behaviour is
            // not loaded again and it is not activated twice.
            if (!unit || !Register(unit)) continue;
            units.SpawnedKeys.push_back(bodyKey);
        } else {
            unit = SpawnUnit(i, bodyKey, row, placement);
            if (!unit || !Register(unit)) continue;
            // Its bundle, status and machine, as the stage sets up a placed body.
            StageBuilder::SetUpSpawnedBody(unit->gameObject(), bodyKey, 0);
        }
        // Both placed and spawned units end up here. Activation comes last, after the behaviour is
        // loaded and the control flags are off.
        AiNavigationController& navigation = BattleUnits::Navigation(unit);
        navigation.LoadBehaviour(row.TextsA()[i]);
        navigation.SetControlFlags(false);
        // If several units of the entry carry the tag, the last one stays.
        if (BattleUnits::HasSecondUnitTag(unit)) units.SecondUnit = unit;
        BattleUnits::Activate(unit, 1);
    }
}

// Spawns a container, lets its NamedSpawner create the character under a generated name, then
// finds the character by that name. The result is null when the registry does not know the name,
// which is how a failed spawn reaches the caller.
engine::Ref<CharacterBase> BattleContext::SpawnUnit(std::size_t i, std::int64_t bodyKey, const BattlePhaseRow& row,
                                                    const UnitEntryPlacement& placement) {
    const BodyData body = MasterDataHost::Instance()->Get<BodyData>(bodyKey);
    engine::Ref<engine::GameObject> container;
    if (UnitSpawner) {
        // A failing container is logged and treated as absent, so one bad spawn does not stop the
        // remaining rows.
        try {
            container = UnitSpawner->SpawnAtNamedParent(UnitContainerPrefab, engine::Vector3(0, 0, 0), UnitContainerParent,
                                                        0.0f, false);
        } catch (const std::exception& e) {
            engine::Debug::LogErrorFormat(ContainerFailedLog, e.what());
        }
    }
    // With SpawnCount 2 in entry 0 the name is "BattleUnit2_0". The lookup at the end relies on
    // this name, so it must not collide with another character's.
    const std::string unitName = fmt::format(fmt::runtime(UnitNameFormat), SpawnCount, GetPhaseEntryCount());

    // The placement supplies x and y, the row only the depth z.
    const engine::Vector3 entry = placement.GetEntryPoint();
    const float rowZ = row.Positions()[i].z;
    engine::Vector3 position;
    if (!PhysicsQuery::TrySnapToGround(engine::Vector3(entry.x, entry.y, rowZ), position)) {
        engine::Debug::LogFormat(NoGroundLog, Describe(entry));
        // Fallback when there is no ground at the entry point. The audio listener's position is
        // preferred; without a listener the area point with the smallest z is used, so depths 4,
        // -2 and 7 give the point at -2.
        std::optional<engine::Vector3> anchor;
        if (const auto listener = engine::Object::FindObjectOfType<engine::AudioListener>()) {
            anchor = listener->transform()->position();
        } else if (const auto bounds = GlobalGameState::AreaBounds(); bounds && !bounds->Points.empty()) {
            for (const auto& point : bounds->Points) {
                if (!point) continue;
                const engine::Vector3 p = point->transform()->position();
                if (!anchor || p.z < anchor->z) anchor = p;
            }
        }
        if (!anchor) {
            // With no anchor at all the unit enters at the requested point, unsnapped.
            position = engine::Vector3(entry.x, entry.y, rowZ);
        } else if (PhysicsQuery::TrySnapToGround(engine::Vector3(entry.x, entry.y, anchor->z), position) ||
                   PhysicsQuery::TrySnapToGround(engine::Vector3(anchor->x, entry.y, anchor->z), position)) {
            engine::Debug::LogFormat(AnchorGroundLog, Describe(position));
        } else {
            position = engine::Vector3(anchor->x, entry.y, anchor->z);
            engine::Debug::LogWarningFormat(NoAnchorGroundLog, Describe(position));
        }
    }

    if (container && UnitSpawner) {
        if (const auto spawner = container->GetComponent<NamedSpawner>()) {
            // Only the turn about the y axis is kept, and the cast drops the fraction: 89.7
            // degrees become 89.
            const float yaw = row.Rotations()[i].eulerAngles().y;
            spawner->Spawn(MapEntityKindText(body ? body->Kind() : 0), body ? CharacterUtil::GetBodyDisplayName(body) : std::string(),
                           position, static_cast<int32_t>(yaw), *UnitSpawner, unitName);
        }
    }
    engine::Debug::LogFormat(SpawnedLog, bodyKey, unitName, Describe(position), Describe(entry));
    SceneNamedObjectRegistry* registry = SceneRegistry();
    return registry ? registry->TryGetCharacter(unitName) : engine::Ref<CharacterBase>();
}

// The controller stops before Busy turns false, so subscribers of Busy see a stopped flow, while
// requests, units and party are cleared only after they have been notified.
void BattleContext::EndBattle() {
    SpawnCount = 0;
    FlowController.Checked().Stop();
    Busy.SetValue(false);
    Requests.ClearAll();
    GetUnitRegistry().Clear();
    GetPartyGroup().Dismiss();
    // Only the row ids are cleared; the table object stays, so GetPhaseTable still has one to
    // return.
    PhaseTable->ClearPhaseRowIds();
    if (const auto manager = IHudRoot::CurrentManager()) manager->SetTopPartActive(true);
    const auto overrides = GlobalGameState::BattleOverrides();
    if (overrides && overrides->AnyEnabled()) overrides->Reset();
}

// Two failures are told apart: a lookup that throws, or a missing registry, ends in a
// runtime_error naming the target, while an unknown character only logs a warning and queues
// nothing.
void BattleContext::AddHpRequest(const std::string& id, const std::string& targetName, std::int32_t percent) {
    engine::Ref<CharacterBase> target;
    try {
        SceneNamedObjectRegistry* registry = SceneRegistry();
        if (!registry) throw engine::NullReferenceException("no scene registry");
        target = registry->TryGetCharacter(targetName);
    } catch (const std::exception&) {
        throw std::runtime_error(HpTargetErrorText + targetName);
    }
    if (!target) {
        engine::Debug::LogWarningFormat(UnknownHpTargetLog, id, targetName);
        return;
    }
    Requests.AddHpRequest(id, targetName, percent);
    AddTarget(target);
}

// Timer, count and clear requests name no unit, so they add nothing to the target list.
void BattleContext::AddTimerRequest(const std::string& id, std::int32_t seconds) { Requests.AddTimerRequest(id, seconds); }
void BattleContext::AddCountRequest(const std::string& id, std::int32_t count) { Requests.AddCountRequest(id, count); }
void BattleContext::AddClearRequest(const std::string& id) { Requests.AddClearRequest(id); }

void BattleContext::AddTargetRequest(const std::string& id, const std::string& name) {
    Requests.AddTargetRequest(id);
    // Works on a copy because AddTarget goes to the registry that owns the list. Every unit with
    // the name becomes a target, and the request stays queued even when none matches.
    const UnitList units = GetUnits();
    for (const auto& unit : units)
        if (NameOf(unit) == name) AddTarget(unit);
}

void BattleContext::SetPhaseCount(std::int32_t count) { Requests.NewPhaseCountHolder()->Value = count; }

void BattleContext::ArmRequests() {
    if (!Monitor) throw engine::NullReferenceException("BattleContext: no condition monitor");
    Monitor->ArmRequests(Requests, *this);
}

namespace {
// Monitor is null until Awake has run; this turns such an early call into a clear exception.
IBattleConditionMonitor& Checked(IBattleConditionMonitor* monitor) {
    if (!monitor) throw engine::NullReferenceException("BattleContext: no condition monitor");
    return *monitor;
}
}  // namespace

std::string BattleContext::GetMetConditionId() const { return Checked(Monitor).MetConditionId(); }
bool BattleContext::GetConditionMet() const { return Checked(Monitor).ConditionMet(); }
// Lowers only the met flag; the condition id is reset separately, in Begin.
void BattleContext::ClearConditionMet() { Checked(Monitor).SetConditionMet(false); }
bool BattleContext::GetConditionHandled() const { return Checked(Monitor).Handled(); }

// Zero also stands for having no timer watch, so a remaining time of 0 alone does not prove that a
// timer ran out.
float BattleContext::GetWatchTimerElapsed() const {
    TimerConditionWatch* watch = Checked(Monitor).TimerWatchOf();
    return watch ? watch->Elapsed() : 0.0f;
}

float BattleContext::GetWatchTimerRemaining() const {
    TimerConditionWatch* watch = Checked(Monitor).TimerWatchOf();
    return watch ? watch->Remaining() : 0.0f;
}

// Returns the registry's live list. A caller that changes the units while looping should copy it
// first, as AddTargetRequest does.
const IFlowContext::UnitList& BattleContext::GetUnits() const { return UnitRegistry ? UnitRegistry->Units : NoUnits(); }
std::int32_t BattleContext::GetUnitCount() const { return static_cast<std::int32_t>(GetUnits().size()); }
// Goes straight to the registry, so unlike RegisterSpawnedUnit it neither raises SpawnCount nor
// activates the unit.
void BattleContext::AddUnit(const engine::Ref<CharacterBase>& unit) { GetUnitRegistry().AddUnit(unit); }

void BattleContext::RemoveUnit(const engine::Ref<CharacterBase>& unit) { GetUnitRegistry().RemoveAndHide(unit); }
void BattleContext::CollectDownedUnits() { GetUnitRegistry().CollectDownedUnits(); }
void BattleContext::ActivateUnits() { GetUnitRegistry().ActivateUnits(); }
void BattleContext::ActivateParty() { GetPartyGroup().ActivateMembers(); }
// Reports how many units were removed, not how many are present; GetUnitCount gives the latter.
std::int32_t BattleContext::GetCounter() const { return UnitRegistry.Checked().RemovedCount; }

rx::ReactiveProperty<engine::Ref<CharacterBase>>& BattleContext::GetActiveUnitProperty() {
    return GetUnitRegistry().ActiveUnit;
}

engine::Ref<CharacterBase> BattleContext::GetSecondUnit() const { return UnitRegistry.Checked().SecondUnit; }
void BattleContext::AddTarget(const engine::Ref<CharacterBase>& unit) { GetUnitRegistry().AddTarget(unit); }
void BattleContext::RemoveTarget(const engine::Ref<CharacterBase>& unit) { GetUnitRegistry().RemoveTarget(unit); }
void BattleContext::TrackTargets() { GetUnitRegistry().TrackTargets(); }
void BattleContext::PruneDefeatedTargets() { GetUnitRegistry().PruneDefeatedTargets(); }
const IFlowContext::UnitList& BattleContext::GetTargets() const { return UnitRegistry.Checked().Targets; }

// The static empty reference lets this return by reference before a holder exists.
const engine::Ref<CharacterBase>& BattleContext::GetPlayerUnit() const {
    static const engine::Ref<CharacterBase> none;
    return PlayerHolder ? PlayerHolder->PlayerCharacter : none;
}

void BattleContext::BindPlayerController() { GetPlayerHolder().BindPlayerController(); }
void BattleContext::SetPlayerCharacter(const engine::Ref<CharacterBase>& character) { GetPlayerHolder().Bind(character); }
std::int32_t BattleContext::GetPlayerHp() const { return PlayerHolder.Checked().GetHp(); }
void BattleContext::InitPlayerSwitchWatch() { SwitchWatch.Checked().Init(); }
void BattleContext::CheckPlayerSwitch() { SwitchWatch.Checked().Check(*this); }

void BattleContext::SetWave(bool active, std::int32_t total) { GetWaveCounter().Set(active, total); }
void BattleContext::ResetWave() { GetWaveCounter().Reset(); }
bool BattleContext::NextWave() { return GetWaveCounter().Advance(); }
bool BattleContext::IsWaveActive() const { return Waves.Checked().Active; }
// A zero-based index into the phase table rather than a count; GetStageIndex adds 1, so entry 0 is
// stage 1.
std::int32_t BattleContext::GetPhaseEntryCount() const { return FlowController.Checked().EntryCounter; }

float BattleContext::GetTimerValue() const {
    if (!Waves || !FlowController) return 0.0f;
    // A phase timer that is absent or of another type makes the cast null and reads as 0. With a
    // start time of 12.5 and a clock at 20 the result is 7.5.
    const auto timer = std::dynamic_pointer_cast<GameTimer>(FlowController->PhaseTimer);
    // The phase timer runs its clock without a countdown, so nothing refreshes its elapsed field:
    // the elapsed time is read from the clock (paused between entries and after the battle).
    return timer ? timer->Now() - timer->StartTime() : 0.0f;
}

// Falls back to an empty list without a registry. SpawnPhaseUnits adds a key for each placed unit
// it registers.
const std::vector<std::int64_t>& BattleContext::ReleasedCharacterIds() const {
    static const std::vector<std::int64_t> none;
    return UnitRegistry ? UnitRegistry->SpawnedKeys : none;
}

const IFlowContext::UnitList& BattleContext::SoulUnits() const {
    static const UnitList none;
    return UnitRegistry ? UnitRegistry->Downed : none;
}

// These accessors hand out required components, so they have no empty fallback like the list
// getters above.
BattleUnitRegistry& BattleContext::GetUnitRegistry() { return UnitRegistry.Checked(); }
PlayerUnitHolder& BattleContext::GetPlayerHolder() { return PlayerHolder.Checked(); }
PartyGroup& BattleContext::GetPartyGroup() { return Party.Checked(); }
void BattleContext::AddPartyMember(const engine::Ref<CharacterBase>& unit) { GetPartyGroup().AddMember(unit); }
BystanderGroup& BattleContext::GetBystanders() { return Bystanders.Checked(); }
WaveCounter& BattleContext::GetWaveCounter() { return Waves.Checked(); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::BattleContext, BattleContext)
