/*
 * Carries the player from one field map to the next. A trip out walks the character to the exit
 * where needed, then saves and asks the scene director for the new scene. The load callback gives
 * the arrival to the started controller or parks it in a static until one starts, and a second
 * walk leads the character in. Both walks are ArrivalWalk objects set up by EnterMap and stepped
 * every frame. Once the director is idle and no overlay is open, FinishMapChange starts a pending
 * event and gives navigation back.
 */
#include "field/map/MapController.h"

#include "boot/scenes/SceneDirector.h"
#include "boot/scenes/SwitchRequest.h"
#include "character/ai/AiNavigationController.h"
#include "character/ai/AiTaskUtil.h"
#include "character/player/PlayerController.h"
#include "character/presentation/transitions/AnimatorTransition.h"
#include "character/presentation/transitions/CaptureFadeInTransition.h"
#include "character/presentation/transitions/CaptureFadeOutTransition.h"
#include "character/presentation/transitions/SlideTransition.h"
#include "boot/scenes/StaticDefault.h"
#include "character/status/StatusSetup.h"
#include "event/player/EventScriptPlayer.h"
#include "field/area/AreaDefinitionAsset.h"
#include "field/area/FieldSwitchPanel.h"
#include "field/map/AreaBounds.h"
#include "gameplay/IMapLookup.h"
#include "field/map/MapRouteGraph.h"
#include "field/objects/PrefabRegistry.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/stage/LayerUtil.h"
#include "field/stage/PhysicsQuery.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/objects/TransformUtil.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/text/ParseUtil.h"
#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "gameplay/BattleTableLookup.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "input/InputHub.h"
#include "masterdata/framework/MasterDataHost.h"
#include "motor/MoverCore.h"
#include "presentation/effects/MaterialCache.h"
#include "presentation/events/EventScriptLauncher.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "rx/ObservableSources.h"
#include "rx/ObservableTriggers.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace orvane {

// The header spells these names out itself, so a rename on one side only stops the build here.
static_assert(std::string_view(MapController::PlayerName) == PlayerController::ObjectName);
static_assert(std::string_view(MapController::AlternatePlayerTag) == PlayerController::PlayerTag);
static_assert(std::string_view(MapController::MapGraphName) == PrefabRegistry::MapGraphName);

namespace {

// Null without a scene directory or registry, so callers test it. The pointer is borrowed: fetch
// it again for each use and do not keep it across a scene change.
const SceneNamedObjectRegistry* Registry() {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    return directory && directory->Registry ? directory->Registry.get() : nullptr;
}

engine::Ref<SceneDirector> Director() { return SceneDirector::CreateIfMissing(); }

// The director's name wins; the engine is asked only when there is no director or its name is
// still empty.
std::string ActiveSceneName() {
    if (SceneDirector::HasInstance()) {
        const std::string& name = SceneDirector::Instance()->ActiveSceneName();
        if (!name.empty()) return name;
    }
    return engine::SceneManager::GetActiveScene().name();
}

// The y of the 2D point holds world z. From (1, 2) to x 4, z 6 the offsets are 3 and 4, so the
// result is 5.
float GroundDistance(const engine::Vector2& a, float x, float z) {
    const float dx = x - a.x;
    const float dz = z - a.y;
    return std::sqrt(dx * dx + dz * dz);
}

void SetColliderEnabled(const CharacterBase& character, bool enabled) {
    if (const engine::Ref<engine::Collider> collider = character.GetComponent<engine::Collider>())
        collider->set_enabled(enabled);
}

}  // namespace

// --- the walk ---

bool ArrivalWalk::HasSwitchTarget() const { return Player && Player->ControlledCharacter; }

void ArrivalWalk::Step() {
    if (!Character) {
        // The walker is gone with its scene: the walk ends without its callbacks.
        Ticker.Dispose();
        Ticking = false;
        return;
    }
    engine::Transform& transform = *Character->transform();
    // EnterMap leaves Started false only when it fell back to the default target. Such a walker is
    // put back on its start position each frame until no overlay is open.
    if (!Started) {
        LastPosition = StartPosition;
        TransformUtil::SetPosition(Character->transform(), StartPosition);
    }
    // An open overlay pauses the walk before Elapsed grows, so that time does not count towards
    // the limit.
    if (MapController::IsOverlayOpen()) return;
    Started = true;
    if (HasSwitchTarget()) {
        // A driven body in the air with jump held has its hold ended and gets the landing event.
        // The frame stops here, so the wait for the ground uses up no walking time either.
        if (const engine::Ref<MoverCore> mover = Character->GetComponent<MoverCore>();
            mover && !mover->IsGrounded() && mover->JumpButtonHeld()) {
            mover->UpdateHoldTimer(false);
            Character->ReceiveCommand(MapController::LandingEvent);
            return;
        }
        // The body walks on another layer without its collider; End puts both back, so a new way
        // of ending the walk has to go through End.
        LayerUtil::SetSecondNamedLayer(Character->gameObject());
        SetColliderEnabled(*Character, false);
    }
    const engine::Vector3 position = transform.position();
    // A body moved by the physics steps stands still in a frame without one: only a frame that had a
    // step can tell that the walker is stuck.
    const bool stepped = engine::Time::fixedTimeAsDouble() != LastFixedTime;
    LastFixedTime = engine::Time::fixedTimeAsDouble();
    // LastPosition comes from the previous walking frame. With Elapsed at 1.2 and a physics step,
    // a move of 0.008 gives up; at 0.9 the same move goes on. Past 5 seconds the walk gives up
    // however far it moved.
    if (Ticking && (Elapsed > MapController::WalkTimeLimit ||
                    (Elapsed > MapController::StuckCheckAfter && stepped &&
                     engine::Vector3::Distance(position, LastPosition) <= MapController::StuckDistance))) {
        GiveUp();
        return;
    }
    Elapsed += engine::Time::deltaTime();
    const engine::Vector2 d(Target.x - position.x, Target.z - position.z);
    LastPosition = position;
    const float length = d.magnitude();
    // The offset (3, 4) has length 5 and becomes the input (0.6, 0.8). An offset of almost no
    // length sends zero instead of being divided by it.
    Character->ReceiveMoveInput(length > MapController::MinDirectionLength ? d / length : engine::Vector2::zero());
    if (!Ticking) return;
    // The walk arrives on the target or once it is as far from its start as planned. With 4
    // planned, a walker 4.02 away that passed 0.05 beside the target has arrived; without the
    // second test it would turn back after overshooting.
    if (length >= MapController::ArrivalRadius && GroundDistance(StartXZ, position.x, position.z) < PlannedDistance) return;
    Arrive();
}

// Chooses the side to face from the x offset to a pending script's character, or else to the map
// graph's guide target, then undoes the holds EnterMap placed and ends the walk.
void ArrivalWalk::Arrive() {
    float side = 0.0f;
    const float x = Character->transform()->position().x;
    const engine::Ref<AreaDefinitionAsset> area = GlobalGameState::CurrentArea();
    bool found = false;
    if (area) {
        area->ClearCache();
        int64_t id = 0;
        // The result id is looked up only if no character id is found. A hit keeps the area's
        // cache, while a miss clears it again below.
        found = area->FindCharacterIdForPendingScript(id) || area->FindResultIdForPendingScript(id);
        if (found) {
            const SceneNamedObjectRegistry* registry = Registry();
            const engine::Ref<CharacterBase> other =
                registry ? registry->TryGetCharacter(std::to_string(id)) : engine::Ref<CharacterBase>();
            // With the other at x 6 and the walker at x 4, side is 2 and the yaw below becomes 90.
            // A character that is not registered gives 0, which counts as the other side, 270.
            side = other ? other->transform()->position().x - x : 0.0f;
        } else {
            area->ClearCache();
        }
    }
    if (!found) {
        const engine::Ref<IMapGraphProvider> graph = GlobalGameState::MapGraph();
        const engine::Ref<engine::GameObject> guide =
            graph ? graph->Graph().GuideTarget.Value() : engine::Ref<engine::GameObject>();
        // Without a guide the reference is x 0, so a walker at x 3 gets -3 and faces 270.
        side = (guide ? guide->transform()->position().x : 0.0f) - x;
    }
    // Only a walk into a map that runs mainly along z is turned sideways: offsets of z 5 and x 1
    // turn, z 1 and x 5 keep the walking direction.
    if (!UseIndex && std::abs(DeltaZ) > std::abs(DeltaX))
        TransformUtil::SetRotation(Character->transform(), engine::Quaternion::Euler(0.0f, side > 0.0f ? 90.0f : 270.0f, 0.0f),
                                   false);
    GlobalGameState::SetIsGameplaySuspended(false);
    Character->SetIsTurnLocked(false);
    Character->ReceiveMoveInput(engine::Vector2::zero());
    Character->TravelFlag = false;
    Result = Outcome::Arrived;
    End();
}

// Releases the same holds as Arrive but leaves the facing alone. End still runs the callback, so a
// walker stuck on its way to an exit changes map all the same.
void ArrivalWalk::GiveUp() {
    engine::Debug::LogWarning(MapController::GaveUpLog);
    Character->SetIsTurnLocked(false);
    Character->ReceiveMoveInput(engine::Vector2::zero());
    GlobalGameState::SetIsGameplaySuspended(false);
    Character->TravelFlag = false;
    Result = Outcome::GaveUp;
    End();
}

// Shared end of both outcomes. Result must be set before the call, because WalkEnded handlers
// receive the walk from here.
void ArrivalWalk::End() {
    EndFrame = engine::Time::frameCount();
    // Taken first: the callback may start a scene switch that ends this walk's scene.
    const std::function<void()> arrived = std::move(OnArrived);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    OnArrived = nullptr;
    Ticker.Dispose();
    Ticking = false;
    MapController::WalkEnded.Invoke(*this);
    // A walk out keeps the lock for the scene switch that follows; only a walk into a map gives it
    // back, and only with no overlay open.
    MapController::ReleaseTravelLock(UseIndex);
    if (!UseIndex && !MapController::IsOverlayOpen()) InputHub::RemoveLock(MapController::TravelLock);
    if (HasSwitchTarget() && Character) {
        LayerUtil::SetNamedLayer(Character->gameObject());
        SetColliderEnabled(*Character, true);
    }
    // Runs last, when layer, collider and input are restored, because it may start the next scene
    // switch.
    if (arrived) arrived();
}

// --- the controller ---

void MapController::Awake() {
    // Polls every frame until FinishMapChange disposes the subscription, so a controller finishes
    // at most one map change.
    FinishSubscription = rx::UpdateAsObservable(this)
                             .Where([this](const rx::Unit&) { return CanFinishMapChange(); })
                             .Subscribe([this](const rx::Unit&) { FinishMapChange(); });
    FinishSubscription.AddTo(this);
}

void MapController::ResetForTests() {
    pendingArrival_.reset();
    current_ = {};
    ExitTaken.Clear();
    SwitchAsked.Clear();
    WalkEnded.Clear();
    ChangeFinished.Clear();
}

void MapController::Start() {
    current_ = engine::Ref<MapController>(this);
    if (!pendingArrival_) return;
    // Copied and cleared before use: an arrival is taken at most once, and one meant for a
    // different scene is dropped rather than left for a later controller.
    const PendingArrival pending = *pendingArrival_;
    pendingArrival_.reset();
    // A switch to a scene without an exit hub leaves its arrival to nobody.
    if (pending.scene == ActiveSceneName()) Arrive(pending);
}

bool MapController::IsOverlayOpen() {
    const engine::Ref<IHudManager> sequencer = IHudRoot::CurrentManager();
    return sequencer && sequencer->IsOverlayOpen();
}

// A missing director counts as not switching. The arrival walk is not consulted, so the change can
// finish while the character is still walking in.
bool MapController::CanFinishMapChange() const {
    if (!GlobalGameState::IsChangingMap()) return false;
    if (SceneDirector::HasInstance() && SceneDirector::Instance()->IsSwitching()) return false;
    return !IsOverlayOpen();
}

engine::Ref<PlayerController> MapController::FindPlayer() {
    const SceneNamedObjectRegistry* registry = Registry();
    if (!registry) return {};
    return registry->TryGetObject(PlayerName).As<PlayerController>();
}

engine::Ref<CharacterBase> MapController::TravellerOf(const PlayerController& player) {
    return player.ControlledCharacter ? player.ControlledCharacter : player.Partner;
}

engine::Ref<IMapGraphProvider> MapController::FindMapGraph() {
    const SceneNamedObjectRegistry* registry = Registry();
    if (!registry) return {};
    // A cast of null stays null, so a missing entry and one that is no GameObject both end in a
    // null provider.
    auto* object = dynamic_cast<engine::GameObject*>(registry->TryGetObject(MapGraphName).get());
    return object ? object->GetComponent<IMapGraphProvider>() : engine::Ref<IMapGraphProvider>();
}

// Gives an absent row when the master data host or its table is missing; callers test the row
// before reading its id.
MapData MapController::RowOfScene(const std::string& sceneName) {
    if (!MasterDataHost::HasInstance()) return {};
    const auto maps = MasterDataHost::Instance()->GetAll<MapData>();
    return maps ? MapData::ByScene(*maps, sceneName) : MapData();
}

// Holds in both directions: 7 to 10 and 10 to 7 are true, 7 to 7 is false, and so is any pair with
// an absent row.
bool MapController::IsSideDependent(const MapData& a, const MapData& b) {
    if (!a || !b) return false;
    const int32_t x = a->Id(), y = b->Id();
    return (x == SideMapA && y == SideMapB) || (x == SideMapB && y == SideMapA);
}

// A missing graph or panel is only logged, so the map change goes on without the day advancing.
void MapController::AdvanceCycle() {
    const engine::Ref<IMapGraphProvider> graph = FindMapGraph();
    const engine::Ref<FieldSwitchPanel> panel = graph ? graph->SwitchPanelOf() : engine::Ref<FieldSwitchPanel>();
    if (!panel) {
        engine::Debug::LogError(NoCyclePanelLog);
        return;
    }
    panel->AdvanceCycle();
}

// Goes to a map by id, with no exit and no walk out. The scene name depends on the alternate flag
// as well as on the id.
void MapController::ChangeMap(int32_t mapId) {
    const std::string active = ActiveSceneName();
    const MapData target = MasterDataHost::HasInstance() ? MasterDataHost::Instance()->Get<MapData>(mapId) : MapData();
    const MapData current = RowOfScene(active);
    const bool advance = current.CountsForDayPhase() || target.CountsForDayPhase();
    const engine::Ref<BattleTableLookup> tables = GlobalGameState::BattleTables();
    if (!tables || !tables->MapLookup) throw engine::NullReferenceException("MapController: no map lookup is registered.");
    const std::string sceneName = tables->MapLookup->SceneName(mapId, !GameState::ComputeAlternateFlag()).value_or(std::string());
    // The cycle advance and the map id wait for the switch to be taken: a busy director drops it.
    if (!SwitchToMapScene(sceneName, true, PendingArrival{0, false, false, {}}, advance)) return;
    GlobalGameState::SetCurrentMapId(mapId);
    // This route saves nothing, so listeners get no saved position.
    SwitchAsked.Invoke(sceneName, std::nullopt);
}

// Setting ExitRequested is what lets SetExitArmed take effect. A kind 1 exit therefore needs two
// calls: the first only records the request, then the exit is armed, and the next call starts the
// trip.
void MapController::UseExit(int32_t index, const std::shared_ptr<SpawnPoints>& points) {
    if (GlobalGameState::IsChangingMap()) return;
    ExitRequested = true;
    UseExitUnchecked(index, points);
}

void MapController::UseExitUnchecked(int32_t index, const std::shared_ptr<SpawnPoints>& points) {
    const engine::Ref<SpawnPoint> point = points ? points->GetAt(index) : engine::Ref<SpawnPoint>();
    bool confirmed = false;
    // Kind 0 leaves after a walk to the exit. Kind 1 leaves on the spot but must be armed first. A
    // missing point or another kind disarms and starts nothing.
    if (point && point->Kind == 0) {
        confirmed = false;
    } else if (point && point->Kind == 1) {
        if (!ExitArmed) return;
        confirmed = true;
    } else {
        ExitArmed = false;
        return;
    }
    // Once a trip has started the exit's stay callbacks keep coming until the lock disables them.
    if (InputHub::HasLock(TravelLock)) return;
    ExitTaken.Invoke(index, point->Kind);
    StopPartyNavigation();
    TravelThroughExit(index, points, confirmed);
}

// Goes through every registered character, not just the player's. FinishMapChange is the
// counterpart that passes true in the new map.
void MapController::StopPartyNavigation() {
    const SceneNamedObjectRegistry* registry = Registry();
    if (!registry) return;
    for (const engine::Ref<CharacterBase>& character : registry->Characters()) {
        if (!character) continue;
        StatusSetup* unit = AiTaskUtil::UnitOf(character.get());
        if (!unit) {
            // A character without a status set-up has no navigation to stop; the others still stop.
            engine::Debug::LogFormat(NoStatusLog, character->gameObject()->name());
            continue;
        }
        if (unit->AiController) unit->AiController->SetControlFlags(false);
    }
}

void MapController::TravelThroughExit(int32_t index, const std::shared_ptr<SpawnPoints>& points, bool confirmed) {
    const std::string exitScene = points->GetMapSceneName(index);
    const MapData targetRow = RowOfScene(exitScene);
    const MapData currentRow = RowOfScene(ActiveSceneName());
    const bool sideDependent = IsSideDependent(currentRow, targetRow);
    const engine::Ref<MapController> self(this);
    if (!confirmed) {
        // The walk runs the callback when it ends. The rows and the shared points are captured by
        // value so they last until then, and self is tested because the controller may be gone.
        EnterMap(true, index, points,
                 [self, currentRow, targetRow, points, index] {
                     if (self) self->TravelToExitMap(currentRow, targetRow, points, index);
                 },
                 sideDependent);
        return;
    }
    if (const engine::Ref<PlayerController> player = FindPlayer())
        if (const engine::Ref<CharacterBase> character = TravellerOf(*player)) {
            // There is no walk on this path whose end would clear the flag and the input, so both
            // are cleared here.
            character->TravelFlag = false;
            character->ReceiveMoveInput(engine::Vector2::zero());
        }
    TravelToExitMap(currentRow, targetRow, points, index);
}

// Runs with the player at the exit: advances the day, saves, then asks for the switch. The day
// moves first, so the save is started after it.
void MapController::TravelToExitMap(const MapData& currentRow, const MapData& targetRow,
                                    const std::shared_ptr<SpawnPoints>& points, int32_t index) {
    if (currentRow.CountsForDayPhase() || targetRow.CountsForDayPhase()) AdvanceCycle();
    bool fadeIn = false;
    std::optional<std::pair<int32_t, engine::Vector3>> saved;
    // While an event plays, or in a scene without a map row, nothing is saved and the new map gets
    // no HUD fade-in.
    if (currentRow && !EventScriptPlayer::IsPlaying()) {
        const engine::Vector2 exitSpot = points->GetWalkTargetOrZero(index);
        const engine::Ref<AreaBounds> bounds = GlobalGameState::AreaBounds();
        const engine::Ref<SpawnPoint> gate =
            bounds && targetRow ? bounds->FindGate(targetRow->Id()) : engine::Ref<SpawnPoint>();
        // Both sources are 2D points whose y is world z: a gate order of (3, 8) gives (3, 0, 8).
        // The gate leading to the target map is preferred to the exit's walk target.
        const engine::Vector3 position = gate ? engine::Vector3(gate->GateOrder.x, 0.0f, gate->GateOrder.y)
                                              : engine::Vector3(exitSpot.x, 0.0f, exitSpot.y);
        fadeIn = true;
        saved = std::make_pair(currentRow->Id(), position);
        // Nothing waits for the save here, so the switch is asked straight away. The id saved is
        // that of the map being left.
        GameState::SaveAsync(currentRow->Id(), position).Forget();
    }
    const bool sideDependent = IsSideDependent(currentRow, targetRow);
    const std::string sceneName = points->GetMapSceneName(index);
    // The last argument is false because the day was already advanced above; true would advance it
    // a second time.
    if (SwitchToMapScene(sceneName, true, PendingArrival{index, sideDependent, fadeIn, {}}, false))
        SwitchAsked.Invoke(sceneName, saved);
    GlobalGameState::SetSpawnPointIndex(0);
}

bool MapController::SwitchToMapScene(const std::string& sceneName, bool arrival, const PendingArrival& pending,
                                     bool advanceOnLoading) {
    const engine::Ref<SceneDirector> director = Director();
    if (!director || director->IsBusy()) return false;
    // Read before the switch is asked, because the map being left is looked up by this name
    // afterwards.
    const std::string active = ActiveSceneName();
    if (arrival) {
        // The handler needs its own id to remove itself, but Add returns that id only after the
        // lambda is built, hence the shared slot. Without the removal it would answer later
        // switches with this old arrival.
        auto id = std::make_shared<engine::Event<>::HandlerId>();
        *id = director->SwitchLoaded.Add([director, id, pending](const std::string&, const std::string& to) {
            director->SwitchLoaded.Remove(*id);
            OnSwitchLoaded(pending, to);
        });
    }
    if (advanceOnLoading) {
        // Another handler that removes itself, so the day advances once for this switch.
        auto id = std::make_shared<engine::Event<>::HandlerId>();
        *id = director->SwitchLoading.Add([director, id](const std::string&, const std::string&) {
            director->SwitchLoading.Remove(*id);
            AdvanceCycle();
        });
    }
    InputHub::AddLock(TravelLock);
    SwitchRequest request;
    request.SceneName = sceneName;
    // A starting quest sets only the way out, an ending one slides the new scene in, and other
    // changes use the capture fades both ways. Start is tested first and wins if both are pending.
    const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest();
    if (quest && quest->StartPending()) {
        request.OutTransitionName = StaticDefault<AnimatorTransition>::Value();
    } else if (quest && quest->EndPending()) {
        request.OutTransitionName = StaticDefault<AnimatorTransition>::Value();
        request.InTransitionName = StaticDefault<SlideTransition>::Value();
    } else {
        request.OutTransitionName = StaticDefault<CaptureFadeOutTransition>::Value();
        request.InTransitionName = StaticDefault<CaptureFadeInTransition>::Value();
    }
    director->SwitchScene(request);
    GlobalGameState::SetIsChangingMap(true);
    // SavedMapId tells the new map where the player came from: after leaving map 7, EnterMap looks
    // for the arrival target that belongs to 7.
    const MapData left = RowOfScene(active);
    // A scene without a map row has no id to give its arrival.
    GameState::SavedMapId = left ? left->Id() : 0;
    // Arming counts for one trip only.
    ExitArmed = false;
    if (MaterialCache::HasInstance()) MaterialCache::Instance()->ResetCounter();
    if (CharacterStatusRegistry::HasInstance()) CharacterStatusRegistry::Instance()->ClearFoodData(true);
    return true;
}

void MapController::OnSwitchLoaded(PendingArrival pending, const std::string& scene) {
    // The new map's controller comes with its exit hub, after the player is placed; until it has
    // started, the arrival waits for it.
    pending.scene = scene;
    if (current_) {
        current_->Arrive(pending);
        return;
    }
    pendingArrival_ = pending;
}

void MapController::Arrive(const PendingArrival& pending) {
    if (pending.fadeIn)
        if (const engine::Ref<IHudManager> sequencer = IHudRoot::CurrentManager()) sequencer->FadeInScreen();
    // With useIndex false EnterMap does not read the index; it finds the target through
    // SavedMapId. There is no callback, since nothing follows a walk in.
    EnterMap(false, pending.index, std::make_shared<SpawnPoints>(), nullptr, pending.sideDependent);
}

void MapController::ReleaseTravelLock(bool useIndex) {
    if (!useIndex && !IsOverlayOpen()) InputHub::RemoveLock(TravelLock);
}

// Sets up the walk out to an exit or in from the arrival point: takes the holds, finds the target,
// adjusts it for side-dependent maps, then starts the ticker. The walking itself is left to
// ArrivalWalk::Step.
void MapController::EnterMap(bool useIndex, int32_t index, const std::shared_ptr<SpawnPoints>& points,
                             std::function<void()> onArrived, bool sideDependent) {
    const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest();
    // A quest that resumes, starts or ends takes the place of the walk: onArrived is dropped
    // without being run. ResumeActive is cleared, so it skips only this one entry.
    if (quest && (quest->ResumeActive || quest->StartPending() || quest->EndPending())) {
        if (!IsOverlayOpen()) InputHub::RemoveLock(TravelLock);
        quest->ResumeActive = false;
        return;
    }
    // On the way out this is the lock UseExitUnchecked tests, which keeps repeated exit callbacks
    // from starting a second trip.
    InputHub::AddLock(TravelLock);
    GlobalGameState::SetIsGameplaySuspended(true);
    auto walk = std::make_shared<ArrivalWalk>();
    walk->OnArrived = std::move(onArrived);
    walk->Controller = engine::Ref<MapController>(this);
    walk->UseIndex = useIndex;
    walk->Elapsed = 0.0f;
    walk->StartFrame = engine::Time::frameCount();
    walk->Player = FindPlayer();
    if (!walk->Player) throw engine::NullReferenceException("MapController: no player is registered.");
    walk->Character = TravellerOf(*walk->Player);
    CharacterBase& character = walk->Character.Checked();
    character.TravelFlag = true;
    character.SetIsTurnLocked(true);

    engine::Vector2 g;
    bool found = useIndex ? points->TryGetWalkTarget(index, g) : points->TryGetArrivalWalkTarget(GameState::SavedMapId, g);
    if (!found) {
        // The character is put on the default target itself. If snapping keeps x and z and no side
        // choice moves the target, the planned distance is 0 and the walk arrives on its first
        // full step.
        g = points->GetDefaultWalkTarget();
        TransformUtil::SetPosition(character.transform(), PhysicsQuery::SnapToGround(engine::Vector3(g.x, 0.0f, g.y)));
        engine::Debug::LogFormat(DefaultTargetLog, g.ToString(), character.transform()->position().ToString());
    }
    walk->Target = engine::Vector3(g.x, 0.0f, g.y);
    walk->StartPosition = character.transform()->position();
    engine::Debug::LogFormat(StartLog, walk->StartPosition.ToString());
    walk->StartXZ = engine::Vector2(walk->StartPosition.x, walk->StartPosition.z);

    if (sideDependent) {
        if (useIndex) {
            std::vector<engine::Vector3> exits = points->GetExitPositions();
            // Sorted by falling x, so the front is the rightmost exit. With exits at x 2, 9 and 5,
            // leaving by 9 stores true and by 5 false. The answer waits in GlobalGameState for the
            // walk in, where this branch no longer runs.
            std::stable_sort(exits.begin(), exits.end(), [](const engine::Vector3& a, const engine::Vector3& b) { return a.x > b.x; });
            const engine::Vector3 rightmost = exits.empty() ? engine::Vector3() : exits.front();
            const engine::Ref<SpawnPoint> used = points->GetAt(index);
            const engine::Vector3 usedPosition = used ? used->transform()->position() : engine::Vector3();
            GlobalGameState::SetArrivalCheck((rightmost - usedPosition).sqrMagnitude() < 9.9999994e-11f);
        } else {
            const std::vector<engine::Vector3> candidates = points->GetArrivalWalkTargets(GameState::SavedMapId);
            const std::optional<bool> check = GlobalGameState::ArrivalCheck();
            if (check && !candidates.empty()) {
                // True picks the largest x and false the smallest: of 1, 8 and 4 that is 8 or 1.
                // The strict comparison keeps the first of equal candidates.
                walk->Target = candidates.front();
                for (const engine::Vector3& c : candidates)
                    if (*check ? c.x > walk->Target.x : c.x < walk->Target.x) walk->Target = c;
            } else if (check) {
                walk->Target = engine::Vector3();
            }
            // A map change that did not come through the side exits (a confirmed exit, a change by
            // id) leaves no check: the plain arrival point stays the target.
            GlobalGameState::SetArrivalCheck(std::nullopt);
        }
    }

    // Measured only now, because the side choice above may have replaced the target.
    walk->PlannedDistance = GroundDistance(walk->StartXZ, walk->Target.x, walk->Target.z);
    walk->DeltaZ = walk->Target.z - walk->StartXZ.y;
    walk->DeltaX = walk->Target.x - walk->StartXZ.x;
    // A driven body that will walk mainly along z is turned to its direction beforehand: offsets
    // of z -6 and x 2 give yaw 180. The object is inactive while it is turned.
    if (std::abs(walk->DeltaZ) > std::abs(walk->DeltaX) && walk->Player->ControlledCharacter) {
        const engine::Ref<engine::GameObject> object = character.gameObject();
        object->SetActive(false);
        TransformUtil::SetRotation(character.transform(), engine::Quaternion::Euler(0.0f, walk->DeltaZ < 0.0f ? 180.0f : 0.0f, 0.0f),
                                   false);
        object->SetActive(true);
    }
    walk->Started = found;
    // The zero does no harm to the stuck check, which waits for more than a second of walking; by
    // then Step has stored real positions.
    walk->LastPosition = engine::Vector3();
    walk->Ticking = true;
    // A replaced walk just loses its ticker. End does not run for it, so neither its callback nor
    // WalkEnded fires.
    if (CurrentWalk && CurrentWalk->Ticking) CurrentWalk->Ticker.Dispose();
    CurrentWalk = walk;
    // The walk owns the ticker, so a shared pointer in the lambda would keep both alive in a
    // circle. Locking it holds the walk for the length of one step.
    const std::weak_ptr<ArrivalWalk> weak = walk;
    walk->Ticker = rx::EveryUpdate().Subscribe([weak](int64_t) {
        if (const std::shared_ptr<ArrivalWalk> w = weak.lock()) w->Step();
    });
    walk->Ticker.AddTo(this);
}

void MapController::FinishMapChange() {
    GlobalGameState::ResetMapChange();
    const auto key = GameState::TextTableA.find(PendingEventKey);
    const std::string text = key != GameState::TextTableA.end() ? key->second : std::string();
    // The text serves as map id and script name at once: "12" starts the script named "12", but
    // only when map 12 is current. An id of 0 means no event.
    const int32_t mapId = ParseUtil::ToInt(text, 0);
    if (mapId != 0 && mapId == GlobalGameState::CurrentMapId()) {
        const engine::Ref<IMapGraphProvider> graph = FindMapGraph();
        if (const engine::Ref<EventScriptLauncher> launcher = graph ? graph->GetScriptLauncher() : engine::Ref<EventScriptLauncher>())
            launcher->StartByName(text);
    }
    if (const SceneNamedObjectRegistry* registry = Registry()) {
        for (const engine::Ref<CharacterBase>& character : registry->Characters()) {
            if (!character) continue;
            // Characters with the player tag and those in the keep-still state are passed over, so
            // their navigation flags stay as they are.
            if (character->gameObject()->CompareTag(AlternatePlayerTag) || character->CurrentStateId() == KeepStillState) continue;
            StatusSetup* unit = AiTaskUtil::UnitOf(character.get());
            if (!unit) {
                engine::Debug::LogFormat(NoStatusLog, character->gameObject()->name());
                continue;
            }
            if (unit->AiController) unit->AiController->SetControlFlags(true);
        }
    }
    // Stops the per-frame check from inside its own callback, before listeners are told, so they
    // cannot see a second finish from this controller.
    FinishSubscription.Dispose();
    ChangeFinished.Invoke();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MapController, MapController)
