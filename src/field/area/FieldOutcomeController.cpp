/*
 * Carries out what follows from a field battle. StartRoutine waits for the boot and the battle
 * hub, then subscribes to the hub's busy flag and active unit and polls both units every frame. A
 * battle that ends with the player still up plays a clear script or saves. A player at minimum
 * passes through a hit stop, DefeatSequenceAsync and, outside quests, ReviveAsync, and then a map
 * change. What follows the map change runs in static handlers on the scene director, which hold no
 * reference to the controller.
 */
#include "field/area/FieldOutcomeController.h"

#include "boot/AssetAddress.h"
#include "boot/BootComponent.h"
#include "boot/scenes/SceneDirector.h"
#include "character/player/PlayerController.h"
#include "character/presentation/transitions/AnimatorTransition.h"
#include "boot/scenes/StaticDefault.h"
#include "character/status/StatusSetup.h"
#include "character/status/StatusSetup2.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "field/area/AreaDefinitionAsset.h"
#include "field/area/PersistentEventCharacterRegistry.h"
#include "field/area/ReviveEffectAnchor.h"
#include "presentation/scene/IGameObjectList.h"
#include "field/map/MapExitHub.h"
#include "field/map/SpawnPoints.h"
#include "foundation/scene/ICameraService.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/stage/LayerUtil.h"
#include "field/area/AreaBarrier.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/MaterialColorFlash.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/hud/IHudWindowLoader.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "gameplay/stats/CharacterStats.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "gameplay/DropSpawner.h"
#include "input/InputHub.h"
#include "input/RumbleService.h"
#include "masterdata/framework/MasterDataHost.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/events/EventScriptLauncher.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "presentation/time/WorldPauseController.h"
#include "save/AchievementService.h"
#include "save/PlayRecordService.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "rx/ObservableTriggers.h"
#include "task/Waits.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_TYPE_NAMED(orvane::FieldOutcomeController, FieldOutcomeController)

namespace orvane {

namespace {

// The switch-start handler lives as long as the scene director; one registration serves every defeat.
struct SwitchStartRegistration {
    // Compared with the present director to decide whether the handler has to be added again; an
    // empty or different one counts as not registered.
    engine::Ref<SceneDirector> director;
    SceneDirector::SwitchEvent::HandlerId id{};
};

SwitchStartRegistration& SwitchStartHandler() {
    static SwitchStartRegistration registration;
    return registration;
}

// Owner key of the one-shot switch-completed handlers.
int& SwitchCompletedOwner() {
    // Only the address serves as the key, for both Add and RemoveOwner; the value is never read.
    static int owner = 0;
    return owner;
}

// Returns null at any missing link, or when the component is of another type, so callers test one
// result instead of the whole chain. The pointer is borrowed from the unit.
StatusSetup* Body(const engine::Ref<CharacterBase>& unit) {
    if (!unit || !unit->Components || !unit->Components->Component) return nullptr;
    return dynamic_cast<StatusSetup*>(unit->Components->Component.get());
}

// A missing unit, or one whose status does not offer IRangeFlags, counts as not down, so absence
// is never taken for a defeat.
bool IsDown(const engine::Ref<CharacterBase>& unit) {
    const StatusSetup* body = Body(unit);
    const auto* flags = body ? dynamic_cast<const IRangeFlags*>(body->Status.get()) : nullptr;
    return flags && flags->IsAtMinimum();
}

// Gives 0 when no kind can be read, which CountDefeatByKind rejects as below its range.
std::int32_t BodyKind(const engine::Ref<CharacterBase>& unit) {
    const StatusSetup* body = Body(unit);
    return body && body->Calculator ? body->Calculator->CatalogueKind() : 0;
}

engine::Ref<PlayerController> FindPlayer() {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return {};
    return directory->Registry->TryGetObject(PlayerController::ObjectName).As<PlayerController>();
}

engine::Ref<MapExitHub> FindExitHub() {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return {};
    auto* object = dynamic_cast<engine::GameObject*>(directory->Registry->TryGetObject(IGameObjectList::HubObjectName).get());
    if (!object) return {};
    return object->GetComponent<MapExitHub>();
}

// The character the player drives: the controlled body, else the partner.
engine::Ref<CharacterBase> Driven(const engine::Ref<PlayerController>& player) {
    if (!player) return {};
    return player->ControlledCharacter ? player->ControlledCharacter : player->Partner;
}

// Gives -1 for a missing character, which equals none of the state ids this controller waits for.
std::int32_t StateOf(const engine::Ref<CharacterBase>& character) {
    return character ? character->CurrentStateId() : -1;
}

RumbleService* Rumble() { return InputHub::Rumble(); }

std::shared_ptr<WorldPauseController> WorldPause() {
    GlobalGameState::GetWorldPause();
    return GlobalGameState::WorldPause();
}

void FadeHudIn() {
    if (const engine::Ref<IHudManager> sequencer = IHudRoot::CurrentManager()) sequencer->FadeInScreen();
}

// Without an active body or its status record the answer is false, so the depletion path is taken
// only for a body that exists and has SubParameter3 at 0 or lower.
bool ActiveBodySpent() {
    const auto registry = CharacterStatusRegistry::Instance();
    const engine::Ref<CharacterComponent>& body = registry->ActiveBodyComponent;
    return body && body->StatusRecord && body->StatusRecord->SubParameter3 <= 0.0f;
}

}  // namespace

void FieldOutcomeController::Start() { StartCoroutine(StartRoutine()); }

engine::Coroutine FieldOutcomeController::StartRoutine() {
    co_yield engine::WaitUntil([] { return BootComponent::IsBooted(); });
    co_yield engine::WaitUntil([] { return static_cast<bool>(GlobalGameState::BattleHub()); });
    battle_ = GlobalGameState::BattleHub();
    // A reactive property hands its present value to a new subscriber; Skip(1) drops it here and
    // below, so the state found at startup is not handled as a battle end or a defeat.
    battle_->GetBusyProperty().AsObservable().Skip(1).Subscribe([this](const bool& value) { OnBattleStateChanged(value); }).AddTo(this);
    battle_->GetActiveUnitProperty()
        .AsObservable()
        .Skip(1)
        .Subscribe([this](const engine::Ref<CharacterBase>& unit) { OnUnitDefeated(unit); })
        .AddTo(this);
    rx::UpdateAsObservable(this).Subscribe([this](const rx::Unit&) { CheckDefeats(); }).AddTo(this);
}

// The move subscription made in ReviveAsync tests this flag first and then sends no more input.
void FieldOutcomeController::OnDestroy() { walking_ = false; }

// Drops need a body to own them, while both counters run whether or not the unit has one.
void FieldOutcomeController::OnUnitDefeated(const engine::Ref<CharacterBase>& unit) {
    if (StatusSetup* body = Body(unit)) {
        DropSpawner drops;
        drops.Owner = engine::Ref<CharacterComponent>(body);
        drops.SpawnDrops();
    }
    CountDefeatByKind(unit);
    CountCharaKill();
}

// Sorts the defeat by the kind of the player's unit, not of the defeated one. With a player of
// kind 14, records 2 and 4 go up; with no hub or no readable kind, only record 2 does.
void FieldOutcomeController::CountDefeatByKind(const engine::Ref<CharacterBase>& unit) {
    PlayRecordService& records = GameState::PlayRecords;
    records.IncrementRecord2();
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    const std::int32_t kind = battle ? BodyKind(battle->GetPlayerUnit()) : 0;
    // Each kind from 1 to 21 has a case below. Raising KindCount without adding a case sends the
    // new kind to the default, which counts nothing further.
    if (kind < 1 || kind > KindCount) return;
    switch (kind) {
        case 1: case 18: case 19: records.IncrementRecord3(); return;
        case 2: case 10: case 14: case 21: records.IncrementRecord4(); return;
        case 4: case 9: case 12: case 15: records.IncrementRecord5(); return;
        case 5: case 13: case 16: case 20: records.IncrementRecord6(); return;
        case 3: case 6: case 11: case 17: records.IncrementRecord7(); return;
        // Kinds 7 and 8 are the only ones that also look at the defeated unit: beating one of kind
        // 1 raises the record but unlocks no achievement.
        case 7:
            records.IncrementRecord8();
            if (BodyKind(unit) != 1) AchievementService::Instance()->Unlock35();
            return;
        case 8:
            records.IncrementRecord9();
            if (BodyKind(unit) != 1) AchievementService::Instance()->Unlock34();
            return;
        default: return;
    }
}

// The id is that of the hub's player unit, so the list holds kills made by each character, not
// kills of it.
void FieldOutcomeController::CountCharaKill() {
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    const StatusSetup* body = battle ? Body(battle->GetPlayerUnit()) : nullptr;
    if (!body || !body->Calculator) return;
    const std::int64_t id = body->Calculator->CharacterId();
    if (id == UncountedCharacterId) return;
    // The list keeps one entry per id: a known id is raised in place, and a new one is appended
    // with a count of 1.
    auto& kills = GameState::KillCounts;
    const auto it = std::find_if(kills.begin(), kills.end(), [id](const CharaKillCountT& e) { return e.CharaId == id; });
    if (it != kills.end()) {
        it->Count += 1;
        return;
    }
    CharaKillCountT entry;
    entry.CharaId = id;
    entry.Count = 1;
    kills.push_back(entry);
}

// Runs every frame and reads the units' state instead of waiting for an event, so each reaction
// needs its own handled flag. The two checks are independent and may both fire in one frame.
void FieldOutcomeController::CheckDefeats() {
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    if (!battle) return;
    const engine::Ref<CharacterBase> player = battle->GetPlayerUnit();
    if (!player) return;

    const engine::Ref<CharacterBase> second = battle->GetSecondUnit();
    if (second && IsDown(second) && !SecondUnitDefeatHandled) {
        // Set before the effects start, and cleared by OnBattleStateChanged so that the next
        // battle can trigger the moment again.
        SecondUnitDefeatHandled = true;
        WorldPause()->SetWorldSpeed(SecondUnitWorldSpeed);
        // The rumble is requested for 10 seconds, but EndSecondUnitMomentAsync stops it after its
        // wait of 3.5.
        if (RumbleService* rumble = Rumble()) rumble->Rumble(RumbleStrength, RumbleStrength, RumbleSeconds);
        if (const engine::Ref<ICameraService> camera = GlobalGameState::CameraService())
            camera->Shake(ShakeFrames, ShakeGain, ShakeGain);
        EndSecondUnitMomentAsync().Forget();
    }

    if (PlayerDefeatHandled || !IsDown(player)) return;
    InputHub::AddLock(InputLock::Block);
    if (RumbleService* rumble = Rumble()) rumble->Rumble(RumbleStrength, RumbleStrength, RumbleSeconds);
    // The callback comes after the hit stop, when the controller may be gone, hence the captured
    // Ref and the test before the call.
    engine::Ref<FieldOutcomeController> self(this);
    WorldPause()->HitStop(DefeatHitStopFrames, [self] {
        if (self) self->OnDefeatHitStopDone();
    });
    GameState::TargetHolder.SetValue(engine::Ref<CharacterBase>());
    // Without this, each further frame with the player down would start another hit stop and
    // another defeat sequence.
    PlayerDefeatHandled = true;
}

// Undoes the rumble, the camera shake and the slowed world that CheckDefeats started. The services
// are looked up again after the wait, and no member of the controller is touched.
task::Task<void> FieldOutcomeController::EndSecondUnitMomentAsync() {
    co_await task::DelaySeconds(SecondUnitMomentSeconds, task::DelayType::DeltaTime, task::PlayerLoopTiming::Update, {});
    if (RumbleService* rumble = Rumble()) rumble->Stop();
    if (const engine::Ref<ICameraService> camera = GlobalGameState::CameraService()) camera->StopShake();
    WorldPause()->ResetSpeed();
}

// Only reads the hub's values; the rule itself is in the overload below, which works on plain
// values without a hub.
std::string FieldOutcomeController::ChooseClearScript(const IBattleHub& battle) {
    return ChooseClearScript(battle.GetStageIndex(), battle.GetTimerValue(), battle.GetClearTimeLimits(),
                             battle.GetTimedClearScripts(), battle.GetDefaultClearScript());
}

std::string FieldOutcomeController::ChooseClearScript(std::int32_t stage, float timerValue,
                                                      const std::vector<std::int32_t>& limits,
                                                      const std::vector<std::string>& timedScripts,
                                                      const std::string& fallback) {
    // Scene data may cover fewer stages than a battle reaches: such a stage plays the default.
    if (limits.empty() || stage < 1 || static_cast<std::size_t>(stage) > limits.size()) return fallback;
    // Stages count from 1 and the lists from 0; the check above has ruled out stage 0 and stages
    // past the end of the limits.
    const std::size_t i = static_cast<std::size_t>(stage - 1);
    const std::int32_t limit = limits[i];
    // With limits {60, 0}, stage 1 at a timer of 75 plays timedScripts[0], while exactly 60 plays
    // the default. Stage 2 plays the default at any time, because its limit is 0. A script list
    // shorter than the limits also ends in the default.
    if (timerValue > static_cast<float>(limit) && limit != 0 && i < timedScripts.size()) return timedScripts[i];
    return fallback;
}

// Acts only when the busy flag turns false; the start of a battle is ignored.
void FieldOutcomeController::OnBattleStateChanged(bool inBattle) {
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    if (!battle || inBattle) return;
    // With the player down the outcome belongs to DefeatSequenceAsync, which disables the zones
    // itself and clears the pending flags instead of committing them.
    if (IsDown(battle->GetPlayerUnit())) return;

    const std::string script = ChooseClearScript(*battle);
    // With no script to play, the flags are committed and the save is made right here. If the
    // active body is spent, the save is left to OnActiveBodyDepletedAsync, which makes it once the
    // body has been left.
    if (script.empty()) {
        GameState::Flags.CommitPending();
        InputHub::AddLock(InputLock::Gameplay);
        if (ActiveBodySpent()) {
            OnActiveBodyDepletedAsync().Forget();
        } else if (MasterDataHost::HasInstance()) {
            const MapData row = MasterDataHost::Instance()->Find<MapData>(
                [this](const MapData& r) { return MatchesSceneMapRow(r); });
            if (row) SaveAtMap(row, true);
        }
    } else {
        const engine::Ref<EventScriptAsset> asset = EventScriptLauncher::LoadHeld(script);
        const auto player = EventScriptPlayer::Instance();
        player->EnsureInitialized();
        player->Play(asset, false);
        // OnActiveBodyDepletedAsync gives up while a playable is queued, so behind a script it is
        // tied to the end of the event instead of being started now.
        if (ActiveBodySpent()) RegisterDepletedHandler();
    }
    DisableZoneColliders();
    SecondUnitDefeatHandled = false;
}

// Removing the owner first keeps a repeated battle end from leaving two handlers. The handler does
// not remove itself: OnActiveBodyDepletedAsync does so once its first check passes, so a finish
// that comes too early leaves it in place for the next one.
void FieldOutcomeController::RegisterDepletedHandler() {
    EventScriptPlayer::EventFinished().RemoveOwner(this);
    engine::Ref<FieldOutcomeController> self(this);
    EventScriptPlayer::EventFinished().Add(
        [self](auto&&...) {
            if (self) self->OnActiveBodyDepletedAsync().Forget();
        },
        this);
}

// A battle end prefers the controlled body's position; after a depletion the partner's is used. A
// player without a character saves the zero position, and without a player only the map is saved.
void FieldOutcomeController::SaveAtMap(const MapData& row, bool preferControlled) {
    FadeHudIn();
    const std::int32_t mapId = row.Get()->Id();
    if (const engine::Ref<PlayerController> player = FindPlayer()) {
        engine::Ref<CharacterBase> character =
            preferControlled && player->ControlledCharacter ? player->ControlledCharacter : player->Partner;
        const engine::Vector3 position = character ? character->transform()->position() : engine::Vector3::zero();
        GameState::SaveAsync(mapId, position).Forget();
    } else {
        GameState::SaveForMapAsync(mapId).Forget();
    }
}

void FieldOutcomeController::DisableZoneColliders() {
    const engine::Ref<AreaDefinitionAsset> area = GlobalGameState::CurrentArea();
    if (!area) return;
    for (const engine::Ref<AreaBarrier>& zone : area->Zones)
        if (zone) zone->SetColliderEnabled(false);
}

// Compares with the name of this game object, so that object has to bear the scene's name as the
// map table knows it. The depletion path asks the scene director for the name instead.
bool FieldOutcomeController::MatchesSceneMapRow(const MapData& row) const {
    return row && row.ShowsScene(gameObject()->name());
}

void FieldOutcomeController::OnDefeatHitStopDone() { DefeatSequenceAsync().Forget(); }

task::Task<void> FieldOutcomeController::DefeatSequenceAsync() {
    // Kept across the waits so that the revive is skipped if the controller has gone in the
    // meantime.
    engine::Ref<FieldOutcomeController> self(this);
    if (const auto quest = GlobalGameState::CurrentQuest()) quest->NoteQuestActive();
    if (const engine::Ref<IHudWindowLoader> loader = IHudRoot::CurrentWindowLoader()) loader->CloseUnitWindows();
    DisableZoneColliders();
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    if (battle) {
        for (const std::int64_t id : battle->ReleasedCharacterIds()) PersistentEventCharacterRegistry::Remove(id);
        const engine::Ref<StatusSetup2> soul = GlobalGameState::StatusSetup();
        // The Value5 of each soul unit is added to the experience even though the battle was lost;
        // units without a soul row add nothing.
        for (const engine::Ref<CharacterBase>& unit : battle->SoulUnits()) {
            const StatusSetup* body = Body(unit);
            if (soul && soul->Experience && body && body->Calculator && body->Calculator->SoulRow())
                soul->Experience->AddToBase(body->Calculator->SoulRow().Get()->Value5());
        }
    }
    // Must not become a commit: the flags still pending from the lost battle are dropped here,
    // whereas a battle won without a script commits them.
    GameState::Flags.ClearPending();

    engine::Ref<MapExitHub> exitHub = FindExitHub();
    const engine::Ref<PlayerController> player = FindPlayer();
    if (player) {
        // The driven character is looked up on each check, so a change of body during the wait is
        // followed. A player that disappears ends the wait too.
        auto lying = [player] { return !player || StateOf(Driven(player)) == LyingState; };
        task::Task<void> waitLying = task::WaitUntil(lying);
        co_await waitLying;
    }
    // During a quest there is no revive here; the character stays lying until OnSwitchStartedAsync
    // makes it stand up.
    if (!GameState::IsQuestActive && player && self) co_await ReviveAsync(player, exitHub);
    GameState::StatMultiplier = 1.0f;

    const engine::Ref<SceneDirector> director = SceneDirector::CreateIfMissing();
    // Added before ChangeMap so that it sees the start of that switch. A later defeat under the
    // same director skips the Add, otherwise the character would be sent the stand-up command
    // twice.
    if (SwitchStartRegistration& started = SwitchStartHandler(); started.director.raw() != director.raw() || !started.director) {
        started.director = director;
        started.id = director->SwitchStarted.Add(
            [](const std::string&, const std::string&) { OnSwitchStartedAsync().Forget(); });
    }
    // Without an exit hub there is no way back to the saved map, and the record and the
    // achievement below are left out as well.
    if (!exitHub) co_return;
    static_cast<IGameObjectList&>(*exitHub).ChangeMap(GameState::SavedMapId);
    // Stays registered until OnSwitchCompletedAsync removes it by this owner key.
    director->SwitchCompleted.Add(
        [](const std::string&, const std::string&) { OnSwitchCompletedAsync().Forget(); }, &SwitchCompletedOwner());
    PlayRecordService& records = GameState::PlayRecords;
    records.IncrementRecord10();
    AchievementService::Instance()->Unlock30();
}

bool FieldOutcomeController::IsSwitchStartHandlerRegistered() {
    const SwitchStartRegistration& started = SwitchStartHandler();
    return started.director && SceneDirector::HasInstance() && started.director.raw() == SceneDirector::Instance().raw();
}

// Brings the player back to the partner, refills the status, steers the partner toward the saved
// map's point while the transition plays, and detaches the active body last. DefeatSequenceAsync
// changes the map only after all this.
task::Task<void> FieldOutcomeController::ReviveAsync(engine::Ref<PlayerController> player, engine::Ref<MapExitHub> exitHub) {
    engine::Ref<FieldOutcomeController> self(this);
    player->CancelSwitch();
    // The effect is placed now because it needs the controlled body's position, and the wait below
    // lasts until that body is no longer controlled.
    if (const engine::Ref<CharacterBase> body = player->ControlledCharacter) {
        if (const engine::Ref<ReviveEffectAnchor> anchor = body->GetComponentInChildren<ReviveEffectAnchor>();
            anchor && anchor->EffectPrefab) {
            const engine::Vector3 at = body->transform()->position() + engine::Vector3::up() * ReviveEffectHeight;
            const auto effect = engine::Object::Instantiate(anchor->EffectPrefab, at, engine::Quaternion::identity());
            if (const auto flash = effect ? effect->GetComponent<MaterialColorFlash>() : engine::Ref<MaterialColorFlash>())
                flash->Begin(anchor->Target);
        }
    }
    // Done once the partner is idle and no body is controlled. Until then CancelSwitch is repeated
    // on each check, except while the partner is already in its return state.
    auto partnerBack = [player] {
        if (!player) return true;
        if (StateOf(player->Partner) == IdleState && !player->ControlledCharacter) return true;
        if (StateOf(player->Partner) != ReturnState && player->ControlledCharacter) player->CancelSwitch();
        return false;
    };
    task::Task<void> waitPartner = task::WaitUntil(partnerBack);
    co_await waitPartner;
    co_await task::DelaySeconds(ReviveWaitSeconds, task::DelayType::DeltaTime, task::PlayerLoopTiming::Update, {});
    // Both may have been destroyed during the waits, and everything below uses them.
    if (!self || !player) co_return;

    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    if (StatusSetup* body = battle ? Body(battle->GetPlayerUnit()) : nullptr; body && body->StatusRecord && body->Calculator) {
        // SubParameter3 is the value ActiveBodySpent compares with 0, so it is refilled from
        // SubParameter1 before the record goes to the registry under the character's id.
        body->StatusRecord->SubParameter3 = body->StatusRecord->SubParameter1;
        CharacterStatusRegistry::Instance()->ReplaceStatus(body->Calculator->CharacterId(), body->StatusRecord);
    }
    // The constraints set next leave X and Z free, which the walk to the point needs.
    player->gameObject()->set_layer(LayerUtil::WalkLayerIndex());
    if (const auto rigidbody = player->GetComponent<engine::Rigidbody>())
        rigidbody->set_constraints(static_cast<engine::RigidbodyConstraints>(ReviveFreezeFlags));

    if (exitHub) {
        if (const std::shared_ptr<SpawnPoints> points = static_cast<const IGameObjectList&>(*exitHub).Points()) {
            const std::int32_t index = points->IndexOfPointId(GameState::SavedMapId);
            // A map without a point gives -1; the walk is then left out and the transition still
            // plays.
            if (index != -1) {
                walkTarget_ = points->GetPosition(index);
                // A further revive only moves walkTarget_; the existing subscription reads it each
                // frame, so a second one is not added.
                if (!walking_) {
                    walking_ = true;
                    // From the next frame on, for as long as this controller lives.
                    rx::UpdateAsObservable(this)
                        .Skip(1)
                        .Subscribe([this, player](const rx::Unit&) {
                            if (!walking_ || !player || !player->Partner) return;
                            const engine::Vector3 from = player->transform()->position();
                            // Only the ground plane counts. From (1, 0, 2) to a target at (4, 0,
                            // 6) the difference is (3, 4) with length 5, so the input is (0.6,
                            // 0.8). At the target itself the input is zero, which avoids dividing
                            // by a length near 0.
                            const engine::Vector2 d(walkTarget_.x - from.x, walkTarget_.z - from.z);
                            const float length = d.magnitude();
                            player->Partner->ReceiveMoveInput(length > 1e-5f ? d / length : engine::Vector2::zero());
                        })
                        .AddTo(this);
                }
            }
        }
    }
    co_await StartCoroutine(SceneDirector::CreateIfMissing()->PlayTransition(StaticDefault<AnimatorTransition>::Value()));
    CharacterStatusRegistry::Instance()->DetachActiveBody(true);
}

// Stays registered for later switches too, so it checks for itself that a quest is active and the
// character is lying; any other switch passes without effect.
task::Task<void> FieldOutcomeController::OnSwitchStartedAsync() {
    const engine::Ref<PlayerController> player = FindPlayer();
    if (!player) co_return;
    if (!GameState::IsQuestActive) co_return;
    const engine::Ref<CharacterBase> character = Driven(player);
    if (StateOf(character) != LyingState) co_return;
    character->ReceiveCommand(StandUpEvent);
    auto gettingUp = [character] { return !character || StateOf(character) == GetUpState; };
    task::Task<void> waitGetUp = task::WaitUntil(gettingUp);
    co_await waitGetUp;
    // The driven character is looked up again, since it may have changed while the wait ran.
    if (const engine::Ref<CharacterBase> now = Driven(player)) now->ReceiveCommand(GetUpEvent);
}

task::Task<void> FieldOutcomeController::OnSwitchCompletedAsync() {
    co_await task::WaitUntil([] { return !GlobalGameState::IsGameplaySuspended(); });
    if (const engine::Ref<StatusSetup2> soul = GlobalGameState::StatusSetup()) co_await soul->RunAsync();
    // This makes the handler one-shot. It comes before the check for the event, so the handler is
    // removed even when no event is played.
    if (SceneDirector::HasInstance()) SceneDirector::Instance()->SwitchCompleted.RemoveOwner(&SwitchCompletedOwner());
    // Either record of the event means it has been seen, and it is not offered again.
    if (GameState::Flags.HasCount(AfterDefeatEventName) || GameState::Flags.HasTotal(AfterDefeatEventName)) co_return;
    const auto handle =
        addressables::Addressables::LoadAssetAsync<EventScriptAsset>(AssetAddress::EventScript(AfterDefeatEventName));
    co_await handle;
    // Held like a launched script: released once the player is done with it.
    EventScriptLauncher::Hold(handle);
    EventScriptPlayer::Instance()->Play(handle.Result(), false);
    EventScriptLauncher::ReleaseUnused();
}

task::Task<void> FieldOutcomeController::OnActiveBodyDepletedAsync() {
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    // Returning before RemoveOwner leaves a registered finish handler in place, so the depletion
    // is tried again when the next event ends.
    if (GameState::IsQuestActive || (EventScriptPlayer::HasInstance() && EventScriptPlayer::Instance()->HasPlayableQueued()) ||
        (battle && battle->IsBusy()))
        co_return;
    EventScriptPlayer::EventFinished().RemoveOwner(this);
    const auto registry = CharacterStatusRegistry::Instance();
    if (GameState::SpecialModeId == ClearedSpecialMode || !registry->ActiveBodyComponent) co_return;

    engine::Debug::Log(DepletedStartLog);
    const engine::Ref<IHudManager> sequencer = IHudRoot::CurrentManager();
    if (sequencer) sequencer->SetBusy(true);
    const engine::Ref<PlayerController> player = FindPlayer();
    // The value may have fallen below 0; it is set to exactly 0 before the body is released.
    if (registry->ActiveBodyComponent->StatusRecord) registry->ActiveBodyComponent->StatusRecord->SubParameter3 = 0.0f;
    if (const engine::Ref<CharacterBase> character = Driven(player)) character->ReceiveCommand(ReleaseBodyEvent);
    engine::Debug::Log(DepletedReleaseLog);
    // The release command is sent again on each check until the character reaches the released
    // state, so a command that had no effect does not stall the sequence. A missing character ends
    // the wait.
    auto released = [player] {
        const engine::Ref<CharacterBase> character = Driven(player);
        if (!character || StateOf(character) == ReleasedBodyState) return true;
        character->ReceiveCommand(ReleaseBodyEvent);
        return false;
    };
    task::Task<void> waitReleased = task::WaitUntil(released);
    co_await waitReleased;
    engine::Debug::Log(DepletedReleasedLog);
    if (sequencer) sequencer->PlayIntroAsync().Forget();
    if (AssetManager::HasInstance())
        if (const AssetManager::SoundRef sound = AssetManager::Instance()->GetAssetSlot71()) sound->Play(nullptr);

    // Both delays count frames, so their length in seconds depends on the frame rate. The player
    // panel is hidden after the first 50 and stays hidden until the body has been left.
    co_await task::DelayFrame(50);
    const engine::Ref<IHudRoot> hud = IHudRoot::Current();
    if (sequencer) sequencer->SetDisplayObjectActive(false);
    if (hud) hud->SetPlayerPanelShown(false);
    co_await task::DelayFrame(100);

    engine::Debug::Log(DepletedReturnLog);
    if (player) {
        player->ClearTargets();
        player->CancelSwitch();
        // Targets are cleared on each check, not just once, for as long as a body is still
        // controlled.
        auto bodyLeft = [player] {
            if (!player || !player->ControlledCharacter) return true;
            player->ClearTargets();
            return false;
        };
        task::Task<void> waitBodyLeft = task::WaitUntil(bodyLeft);
        co_await waitBodyLeft;
    }
    if (sequencer) sequencer->SetDisplayObjectActive(true);
    if (const engine::Ref<IHudRoot> now = IHudRoot::Current()) now->SetPlayerPanelShown(true);
    engine::Debug::Log(DepletedDoneLog);

    if (!MasterDataHost::HasInstance() || !SceneDirector::HasInstance()) co_return;
    const std::string scene = SceneDirector::Instance()->ActiveSceneName();
    const MapData row =
        MasterDataHost::Instance()->Find<MapData>([&scene](const MapData& r) { return r && r.ShowsScene(scene); });
    // Saved last, when the body has been left, so the position is taken from the partner.
    if (row) SaveAtMap(row, false);
}

}  // namespace orvane
