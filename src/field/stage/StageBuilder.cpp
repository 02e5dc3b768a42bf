/*
 * Builds a field scene from the area definition, the master tables and the saved game state. The
 * methods are grouped in stages, and later ones read members that earlier ones fill, such as
 * Prefabs, StageRoot, the three spawners and Area. The body the player drives and the other placed
 * characters are set up in the same order: status component bound, id applied, state machine
 * built. A scene without an area definition still gets its services, player and driven body, while
 * a missing registry, camera or map row tends to end in an exception.
 */
#include "field/stage/StageBuilder.h"

#include "foundation/character/CharacterComponentBundle.h"

#include "boot/AssetAddress.h"
#include "boot/BootComponent.h"
#include "boot/scenes/SceneDirector.h"
#include "character/ai/AiNavigationController.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "character/player/PlayerController.h"
#include "character/presentation/variants/SceneObjectRegistry.h"
#include "character/machine/FsmCharacterRoutines.h"
#include "character/status/StatusSetup.h"
#include "character/utilities/CharacterUtil.h"
#include "event/player/EventScriptPlayer.h"
#include "field/area/AreaDefinitionAsset.h"
#include "field/area/PersistentEventCharacterRegistry.h"
#include "field/map/AreaBounds.h"
#include "field/map/CharacterSpawner.h"
#include "gameplay/IMapLookup.h"
#include "field/map/MapRouteGraph.h"
#include "field/map/SpawnPoint.h"
#include "field/map/TransformObjectSequencer.h"
#include "field/objects/BreakableMapObject.h"
#include "field/objects/ComponentNamingSpawner.h"
#include "field/objects/EventScriptHolder.h"
#include "field/objects/FlagGatedObject.h"
#include "field/objects/PrefabRegistry.h"
#include "field/objects/ProximityObject.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/objects/TablePrefabSpawner.h"
#include "field/stage/CameraViewportFit.h"
#include "field/stage/PhysicsQuery.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/hud/IHudRoot.h"
#include "states/kinda/KindACharacter.h"
#include "states/kindb/KindBCharacter.h"
#include "states/kindc/KindCCharacter.h"
#include "states/kindd/KindDCharacter.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "gameplay/BattleTableLookup.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/NamedSpawner.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/MapData.h"
#include "masterdata/tables/MapEntityKind.h"
#include "masterdata/tables/MapObjectData.h"
#include "masterdata/tables/ResidualThoughtsQuestChangeEventChara.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "presentation/assets/AssetKeys.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/effects/EffectPool.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "presentation/sound/SoundHelper.h"

#include "addressables/Addressables.h"
#include "cine/CinemachineTargetGroup.h"
#include "engine/content/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "render/UniversalAdditionalCameraData.h"
#include "task/Waits.h"
#include "task/WhenAll.h"

#include <fmt/format.h>
#include <tsl/ordered_set.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace orvane {

namespace {

// This is compared with squared lengths, so it stands for a length of 1e-5. IsSet takes a shorter
// vector as no position, and GateFacing takes it as no direction.
constexpr float kNoLength = 1e-10f;

std::string IdText(int64_t id) { return std::to_string(id); }

// Succeeds when the whole text is one number. The scan has to stop at the very end, so "12a", "
// 12" and "+12" fail, as do an empty text and a number too large for 64 bits, while "-1" passes.
// The result has to be tested before value is used: for "12a" it already holds 12.
bool ParseInt64(std::string_view text, int64_t& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

// Looks the registry up again on each call, so a directory exchanged with the scene is followed. A
// missing directory and a missing registry both throw.
SceneNamedObjectRegistry& SceneRegistry() {
    SceneDirectoryBase& directory = GlobalGameState::SceneObjects().Checked();
    if (!directory.Registry) throw engine::NullReferenceException("StageBuilder: the scene directory has no registry");
    return *directory.Registry;
}

// The name the director recorded for the active scene; the engine's active scene before any switch.
std::string ActiveSceneName() {
    if (SceneDirector::HasInstance()) {
        const std::string& name = SceneDirector::Instance()->ActiveSceneName();
        if (!name.empty()) return name;
    }
    return engine::SceneManager::GetActiveScene().name();
}

engine::Vector3 LastMapPosition() {
    const LastMapInfoT info = GameState::GetLastMapInfo();
    return engine::Vector3(info.PositionX, info.PositionY, info.PositionZ);
}

// A position at the origin counts as not set, and the callers then use the one in their entry.
bool IsSet(const engine::Vector3& position) { return position.sqrMagnitude() >= kNoLength; }

std::string KindName(const BodyData& row) { return MapEntityKindText(row->Kind()); }

CharacterComponent& BodyComponentOf(const engine::Ref<engine::GameObject>& body) {
    const engine::Ref<CharacterComponent> component = body.Checked().GetComponentInChildren<CharacterComponent>(true);
    return component.Checked();
}

// Adds three keys for the character's model. The set drops repeats, so characters that share a
// model add their keys once. A character without a body row or without a specified model name adds
// nothing.
void AddModelKeys(tsl::ordered_set<std::string>& keys, int64_t characterId) {
    const BodyData row = MasterDataHost::Instance()->Get<BodyData>(characterId);
    if (!row) return;
    const std::string model = row->SoundSetName() ? row->SoundSetName()->str() : std::string();
    if (!AssetKeys::IsSpecified(model)) return;
    keys.insert(AssetKeys::Join(model, AssetKeys::BodySuffixA));
    keys.insert(AssetKeys::Join(model, AssetKeys::BodySuffixC));
    keys.insert(AssetKeys::Join(model, AssetKeys::BodySuffixB));
}

}  // namespace

// --- helpers ---

MapData StageBuilder::CurrentMapRow() {
    // An empty row is the answer when the table host or the table is absent, so callers test it.
    // BuildMapObjects then places none of the area's objects, while PlaceAreaCharacters and
    // ApplyAreaLighting throw.
    if (!MasterDataHost::HasInstance()) return {};
    const auto maps = MasterDataHost::Instance()->GetAll<MapData>();
    if (!maps) return {};
    return MapData::ByScene(*maps, ActiveSceneName());
}

// A map with a single look has a column for each phase count, any other map one for every two
// counts. With PhaseCount 7 the column is 7 on the first kind and 3 on the second. The result has
// no upper bound, so callers compare it with the length of their list.
int32_t StageBuilder::ChartColumn(const MapData& row) {
    return row.HasSingleLook() ? GameState::PhaseCount : GameState::PhaseCount / 2;
}

// GateOrder holds a ground point, so its y is the world's z. A gate at (2, 0, 3) with GateOrder
// (2, 8) gives the difference (0, 0, 5) and the direction (0, 0, 1). Without a gate, or with the
// point on the gate itself, the facing is along +x, because LookRotation needs a direction that
// has a length.
engine::Quaternion StageBuilder::GateFacing(const SpawnPoint* gate) {
    engine::Vector3 direction(1.0f, 0.0f, 0.0f);
    if (gate) {
        const engine::Vector3 p = gate->transform()->position();
        direction = engine::Vector3(gate->GateOrder.x - p.x, 0.0f, gate->GateOrder.y - p.z).normalized();
        if (direction.sqrMagnitude() < kNoLength) direction = engine::Vector3(1.0f, 0.0f, 0.0f);
    }
    return engine::Quaternion::LookRotation(direction, engine::Vector3::up());
}

// May be empty, without area bounds or without a gate for SavedMapId, and each caller has its own
// answer to that: the player's spawn keeps the last map position, MoveActiveBodyToGate uses the
// origin, and a quest re-entry throws.
engine::Ref<SpawnPoint> StageBuilder::ArrivalGate() const {
    const engine::Ref<AreaBounds> bounds = GlobalGameState::AreaBounds();
    return bounds ? bounds->FindGate(GameState::SavedMapId) : engine::Ref<SpawnPoint>();
}

// Reads the id from the live registry, not from GameState::ActiveBodyId. PlaceCharacters compares
// the two to learn whether the saved body is already present. With no registry, component or
// calculator the answer is nullopt, which equals no id at all, not even -1.
std::optional<int64_t> StageBuilder::ActiveBodyId() const {
    if (!CharacterStatusRegistry::HasInstance()) return std::nullopt;
    const engine::Ref<CharacterComponent>& component = CharacterStatusRegistry::Instance()->ActiveBodyComponent;
    if (!component || !component->Calculator) return std::nullopt;
    return component->Calculator->CharacterId();
}

// Throws while no PlayerController is registered under ObjectName, so the characters have to be
// placed after the player's object has been spawned.
PlayerController& StageBuilder::Player() const {
    const engine::Ref<PlayerController> player =
        SceneRegistry().TryGetObject(PlayerController::ObjectName).As<PlayerController>();
    return player.Checked();
}

void StageBuilder::EnsureBattleTables() const {
    if (!GlobalGameState::BattleTables())
        throw engine::NullReferenceException("StageBuilder: no battle tables are registered");
}

// Each call spawns another root object. The body itself is made afterwards by the NamedSpawner on
// that root.
engine::Ref<engine::GameObject> StageBuilder::CharacterRoot() {
    return CharacterSpawner->SpawnCharacter(RootPrefabName, engine::Vector3(), StageRootName, 0.0f, false, {});
}

// --- stage 1 ---

void StageBuilder::BindPrefabRegistry() { Prefabs = GlobalGameState::Prefabs(); }

// Needs BindPrefabRegistry to have run, and the registry to hold an entry for the stage root.
// InstantiateUnderRoot later uses the transform found here as parent.
void StageBuilder::BindStageRoot() {
    const engine::Ref<engine::GameObject> root = Prefabs.Checked().Entries.at(StageRootName);
    StageRoot = root.Checked().transform();
}

// The spawning methods below call through these three members without testing them, so this has to
// run before any of them.
void StageBuilder::BindSpawners() {
    SceneNamedObjectRegistry& registry = SceneRegistry();
    CharacterSpawner = registry.SpawnerA;
    ServiceSpawner = registry.SpawnerB;
    ObjectSpawner = registry.SpawnerC;
}

task::Task<void> StageBuilder::LoadAreaDefinitionAsync() {
    // The component may be destroyed during a wait, so this reference is tested after each one
    // before a member is touched.
    const engine::Ref<StageBuilder> self(this);
    co_await task::WaitUntil([] { return BootComponent::IsBooted(); });
    if (!self) co_return;
    const std::string address = AssetAddress::AreaDefinition(ActiveSceneName());
    engine::Ref<AreaDefinitionAsset> area;
    try {
        auto handle = addressables::Addressables::LoadAssetAsync<AreaDefinitionAsset>(address);
        co_await handle;
        if (handle.IsValid() && handle.Status() == addressables::AsyncOperationStatus::Succeeded) area = handle.Result();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("StageBuilder: no area definition at ") + address + ": " + e.what());
    }
    if (!self) co_return;
    // Both are assigned after a failed load too. The area of an earlier scene therefore cannot
    // linger, and the later stages see an empty Area and leave out the placed content.
    Area = area;
    GlobalGameState::SetCurrentArea(area);
}

void StageBuilder::SpawnMapGraph() {
    const engine::Ref<engine::GameObject> object =
        ServiceSpawner->SpawnAtNamedParent(MapGraphName, engine::Vector3(), StageRootName, 0.0f, true, MapGraphName);
    const engine::Ref<IMapGraphProvider> provider = object.Checked().GetComponent<IMapGraphProvider>();
    provider.Checked().Begin(GameState::DayNumber, GameState::DayPhase);
    // Progress that exists already is kept, so a quest goes on over a change of map. Several
    // branches of PlaceCharacters throw when there is none.
    if (!GlobalGameState::CurrentQuest()) QuestProgress::Create();
}

// --- stage 2 ---

void StageBuilder::SpawnMapLookup() {
    const engine::Ref<engine::GameObject> object =
        ServiceSpawner->SpawnAtNamedParent(MapLookupName, engine::Vector3(), StageRootName, 0.0f, true, MapLookupName);
    object.Checked().GetComponent<IMapLookup>().Checked().EnterMap(GlobalGameState::CurrentMapId());
}

void StageBuilder::BuildMapObjects() {
    ServiceSpawner->SpawnAs(ServiceName1, engine::Vector3(), StageRootName, 0.0f, true, ServiceName1);

    // A HUD that is already registered is used again. This has to come before the camera stack is
    // extended below, since the UI camera is taken from the current HUD root.
    if (!GlobalGameState::Hud()) {
        const engine::Ref<engine::GameObject> hud = engine::Object::Instantiate(Prefabs.Checked().Entries.at(HudName));
        if (const engine::Ref<IHudRoot> root = hud.Checked().GetComponent<IHudRoot>())
            root->MakeCurrent();
        else
            GlobalGameState::SetHud({});
    }
    engine::Camera* main = engine::Camera::main();
    if (!main) throw engine::NullReferenceException("StageBuilder: the scene has no main camera");
    CameraViewportFit::AttachTo(engine::Ref<engine::Camera>(main));
    render::GetUniversalAdditionalCameraData(main)->cameraStack().push_back(IHudRoot::Current().Checked().GetUiCamera());
    // The event player may not exist yet, so this starts a task that waits for it and does not
    // hold up the building of the map.
    BindEventCanvasCamera();

    ServiceSpawner->SpawnAs(ServiceName2, engine::Vector3(), StageRootName, 0.0f, true, ServiceName2);
    ServiceSpawner->SpawnAs(ServiceName3, engine::Vector3(), StageRootName, 0.0f, true, ServiceName3);

    const MapData map = CurrentMapRow();
    const bool phase = GameState::DayPhase == 1;
    if (Area) {
        Area->SpawnEventEntries();
        Area->SpawnBoxes();
        Area->SpawnVolumes();
        // The quest rows are fetched once for all objects. Without the table the list is empty,
        // and no object is hidden on account of a quest.
        const auto questTable = MasterDataHost::Instance()->GetAll<ResidualThoughtsQuestData>();
        const std::vector<ResidualThoughtsQuestData> questRows =
            questTable ? *questTable : std::vector<ResidualThoughtsQuestData>();
        for (const PlacedObjectEntry& entry : Area->PlacedObjects) {
            if (!entry.IsAvailable(GameState::GetMilestoneLevel(), GameState::PhaseCount)) continue;
            // Without a map row the records of broken objects cannot be matched, so the object is
            // left out.
            if (!map) continue;
            const bool single = map.HasSingleLook();
            // A record keeps its object away when map id and attachment name agree and, unless the
            // map has a single look, OddCycle agrees with the day phase too. With DayPhase 1, a
            // record whose OddCycle is false has no effect on a map with more than one look, but
            // does remove the object on a map with a single one.
            const bool broken = std::any_of(
                GameState::BrokenMapObjects.begin(), GameState::BrokenMapObjects.end(), [&](const BrokenMapObjectsT& r) {
                    return r.MapId == map->Id() && r.ObjectName.value_or(std::string()) == entry.Attachment &&
                           (single || r.OddCycle == phase);
                });
            if (broken) continue;

            const engine::Vector3 position = PhysicsQuery::SnapToGround(entry.Position);
            const engine::Ref<engine::GameObject> object = ObjectSpawner->SpawnUnderNamed(
                entry.PrefabName, position, StageRootName, entry.Rotation.y, entry.Scale, true, entry.Attachment);
            // A prefab that cannot be spawned stops the whole build, and the message names the
            // entry so that the content can be found.
            if (!object)
                throw engine::NullReferenceException("StageBuilder: no field prefab '" + entry.PrefabName +
                                                     "' for placed object " + std::to_string(entry.Id));

            // A prefab without a gate is given one, so each placed object follows its entry's flag
            // lists. The quest check at the end of the loop relies on the gate as well.
            engine::Ref<FlagGatedObject> gate = object->GetComponent<FlagGatedObject>();
            if (!gate) gate = object->AddComponent<FlagGatedObject>();
            gate->Setup(entry.RequiredFlags, entry.BlockingFlags);

            engine::Ref<ProximityObject> point = object->GetComponent<ProximityObject>();
            // A ProximityObject on the prefab is used again, and one is added just for an entry
            // that has a script. Without a script the prefab's own settings stand.
            if (entry.Script) {
                if (!point) point = object->AddComponent<ProximityObject>();
                point->Script = entry.Script;
                gate->UpdateVisibility(true);
                point->SetQuestByName(entry.PrefabName);
            }

            const MapObjectData row = MasterDataHost::Instance()->Get<MapObjectData>(entry.Id);
            if (row.InitialisesBreakable())
                if (const engine::Ref<BreakableMapObject> breakable = object->GetComponent<BreakableMapObject>()) {
                    // SaveKey gets the attachment name, the same text that the search above
                    // compares with a record's ObjectName; the two uses have to stay alike.
                    breakable->SaveKey = entry.Attachment;
                    // Keeps the low 32 bits of the value and reads them as signed: 0x100000005
                    // gives 5, and 0xFFFFFFFF gives -1.
                    breakable->SetDropTable(static_cast<int32_t>(static_cast<uint32_t>(entry.Value64)));
                }

            // One row that hides the object is enough, whatever the other rows say, so the search
            // ends there.
            for (const ResidualThoughtsQuestData& quest : questRows)
                if (IsHiddenQuestObject(entry, quest)) {
                    gate->SetDisabled(true);
                    gate->SetActive(false);
                    break;
                }
        }
    }
    // Stands outside the area test, so it also runs in a scene without an area definition, and
    // comes last so that the placed objects exist by then.
    TransformObjectSequencer().ApplyForTrigger(GlobalGameState::CurrentMapId());
}

// The object shows between two events: it is hidden until the row's flag is present and hidden
// again once the row's id is cleared in the collection. Flag present and not cleared is thus the
// one state in which a matching row leaves it visible. A row for another prefab hides nothing.
bool StageBuilder::IsHiddenQuestObject(const PlacedObjectEntry& entry, const ResidualThoughtsQuestData& row) {
    if (!row || !row->ObjectName() || entry.PrefabName != row->ObjectName()->string_view()) return false;
    const std::string key = row->FlagName() ? row->FlagName()->str() : std::string();
    if (!GameState::Flags.HasTotal(key)) return true;
    return GameState::Collection.IsCleared(row->Id());
}

engine::Ref<engine::GameObject> StageBuilder::SpawnFixedPrefab1() {
    return ServiceSpawner->SpawnAtNamedParent(FixedPrefab1Name, engine::Vector3(), StageRootName, 0.0f, true,
                                              FixedPrefab1Name);
}
engine::Ref<engine::GameObject> StageBuilder::SpawnFixedPrefab2() {
    return ServiceSpawner->SpawnAtNamedParent(FixedPrefab2Name, engine::Vector3(), StageRootName, 0.0f, true,
                                              FixedPrefab2Name);
}
engine::Ref<engine::GameObject> StageBuilder::SpawnFixedPrefab3() {
    return ServiceSpawner->SpawnAtNamedParent(FixedPrefab3Name, engine::Vector3(), StageRootName, 0.0f, true,
                                              FixedPrefab3Name);
}
engine::Ref<engine::GameObject> StageBuilder::SpawnFixedPrefab4() {
    return ServiceSpawner->SpawnAtNamedParent(FixedPrefab4Name, engine::Vector3(), StageRootName, 0.0f, true,
                                              FixedPrefab4Name);
}

void StageBuilder::SpawnPlayerObject() {
    const engine::Ref<engine::GameObject> root =
        CharacterSpawner->SpawnAtNamedParent(RootPrefabName, engine::Vector3(), StageRootName, 0.0f, false, {});
    // The last map position is the default. During a change of map the arrival gate replaces it,
    // if there is one; the chosen point is snapped to the ground afterwards in both cases.
    engine::Vector3 position = LastMapPosition();
    if (GlobalGameState::IsChangingMap())
        if (const engine::Ref<SpawnPoint> gate = ArrivalGate()) position = gate->transform()->position();
    position = PhysicsQuery::SnapToGround(position);
    const engine::Ref<engine::GameObject> player =
        root.Checked().GetComponent<NamedSpawner>().Checked().Spawn(PlayerController::ObjectName, PlayerRootName,
                                                                     position, 90, *CharacterSpawner,
                                                                     PlayerController::ObjectName);
    if (player)
        if (const engine::Ref<PlayerController> controller = player->GetComponentInChildren<PlayerController>(true)) {
            // The player is moved through this root later on, by PlaceCharacters and
            // MoveActiveBodyToGate, so it has to be set before they run.
            controller->CharacterRoot = root->transform();
            SetUpPartner(*controller);
        }

    const engine::Ref<cine::CinemachineTargetGroup> group =
        Prefabs.Checked().Extra.As<cine::CinemachineTargetGroup>();
    // The camera group follows a child of the root, with weight 1 and radius 0. This does not
    // depend on whether a player body was spawned above.
    const engine::Ref<engine::Transform> member = root->transform()->Find(CameraTargetPath);
    group.Checked().AddMember(member.get(), 1.0f, 0.0f);
}

// A body that lacks either part is left as it is; a missing body throws.
void StageBuilder::BindStatusComponent(const engine::Ref<engine::GameObject>& body) {
    const engine::Ref<CharacterBase> character = body.Checked().GetComponentInChildren<CharacterBase>(true);
    const engine::Ref<CharacterComponent> component = body->GetComponentInChildren<CharacterComponent>(true);
    if (!character || !component) return;
    FsmCharacterRoutines::FillComponentBundle(*character, component);
}

namespace {

// Kinds A and B build their machine only over a status set-up (their states read it from the
// start); a kind-C machine stands in its main mode.
template <class Kind>
bool SetUpKind(const engine::Ref<engine::GameObject>& body, bool needsStatus, bool option) {
    // The answer tells whether the body is of this kind, not whether a machine was built. The
    // caller stops at the first true, so a body that waits for its status set-up is not tried as
    // another kind.
    const engine::Ref<Kind> character = body->GetComponentInChildren<Kind>(true);
    if (!character) return false;
    // A machine that exists already is left alone, so a second call builds nothing.
    if (!character->GetMachine() && (!needsStatus || character->template GetComponent<StatusSetup>()))
        character->Setup(character->KindCode, character->ConfigNumber(), false, option);
    return true;
}

}  // namespace

// The component is looked up first, so a body without one throws before anything is changed. The
// machine comes last, because its states may read what the steps before it have filled.
void StageBuilder::SetUpSpawnedBody(const engine::Ref<engine::GameObject>& body, int64_t id, int32_t variant) {
    CharacterComponent& component = BodyComponentOf(body);
    BindStatusComponent(body);
    component.SetUp(id, variant);
    SetUpPlacedMachine(body);
}

// Tries the kinds in the order A, B, D, C and stops at the first one found on the body. Kind D
// takes its own path because links have to be filled before its machine is built. A body of none
// of these kinds is left without a machine.
void StageBuilder::SetUpPlacedMachine(const engine::Ref<engine::GameObject>& body) {
    body.Checked();
    if (SetUpKind<KindACharacter>(body, true, false) || SetUpKind<KindBCharacter>(body, true, false)) return;
    if (const engine::Ref<KindDCharacter> character = body->GetComponentInChildren<KindDCharacter>(true)) {
        SetUpKindD(*character);
        return;
    }
    SetUpKind<KindCCharacter>(body, false, true);
}

void StageBuilder::SetUpPartner(PlayerController& controller) {
    // The cast gives null for a missing partner and for one of another kind, and both are left
    // alone.
    if (auto* soul = dynamic_cast<KindDCharacter*>(controller.Partner.get())) SetUpKindD(*soul);
}

void StageBuilder::SetUpKindD(KindDCharacter& character) {
    // Its machine is built over its body part (carrier and controller); without one there is none.
    if (character.GetMachine() || !character.Body) return;
    // Links are filled where they are empty, so those already set are kept, and this happens
    // before Setup builds the machine that is to use them.
    if (const engine::Ref<StatusSetup> status = character.GetComponent<StatusSetup>()) {
        if (!status->EventRelay) status->EventRelay = character.GetComponentInChildren<GroundSurfaceEffects>(true);
        if (!status->Animation) status->Animation = character.Body->Animation;
        if (!status->BoxCollider) status->BoxCollider = character.GetComponent<engine::BoxCollider>();
    }
    character.Setup(character.KindCode, character.ConfigNumber(), false, false);
}

// Spawns the anchor character at a fixed place, four units along -x, without snapping it to the
// ground. The hub begins once the character has its id and machine.
void StageBuilder::SetUpBattleStage() {
    const engine::Ref<engine::GameObject> root =
        CharacterSpawner->SpawnCharacter(RootPrefabName, engine::Vector3(), StageRootName,
                                         static_cast<float>(GlobalGameState::SpawnPointIndex()), false, {});
    const engine::Ref<engine::GameObject> body = root.Checked().GetComponent<NamedSpawner>().Checked().Spawn(
        AnchorKindName, AnchorActorName, engine::Vector3(-4.0f, 0.0f, 0.0f), 90, *CharacterSpawner, AnchorTag);
    BodyComponentOf(body).SetUp(AnchorCharacterId, 0);
    SetUpPlacedMachine(body);
    GlobalGameState::BattleHub().Checked().Begin(0);
    body->set_tag(AnchorTag);
}

// Spawns a body, hands the player over to it and makes its root the registry's active body. An id
// without a body row ends the call quietly with nothing spawned, so a caller cannot assume an
// active body afterwards.
void StageBuilder::SpawnActiveBody(int64_t id, const engine::Vector3& position) {
    EnsureBattleTables();
    const BodyData row = BattleTableLookup::GetBodyData(id);
    if (!row) return;
    const engine::Ref<engine::GameObject> root = CharacterRoot();
    const engine::Vector3 place = PhysicsQuery::SnapToGround(position);
    // The id as text goes along with the body; PlaceCharacters uses the same text to find the
    // character in the scene registry.
    const engine::Ref<engine::GameObject> body = root.Checked().GetComponent<NamedSpawner>().Checked().Spawn(
        KindName(row), CharacterUtil::GetBodyDisplayName(row), place, 90, *CharacterSpawner, IdText(id));
    body.Checked().set_tag(ActiveBodyTag);
    // The body the player drives stands: a body whose prefab lays it down ready to be taken does not
    // start lying here.
    if (const engine::Ref<KindACharacter> kindA = body->GetComponentInChildren<KindACharacter>(true))
        kindA->SelectableAtStart = false;
    CharacterComponent& component = BodyComponentOf(body);
    BindStatusComponent(body);
    component.SetUp(id, 0);
    SetUpPlacedMachine(body);
    // Comes after the set-up, so the player takes over a body that already has its id and its
    // machine.
    Player().ReleaseTo(body);
    // The take-over attaches the root already; attaching it again would release it and take it back.
    const engine::Ref<CharacterStatusRegistry> registry = CharacterStatusRegistry::Instance();
    if (registry->ActiveBody != root) registry->AttachActiveBody(root);
    // Puts the driven body's navigation in the obstacle mode that PlaceAreaCharacters also gives
    // to a character without a tree.
    if (auto* setup = dynamic_cast<StatusSetup*>(&component))
        if (const engine::Ref<AiNavigationController>& nav = setup->NavigationController()) nav->SwitchToObstacle();
}

// Settles the body the player drives, then places everyone else. The cases are tested in this
// order: a quest is active while the saved body is still the live one; no body is saved (-1), so
// the partner's triggers are used; the map is changing, so the live body is moved to the gate or
// another is spawned; otherwise the body is spawned at the last map position. A quest whose live
// body differs from the saved one passes the first case and is handled by the later ones.
void StageBuilder::PlaceCharacters() {
    const std::optional<int64_t> activeBody = ActiveBodyId();
    const int64_t active = GameState::ActiveBodyId;
    const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest();
    const auto activeObject = [] {
        const engine::Ref<CharacterComponent>& component = CharacterStatusRegistry::Instance()->ActiveBodyComponent;
        return component ? component->gameObject() : engine::Ref<engine::GameObject>();
    };

    if (GameState::IsQuestActive && activeBody == active) {
        if (!quest) throw engine::NullReferenceException("StageBuilder: no current quest");
        quest->Refresh();
        const int64_t target = quest->GetTargetId();
        // A target of -1 means that the quest names no character. The fallback is then spawned at
        // the origin, its health is not filled, and the stat multiplier is not put aside.
        if (target == -1) {
            engine::Debug::LogError(NoQuestTargetLog);
            SpawnActiveBody(FallbackQuestCharacterId, engine::Vector3());
        } else {
            SpawnActiveBody(target, quest->GetPositionB());
            // Puts the multiplier aside while the quest's character is driven. The change-of-map
            // case without a quest copies it back.
            GameState::SavedStatMultiplier = GameState::StatMultiplier;
            const engine::Ref<CharacterBase> character = SceneRegistry().TryGetCharacter(IdText(target));
            // Every link is tested because SpawnActiveBody may have spawned nothing, in which case
            // there is no health to fill.
            if (character && character->Components && character->Components->Component &&
                character->Components->Component->Status) {
                IIntRange& health = *character->Components->Component->Status;
                health.SetValue(health.Maximum());
            }
        }
    } else if (active == -1) {
        Player().UsePartnerTriggers();
    } else if (GlobalGameState::IsChangingMap()) {
        if (!GameState::IsQuestActive) {
            if (activeBody == active) {
                MoveActiveBodyToGate();
            } else {
                // The live body is not the saved one here, as after a quest with a character of
                // its own. The multiplier put aside earlier is restored before the saved body is
                // spawned again.
                GameState::StatMultiplier = GameState::SavedStatMultiplier;
                if (!quest) throw engine::NullReferenceException("StageBuilder: no current quest");
                SpawnActiveBody(active, quest->GetPositionA());
            }
        } else {
            const int64_t character = ResolveQuestCharacterId();
            if (activeBody == character) {
                MoveActiveBodyToGate();
            } else {
                const engine::Ref<SpawnPoint> gate = ArrivalGate();
                // Unlike the other uses of the gate, this one has no position to fall back on.
                if (!gate) throw std::runtime_error("StageBuilder: a quest re-entry needs an arrival gate");
                SpawnActiveBody(character, gate->transform()->position());
                engine::Transform& root = Player().CharacterRoot.Checked();
                root.set_position(gate->transform()->position());
                root.set_rotation(GateFacing(gate.get()));
                CharacterSpawner->OnSpawned(activeObject(), ActiveBodyId() ? IdText(*ActiveBodyId()) : std::string());
                // This is the one case that returns early, so neither the area's characters nor
                // the persistent ones are placed after it.
                return;
            }
        }
    } else {
        // Neither a map change nor the first quest case applies, so the body stands where the
        // saved map information puts it.
        const engine::Vector3 position = LastMapPosition();
        if (GameState::IsQuestActive) {
            if (!quest) throw engine::NullReferenceException("StageBuilder: no current quest");
            quest->Refresh();
            const int64_t character = ResolveQuestCharacterId();
            SpawnActiveBody(character, position);
            CharacterSpawner->OnSpawned(activeObject(), IdText(character));
        } else {
            SpawnActiveBody(active, position);
        }
    }

    // The area's characters come first, because the persistent ones are skipped when their id is
    // already registered in the scene.
    if (Area) PlaceAreaCharacters();
    PlacePersistentEventCharacters();
}

// Reuses the live body instead of spawning one: it is announced to the spawner, the player is
// released to it, and then the player's root is put at the arrival gate.
void StageBuilder::MoveActiveBodyToGate() {
    const std::optional<int64_t> activeBody = ActiveBodyId();
    const engine::Ref<CharacterComponent>& component = CharacterStatusRegistry::Instance()->ActiveBodyComponent;
    const engine::Ref<engine::GameObject> body = component ? component->gameObject() : engine::Ref<engine::GameObject>();
    // In a quest the live body's own id is announced, since it may differ from the saved one;
    // outside a quest it is the saved id.
    const std::string text = GameState::IsQuestActive ? (activeBody ? IdText(*activeBody) : std::string())
                                                      : IdText(GameState::ActiveBodyId);
    CharacterSpawner->OnSpawned(body, text);
    PlayerController& player = Player();
    player.ReleaseTo(body);

    const engine::Ref<SpawnPoint> gate = ArrivalGate();
    engine::Quaternion facing = GateFacing(gate.get());
    engine::Transform& root = player.CharacterRoot.Checked();
    // The root is inactive while it is moved and comes back once position and rotation are both
    // set, so its components do not run with one changed and the other not.
    root.gameObject()->SetActive(false);

    const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest();
    if (!quest) throw engine::NullReferenceException("StageBuilder: no current quest");
    engine::Vector3 position;
    // When ResumeActive is set, the place is the gate's GateOrder point, not the gate, and the
    // facing is along x towards zero. A GateOrder of (6, 2) gives the ground point (6, 0, 2),
    // facing -x; at x = -6 or x = 0 it faces +x.
    if (quest->ResumeActive) {
        position = PhysicsQuery::SnapToGround(gate ? engine::Vector3(gate->GateOrder.x, 0.0f, gate->GateOrder.y)
                                                   : engine::Vector3());
        facing = engine::Quaternion::LookRotation(
            position.x <= 0.0f ? engine::Vector3(1.0f, 0.0f, 0.0f) : engine::Vector3(-1.0f, 0.0f, 0.0f),
            engine::Vector3::up());
    } else {
        position = PhysicsQuery::SnapToGround(gate ? gate->transform()->position() : engine::Vector3());
    }
    root.set_position(position);
    root.set_rotation(facing);
    root.gameObject()->SetActive(true);
    // The driven body came over with the registry, not under the player's root: it stands where it
    // left the old map until it is put at the gate too.
    if (body && !body->transform()->IsChildOf(&root)) {
        body->transform()->set_position(position);
        body->transform()->set_rotation(facing);
    }
}

// Starts from the quest's target and lets rows of the same quest whose flag is counted replace it.
// The loop goes on after a match, so the last one wins: target 100 with the keys "200" and "300"
// gives 300. A key that is not a number puts the target back, so "200" followed by "abc" gives
// 100.
int64_t StageBuilder::ResolveQuestCharacterId() {
    const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest();
    if (!quest) throw engine::NullReferenceException("StageBuilder: no current quest");
    int64_t result = quest->GetTargetId();
    const auto rows = MasterDataHost::Instance()->GetAll<ResidualThoughtsQuestChangeEventChara>();
    if (!rows) return result;
    const int32_t questId = quest->CurrentRow() ? quest->CurrentRow()->Id() : 0;
    for (const ResidualThoughtsQuestChangeEventChara& row : *rows) {
        if (row->QuestId() != questId) continue;
        if (!GameState::Flags.HasCount(row->FlagName() ? row->FlagName()->string_view() : std::string_view()))
            continue;
        const std::string text = row->CharacterKey() ? row->CharacterKey()->str() : std::string();
        int64_t value = 0;
        if (ParseInt64(text, value)) {
            result = value;
        } else {
            engine::Debug::Log(fmt::format(fmt::runtime(BadOverrideLog), text));
            result = quest->GetTargetId();
        }
    }
    return result;
}

void StageBuilder::PlaceAreaCharacters() {
    std::vector<int64_t> placed;
    const int64_t active = GameState::ActiveBodyId;
    for (const PlacedCharacterEntry& entry : Area->PlacedCharacters) {
        const int64_t id = entry.CharacterId;
        if (id == active) continue;
        if (GameState::Flags.HasIdMark(id)) continue;
        const int32_t level = GameState::GetMilestoneLevel();
        if (!entry.IsAvailable(level, GameState::PhaseCount) || !entry.HasRequiredCounter() ||
            entry.HasBlockingCounter() || !entry.HasRequiredSecondary() || entry.HasBlockingSecondary())
            continue;
        // A character may be listed several times under different conditions. The first entry
        // whose conditions hold is used, and later ones for the same id are passed over.
        if (std::find(placed.begin(), placed.end(), id) != placed.end()) continue;
        placed.push_back(id);

        EnsureBattleTables();
        const BodyData row = BattleTableLookup::GetBodyData(id);
        const engine::Ref<engine::GameObject> root = CharacterRoot();

        std::shared_ptr<CharacterStatus> status;
        const bool hasStatus = CharacterStatusRegistry::Instance()->TryGetStatus(id, status) && status;
        // The position remembered in the character's status goes before the one in the area
        // definition.
        engine::Vector3 position =
            hasStatus && IsSet(status->RememberedPosition) ? status->RememberedPosition : entry.Position;
        position = PhysicsQuery::SnapToGround(position);
        if (!row) throw std::runtime_error("StageBuilder: no body row for placed character " + IdText(id));
        // The yaw is cut towards zero to a whole number: 89.9 becomes 89 and -89.9 becomes -89.
        const engine::Ref<engine::GameObject> body = root.Checked().GetComponent<NamedSpawner>().Checked().Spawn(
            KindName(row), CharacterUtil::GetBodyDisplayName(row), position,
            static_cast<int32_t>(std::trunc(entry.Rotation.y)), *CharacterSpawner, IdText(id));
        CharacterComponent& component = BodyComponentOf(body);
        SetUpSpawnedBody(body, id, entry.Flag ? 1 : 0);

        const MapData map = CurrentMapRow();
        if (!map) throw std::runtime_error("StageBuilder: the scene '" + ActiveSceneName() + "' has no map row");
        const int32_t column = ChartColumn(map);

        const auto* setup = dynamic_cast<StatusSetup*>(&component);
        if (const engine::Ref<AiNavigationController> navigation = setup ? setup->NavigationController() : engine::Ref<AiNavigationController>()) {
            AiNavigationController& nav = *navigation;
            // Content may list fewer trees than the level or column asks for: the character stands still.
            engine::Ref<bt::ExternalBehaviorTree> tree;
            // Levels count from 1 and columns from 0, so level 2 and column 3 read
            // TreesByLevel[1].Trees[3]. For level 0 this index wraps to a huge number, but the
            // test of the level comes first in the condition, so it is not used.
            const size_t levelIndex = static_cast<size_t>(level - 1);
            if (level >= 1 && levelIndex < entry.TreesByLevel.size() && column >= 0 &&
                static_cast<size_t>(column) < entry.TreesByLevel[levelIndex].Trees.size())
                tree = entry.TreesByLevel[levelIndex].Trees[static_cast<size_t>(column)];
            else
                engine::Debug::LogError(fmt::format(fmt::runtime(TreeListLog), id, level, column));
            nav.Configure(tree, entry.DefaultTree);
            nav.AreaIndices = entry.VolumeIds;
            nav.TargetCharacterId = static_cast<int64_t>(entry.Value64);
            if (tree) {
                nav.LoadDefaultBehaviour({});
                // A character without a status gets true; one with a status gets true unless that
                // status keeps its position.
                nav.SetControlFlags(hasStatus ? !status->KeepsPosition : true);
            } else {
                nav.SwitchToObstacle();
            }
        }
        // An entry without scripts leaves the holder on the body as it was.
        if (!entry.Scripts.empty())
            if (const engine::Ref<EventScriptHolder> holder = body->GetComponentInChildren<EventScriptHolder>(true))
                holder->SetScripts(&entry.Scripts);
    }
}

void StageBuilder::PlacePersistentEventCharacters() {
    // The marker gives the height and depth that the search for ground below compares with;
    // without it both count as zero.
    const engine::Ref<engine::GameObject> marker = engine::GameObject::Find(MarkerObjectName);
    const engine::Vector3 mp = marker ? marker->transform()->position() : engine::Vector3();
    const int64_t active = GameState::ActiveBodyId;
    for (const PersistentEventCharacterT& entry : PersistentEventCharacterRegistry::Entries) {
        const int64_t id = entry.CharaId;
        if (id == active) continue;
        // Skips a character that already stands in the scene, for example because the area placed
        // it a moment ago.
        if (SceneRegistry().TryGetCharacter(IdText(id))) continue;
        std::shared_ptr<CharacterStatus> status;
        if (!CharacterStatusRegistry::Instance()->TryGetStatus(id, status) || !status) continue;
        if (entry.MapId != GlobalGameState::CurrentMapId()) continue;
        if (status->CycleFlag) continue;

        EnsureBattleTables();
        const BodyData row = BattleTableLookup::GetBodyData(id);
        const engine::Ref<engine::GameObject> root = CharacterRoot();
        const engine::Vector3 p = IsSet(status->RememberedPosition)
                                      ? status->RememberedPosition
                                      : engine::Vector3(entry.PositionX, entry.PositionY, entry.PositionZ);
        engine::Vector3 place = p;
        engine::Vector3 hit;
        // Three outcomes: with no ground below, the position is kept and a warning logged; with
        // ground that is not near marked ground, or that lies close to the marker's height, the
        // hit is taken; otherwise a better spot is searched for towards the marker.
        if (!PhysicsQuery::TrySnapToGround(p, hit)) {
            engine::Debug::LogWarning(
                fmt::format(fmt::runtime(NoGroundLog), id, fmt::format("({}, {}, {})", p.x, p.y, p.z)));
        } else if (!PhysicsQuery::IsNearMarkedGround(p) || std::fabs(mp.y - hit.y) <= MarkerHeightTolerance) {
            place = hit;
        } else {
            place = hit;
            float z = p.z;
            // Each step halves the remaining distance to the marker in z, while x stays. From z =
            // 8 with the marker at 0 it probes 4, 2, 1 and so on, until a hit is near the marker's
            // height or the distance is within the tolerance. If no probe fits, the first hit
            // stands.
            while (std::fabs(mp.z - z) > MarkerDepthTolerance) {
                z = z + (mp.z - z) * 0.5f;
                engine::Vector3 probe;
                if (PhysicsQuery::TrySnapToGround(engine::Vector3(p.x, p.y, z), probe) &&
                    std::fabs(mp.y - probe.y) <= MarkerHeightTolerance) {
                    place = probe;
                    break;
                }
            }
        }
        if (!row) throw std::runtime_error("StageBuilder: no body row for persistent character " + IdText(id));
        const engine::Ref<engine::GameObject> body = root.Checked().GetComponent<NamedSpawner>().Checked().Spawn(
            KindName(row), CharacterUtil::GetBodyDisplayName(row), place, entry.YawDegrees, *CharacterSpawner,
            IdText(id));
        SetUpSpawnedBody(body, id, 0);
    }
}

// Brings the loaded sound groups in line with the models of this scene. With A and B wanted and B
// and C loaded, A is loaded, C is removed and B is not touched. The result covers the groups that
// were loaded now, not those already present.
task::Task<std::vector<bool>> StageBuilder::PreloadCharacterAssetsAsync() {
    tsl::ordered_set<std::string> keys;
    if (Area) {
        for (const PlacedCharacterEntry& entry : Area->PlacedCharacters) AddModelKeys(keys, entry.CharacterId);
    } else {
        // Without an area definition there are no placed characters to read.
        engine::Debug::LogWarning(NoAreaLog);
    }
    // The driven body need not be among the area's entries; without its keys here, its groups
    // would be removed below.
    if (const std::optional<int64_t> body = ActiveBodyId()) AddModelKeys(keys, *body);

    AssetManager& assets = AssetManager::Instance().Checked();
    std::vector<std::string> loaded = assets.GetSoundGroupKeys();
    std::vector<std::string> toLoad;
    for (const std::string& key : keys)
        if (std::find(loaded.begin(), loaded.end(), key) == loaded.end()) toLoad.push_back(key);
    // From here the list holds the groups that are no longer wanted. It may be cut down now
    // because toLoad, which needed the full list, is complete.
    std::erase_if(loaded, [&](const std::string& key) { return keys.contains(key); });
    for (const std::string& key : loaded) assets.RemoveSoundGroup(key);

    std::vector<task::Task<bool>> loads;
    loads.reserve(toLoad.size());
    for (const std::string& key : toLoad) loads.push_back(assets.LoadSoundGroupAsync(key));
    // All loads are waited for together; with nothing to load the list is empty.
    co_return co_await task::WhenAll(std::move(loads));
}

// --- stage 3 ---

PrefabSpawner::SpawnedKey StageBuilder::SpawnFixedPrefab5() {
    const PrefabSpawner::SpawnResult result =
        ServiceSpawner->SpawnAs(FixedPrefab5Name, engine::Vector3(), StageRootName, 0.0f, true, FixedPrefab5Name);
    // The spawner may answer with something other than a key, and the caller then gets a default
    // key, not an exception.
    const auto* key = std::get_if<PrefabSpawner::SpawnedKey>(&result);
    return key ? *key : PrefabSpawner::SpawnedKey();
}

// The load is started and not waited for, so effects may still be loading when this returns.
void StageBuilder::PreloadEffects() { EffectPool::Instance().Checked().LoadAsync(); }

void StageBuilder::ApplyAreaLighting() {
    if (AssetManager::HasInstance())
        if (const AssetManager::SoundRef sound = AssetManager::Instance()->GetAssetSlot26()) sound->StopAll(true);
    const MapData map = CurrentMapRow();
    if (!map) throw std::runtime_error("StageBuilder: the scene '" + ActiveSceneName() + "' has no map row");
    // Index 0 stands when there is no area or the column lies outside its list. With four lighting
    // states, column 3 reads the last one, while column 4 logs a warning and leaves 0.
    int32_t index = 0;
    // The column follows the phase count a save holds, which the area's list may not reach.
    if (Area) {
        const int32_t column = ChartColumn(map);
        if (column >= 0 && static_cast<size_t>(column) < Area->LightingStates.size())
            index = Area->LightingStates[static_cast<size_t>(column)];
        else
            engine::Debug::LogWarning(fmt::format(fmt::runtime(LightingColumnLog), column));
    }
    if (const engine::Ref<SceneObjectRegistry> registry = engine::Object::FindObjectOfType<SceneObjectRegistry>()) {
        // A registry without a variant is initialised first, so that it has been set up when the
        // index reaches it.
        if (!registry->Variant) registry->Initialize();
        registry->Notify(index);
    }
}

// Returns at once; the music starts when the asset manager has finished loading.
void StageBuilder::PlayAreaMusic() { PlayAreaMusicAsync().Forget(); }

task::Task<void> StageBuilder::PlayAreaMusicAsync() {
    engine::Debug::Log(MusicLog);
    // The reference is taken now: an area loaded later does not change the music of this call.
    addressables::AssetReference* music = Area && AssetKeys::IsSpecified(Area->Music.AssetGUID()) ? &Area->Music : nullptr;
    // The music pointer leads into the area asset, so this reference is tested after each wait
    // before the pointer is used.
    const engine::Ref<AreaDefinitionAsset> area = Area;
    co_await task::WaitUntil([] { return AssetManager::HasInstance() && !AssetManager::Instance()->IsLoading; });
    if (!AssetManager::HasInstance()) co_return;
    if (music && area) {
        const bool registered = co_await AssetManager::Instance()->RegisterAsync(music, AssetKind::Music);
        if (registered && area) {
            const engine::Ref<sound::SoundEvent> sound = music->Asset().As<sound::SoundEvent>();
            if (sound) {
                SoundHelper::PlayMusicDefault(sound, 0, true, true);
                co_return;
            }
        }
    }
    // Reached when the area names no music, its registration failed, the area is gone or the asset
    // is not a sound event; the default music is played then. The manager is tested again because
    // a wait may lie in between.
    if (!AssetManager::HasInstance()) co_return;
    if (const AssetManager::SoundRef fallback = AssetManager::Instance()->GetAssetSlot00())
        SoundHelper::PlayMusicDefault(fallback, 0, true, true);
}

void StageBuilder::BindEventCanvasCamera() { BindEventCanvasCameraAsync().Forget(); }

task::Task<void> StageBuilder::BindEventCanvasCameraAsync() {
    // The HUD root is read after the wait, so the camera is that of the HUD current at that
    // moment.
    co_await task::WaitUntil([] { return EventScriptPlayer::HasInstance(); });
    EventScriptPlayer::Instance()->SetCanvasCamera(IHudRoot::Current().Checked().GetUiCamera());
}

engine::Ref<engine::GameObject> StageBuilder::SpawnResourcePrefab() {
    const engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(ResourcePrefabPath);
    // A resource that cannot be found gives an empty reference, so InstantiateUnderRoot does not
    // throw here.
    if (!prefab) return {};
    return InstantiateUnderRoot(prefab);
}

engine::Ref<engine::GameObject> StageBuilder::InstantiateUnderRoot(const engine::Ref<engine::GameObject>& prefab,
                                                                   const engine::Vector3& position) {
    // For callers that cannot do without the prefab; the object is placed under the root that
    // BindStageRoot found.
    if (!prefab) throw engine::NullReferenceException("StageBuilder: no prefab to instantiate");
    return engine::Object::Instantiate(prefab, position, engine::Quaternion::identity(), StageRoot.get());
}

engine::Ref<engine::GameObject> StageBuilder::TryInstantiateUnderRoot(const engine::Ref<engine::GameObject>& prefab,
                                                                      const engine::Vector3& position) {
    // The lenient counterpart: a missing prefab gives an empty reference, which the caller has to
    // test.
    if (!prefab) return {};
    return InstantiateUnderRoot(prefab, position);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::StageBuilder, StageBuilder)
