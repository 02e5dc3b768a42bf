// The actor service's appearance steps: entrances, showing and hiding actors and the player, and
// the tracked actors.
#include "event/steps/EventActorService.h"

#include "character/commands/CharacterCommandSource.h"
#include "character/player/PlayerController.h"
#include "character/presentation/effects/RendererFade.h"
#include "character/utilities/CharacterUtil.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "foundation/scripting/TaskStep.h"
#include "field/area/CharacterScriptEntry.h"
#include "field/area/PersistentEventCharacterRegistry.h"
#include "field/map/CharacterSpawner.h"
#include "field/objects/EventScriptHolder.h"
#include "field/objects/SceneObjectDirectory.h"
#include "field/stage/PhysicsQuery.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/numeric/IRangeFlags.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/text/ParseUtil.h"
#include "foundation/state/GameState.h"
#include "gameplay/BattleTableLookup.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/NamedSpawner.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BodyData.h"
#include "masterdata/tables/MapEntityKind.h"
#include "presentation/scene/NamedObjectRegistry.h"
#include "states/kindd/KindDCharacter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ListPool.h"

#include <exception>
#include <vector>

namespace orvane {

namespace {

using StepList = engine::ListPool<std::shared_ptr<IEventStep>>;

// The children of an entrance, handed back to the pool when the entrance ends.
struct Entrance {
    // Filled when an actor already in the scene is reused. A newly spawned actor leaves the handle
    // empty, and the checks below read an empty handle as nothing left to wait for.
    StepList::Handle Children;
    // Shared by the done and skip conditions of an instant entrance, so whichever runs first uses
    // it up and the other no longer waits.
    bool FirstCall = true;

    bool AllFinished() const {
        if (!Children) return true;
        for (const auto& child : *Children)
            if (!child->IsFinished()) return false;
        return true;
    }
    // Looser than AllFinished: a child that reports itself skipped counts as well. These are the
    // same children that CompleteChildren leaves alone, so a skipped child can't hold up the
    // entrance.
    bool AllFinishedOrCompleted() const {
        if (!Children) return true;
        for (const auto& child : *Children)
            if (!child->IsFinished() && !child->IsSkipped()) return false;
        return true;
    }
    // Can be called on each poll, because children that are finished or skipped are passed over
    // and not advanced again.
    void CompleteChildren() const {
        if (!Children) return;
        for (const auto& child : *Children)
            if (!child->IsFinished() && !child->IsSkipped()) child->Advance();
    }
};

// Actor names double as numeric ids. A name such as "120" yields id 120, while one that doesn't
// parse returns false, and the callers then leave out the status and id bookkeeping.
bool IsCharacterId(const std::string& name, std::int64_t& id) {
    return ParseUtil::TryParseLong(std::string_view(name), id, 0);
}

}  // namespace

// Wraps the asynchronous alpha fade as an event step. The token goes through to the fade so that
// cancelling the step reaches it, and the end callback carries work that has to wait for the fade,
// such as the deactivation in HideActor.
EventActorService::Step EventActorService::FadeStep(const engine::Ref<engine::Component>& target, float from, float to,
                                                    float seconds, std::function<void()> end) {
    return TaskStep::Start(
        [target, from, to, seconds](task::CancellationToken token) {
            return RendererFade::FadeAlphaAsync(target, from, to, seconds, true, token);
        },
        TaskStep::CancelAndEnd, std::move(end));
}

// ---- Entrances ----

EventActorService::Step EventActorService::SpawnActor(std::int64_t bodyId, engine::Vector3 position, bool /*flag*/,
                                                      const std::string& name, std::int32_t yaw,
                                                      const engine::Ref<EventScriptAsset>& script, bool instant) {
    // Held by shared pointer because the step's conditions and completion callback go on using it
    // after this method has returned.
    auto entrance = std::make_shared<Entrance>();
    engine::Ref<EventScriptHolder> holder;
    // An actor already known under this name is shown, moved and turned. Otherwise a new one is
    // spawned from the body data and recorded.
    if (const engine::Ref<CharacterBase> actor = FindActor(name)) {
        entrance->Children = StepList::Get();
        // With a fade of 0 the actor is activated inside this call. That has to come before
        // TurnActorSide below, which looks for an active actor when its step is built.
        entrance->Children->push_back(ShowActor(name, 0.0f));
        if (const engine::Ref<CharacterBase> again = FindActor(name)) {
            // Held move input is cleared before placing, so that an earlier walk does not carry
            // the actor away from the new position.
            ZeroMoveInput(MoveInputOf(*again));
            PlaceAt(again->transform(), position);
        }
        entrance->Children->push_back(EmptyEventStep::Instance());
        // A reused actor is turned to one of two sides, so the yaw is reduced to a yes or no: the
        // turn aims at 270 degrees for negative X and at 90 otherwise. A new actor is spawned with
        // the yaw as given.
        entrance->Children->push_back(TurnActorSide(name, CharacterUtil::IsFacingNegativeX(static_cast<float>(yaw))));
        holder = actor->GetComponentInChildren<EventScriptHolder>();
        if (instant) {
            actor->ReceiveCommand(9);
            actor->UpdateNow();
        }
    } else {
        // The conditions for spawning are checked before anything is created. If the master data,
        // the body row, the registry or the battle tables are missing, an empty step lets the
        // event go on with no actor and no record.
        if (!MasterDataHost::HasInstance() || !MasterDataHost::Instance()->Get<BodyData>(bodyId).HasBuffer())
            return EmptyEventStep::Instance();
        SceneNamedObjectRegistry* registry = Registry();
        if (!registry) {
            Warn(NoRegistryText, name);
            return EmptyEventStep::Instance();
        }
        if (!GlobalGameState::BattleTables()) {
            Warn(NoTablesText, name);
            return EmptyEventStep::Instance();
        }
        const BodyData row = BattleTableLookup::GetBodyData(bodyId);
        engine::Ref<engine::GameObject> spawned;
        // An exception while spawning is logged and leaves spawned empty, so it ends in the same
        // warning and empty step as a spawner that returns nothing.
        try {
            // Spawning takes two stages: an entrance object is created under a named parent, then
            // the NamedSpawner found on it creates the character itself.
            const engine::Ref<engine::GameObject> entry = registry->SpawnerA->SpawnAtNamedParent(
                EntrancePrefabKey, engine::Vector3(0.0f, 0.0f, 0.0f), EntranceParentName,
                static_cast<float>(GlobalGameState::SpawnPointIndex()), false);
            const engine::Ref<NamedSpawner> spawner = entry ? entry->GetComponent<NamedSpawner>() : engine::Ref<NamedSpawner>();
            if (entry) entry->set_name(EntranceObjectName);
            // The character is spawned at the position snapped to the ground, with its kind and
            // display name taken from the body row.
            if (spawner && row.HasBuffer())
                spawned = spawner->Spawn(MapEntityKindText(row->Kind()), CharacterUtil::GetBodyDisplayName(row),
                                         PhysicsQuery::SnapToGround(position), yaw, *registry->SpawnerA, name);
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
        if (!spawned) {
            Warn(NoEntranceText, name);
            return EmptyEventStep::Instance();
        }
        if (const engine::Ref<CharacterComponent> profile = spawned->GetComponentInChildren<CharacterComponent>())
            profile->SetUp(row->Id(), instant ? 1 : 0);
        holder = spawned->GetComponentInChildren<EventScriptHolder>();
        // Reached by new spawns alone; a reused actor adds no record here. The stored position is
        // the requested one, before the ground snap, and HideActor takes records out of this
        // registry again.
        PersistentEventCharacterT record;
        record.MapId = GlobalGameState::CurrentMapId();
        record.CharaId = row->Id();
        record.PositionX = position.x;
        record.PositionY = position.y;
        record.PositionZ = position.z;
        record.YawDegrees = yaw;
        PersistentEventCharacterRegistry::Add(record);
    }
    // The script is optional. Its holder comes from the reused or the new actor, and a missing
    // holder costs the script but not the entrance.
    if (script) {
        if (holder) {
            CharacterScriptEntry entry;
            entry.Script = script;
            const std::vector<CharacterScriptEntry> scripts{entry};
            holder->SetScripts(&scripts);
        } else {
            Warn(NoHolderText, name);
        }
    }

    auto step = std::make_shared<StepHandle<>>();
    if (instant) {
        // The first poll returns false even when there is nothing to wait for. For a new actor
        // without children, poll one clears FirstCall and returns false, and poll two returns
        // true.
        step->DoneCondition = [entrance] {
            entrance->CompleteChildren();
            if (entrance->FirstCall) {
                entrance->FirstCall = false;
                return false;
            }
            return entrance->AllFinished();
        };
        // Shares FirstCall with the done condition: if that one has been polled already, a skip
        // can end on its first call. Skipped children are accepted here.
        step->SkipCondition = [entrance] {
            entrance->CompleteChildren();
            if (entrance->FirstCall) {
                entrance->FirstCall = false;
                return false;
            }
            return entrance->AllFinishedOrCompleted();
        };
    } else {
        // The children are ticked from here because they are held by this entrance. A reused
        // actor's entrance lasts until its side turn is finished; a new actor has no children and
        // is done at the first poll.
        step->DoneCondition = [entrance] {
            if (entrance->Children)
                for (const auto& child : *entrance->Children)
                    if (!child->IsFinished()) child->Tick();
            return entrance->AllFinished();
        };
        // Advances the open children and then checks them, so the skip returns false while a child
        // is still neither finished nor skipped.
        step->SkipCondition = [entrance] {
            entrance->CompleteChildren();
            return entrance->AllFinishedOrCompleted();
        };
    }
    // The conditions still hold the Entrance at this point, so the handle is moved out of it and
    // the list goes back to the pool.
    step->OnComplete = [entrance] { StepList::Release(std::move(entrance->Children)); };
    return step;
}

// Adds the id mark whether or not the actor stays visible. Without keepVisible the actor is hidden
// at once, which also clears its tracked mark and removes its persistent record through HideActor.
EventActorService::Step EventActorService::RecordActorId(const std::string& name, bool keepVisible) {
    std::int64_t id = 0;
    if (!IsCharacterId(name, id)) return EmptyEventStep::Instance();
    GameState::Flags.AddIdMark(id);
    if (!keepVisible) return HideActor(name, false, 0.0f);
    return EmptyEventStep::Instance();
}

// Goes straight to the registry. Unlike HideActor, this method itself touches neither the
// CycleFlag of a status nor the tracked marks.
EventActorService::Step EventActorService::HideAllCharacters() {
    if (SceneNamedObjectRegistry* registry = Registry()) registry->SetAllCharactersActive(false);
    return EmptyEventStep::Instance();
}

// ---- Showing and hiding actors ----

void EventActorService::SetTracked(const std::string& name, bool active) {
    // Updates names that are already tracked and never adds one, so showing or hiding an untracked
    // actor leaves the map as it was.
    if (!TrackedActors) return;
    const auto it = TrackedActors->find(name);
    if (it != TrackedActors->end()) it->second = active;
}

EventActorService::Step EventActorService::ShowActor(const std::string& name, float fadeSeconds) {
    std::int64_t id = 0;
    if (!IsCharacterId(name, id)) {
        engine::Debug::LogError(std::string(LogPrefix) + TypeName + NoIdShowText + name);
        return EmptyEventStep::Instance();
    }
    // The flag is cleared and stored before the actor is looked up, so the status changes even
    // when no such actor is found in the scene.
    if (const std::shared_ptr<CharacterStatus> status = StatusOf(name, id)) {
        status->CycleFlag = false;
        StoreStatus(id, status);
    }
    SceneNamedObjectRegistry* registry = Registry();
    // Zero or a negative time means no fade: the actor is switched on within this call and the
    // returned step has nothing left to do.
    if (fadeSeconds <= 0.0f) {
        if (registry) registry->SetCharacterActive(name, true);
        SetTracked(name, true);
        return EmptyEventStep::Instance();
    }
    // A fade needs the actor's transform. If the actor isn't found, neither its active state nor
    // its tracked mark is changed.
    const engine::Ref<CharacterBase> actor = FindActor(name);
    if (!actor) return EmptyEventStep::Instance();
    registry->SetCharacterActive(name, true);
    SetTracked(name, true);
    // The actor is already active when the fade starts, so the rise from alpha 0 to 1 can be seen.
    return FadeStep(actor->transform(), 0.0f, 1.0f, fadeSeconds, {});
}

EventActorService::Step EventActorService::HideActor(const std::string& name, bool keepHidden, float fadeSeconds) {
    std::int64_t id = 0;
    if (!IsCharacterId(name, id)) {
        engine::Debug::LogError(std::string(LogPrefix) + TypeName + NoIdHideText + name);
        return EmptyEventStep::Instance();
    }
    if (const std::shared_ptr<CharacterStatus> status = StatusOf(name, id)) {
        // keepHidden is stored in the status, where it lasts until a later show or hide writes the
        // flag again; ShowActor and ShowTrackedActors set it back to false.
        status->CycleFlag = keepHidden;
        StoreStatus(id, status);
    }
    SceneNamedObjectRegistry* registry = Registry();
    if (fadeSeconds <= 0.0f) {
        if (registry) registry->SetCharacterActive(name, false);
        SetTracked(name, false);
        PersistentEventCharacterRegistry::Remove(id);
        return EmptyEventStep::Instance();
    }
    const engine::Ref<CharacterBase> actor = FindActor(name);
    if (!actor) return EmptyEventStep::Instance();
    // The mark and the record change when the fade starts, not when it ends. A ShowTrackedActors
    // call during the fade therefore finds the mark false and passes this actor over.
    SetTracked(name, false);
    PersistentEventCharacterRegistry::Remove(id);
    // The fade can outlast the registry, so the callback holds a weak pointer and does nothing
    // once the registry is gone.
    const std::weak_ptr<SceneNamedObjectRegistry> target =
        RegistryHolder ? RegistryHolder->Registry : std::shared_ptr<SceneNamedObjectRegistry>();
    // Deactivation waits for the end callback; switching the actor off now would make the fade
    // invisible.
    return FadeStep(actor->transform(), 1.0f, 0.0f, fadeSeconds, [target, name] {
        if (const auto registry = target.lock()) registry->SetCharacterActive(name, false);
    });
}

// Names the player's character so that hiding and showing the tracked actors leaves it alone. An
// empty result means nobody is excluded, which is the case when the player's character is a
// KindDCharacter or there is no registry.
std::string EventActorService::ExcludedTrackedName() {
    const engine::Ref<CharacterBase> character = GetPlayerCharacter();
    std::string name;
    if (character && character.As<KindDCharacter>()) return name;
    if (SceneNamedObjectRegistry* registry = Registry()) registry->TryGetCharacterName(character, name);
    return name;
}

// Leaves the marks in TrackedActors as they are, which is what lets ShowTrackedActors bring back
// the same set later. Calling HideActor for each name would set the marks to false and lose that
// set.
EventActorService::Step EventActorService::HideTrackedActors(bool keepHidden) {
    if (!TrackedActors) return EmptyEventStep::Instance();
    const std::string excluded = ExcludedTrackedName();
    SceneNamedObjectRegistry* registry = Registry();
    for (const auto& [name, active] : *TrackedActors) {
        if (!excluded.empty() && name == excluded) continue;
        std::int64_t id = 0;
        if (IsCharacterId(name, id)) {
            if (const std::shared_ptr<CharacterStatus> status = StatusOf(name, id)) {
                status->CycleFlag = keepHidden;
                StoreStatus(id, status);
            }
            if (const engine::Ref<CharacterBase> actor = FindActor(name)) {
                // The component held in the character's bundle is preferred, with a lookup on the
                // object as the fallback.
                const engine::Ref<CharacterComponent> profile = actor->Components && actor->Components->Component
                                                                    ? actor->Components->Component
                                                                    : actor->GetComponent<CharacterComponent>();
                // The persistent record is kept when the status reports itself depleted. Without a
                // profile, or with a status that has no IRangeFlags, the record is removed.
                const auto* gate = profile ? dynamic_cast<const IRangeFlags*>(profile->Status.get()) : nullptr;
                if (!gate || !gate->IsDepleted()) PersistentEventCharacterRegistry::Remove(id);
            } else {
                Warn(NotTrackedText, name);
            }
        }
        // Also reached for names that are not ids and for actors that were not found; those miss
        // the bookkeeping above but are still switched off by name.
        if (registry) registry->SetCharacterActive(name, false);
    }
    return EmptyEventStep::Instance();
}

EventActorService::Step EventActorService::ShowTrackedActors() {
    if (!TrackedActors) return EmptyEventStep::Instance();
    const std::string excluded = ExcludedTrackedName();
    SceneNamedObjectRegistry* registry = Registry();
    for (const auto& [name, active] : *TrackedActors) {
        // An actor hidden by HideActor has its mark set to false and stays hidden here, while one
        // hidden by HideTrackedActors kept its true mark and comes back.
        if (!active || (!excluded.empty() && name == excluded)) continue;
        std::int64_t id = 0;
        if (const std::shared_ptr<CharacterStatus> status = StatusOf(name, id)) {
            status->CycleFlag = false;
            StoreStatus(id, status);
        }
        if (registry) registry->SetCharacterActive(name, true);
    }
    return EmptyEventStep::Instance();
}

// ---- The player ----

EventActorService::Step EventActorService::ShowPlayer(float fadeSeconds) {
    const engine::Ref<PlayerController> player = FindPlayer();
    if (!player) return EmptyEventStep::Instance();
    const engine::Ref<CharacterBase> current = player->ControlledCharacter;
    // The fade runs on the controlled character. Without one, the controller's own object is
    // switched on at once, whatever fade time was asked for.
    if (fadeSeconds > 0.0f && current) {
        current->gameObject()->SetActive(true);
        return FadeStep(current->transform(), 0.0f, 1.0f, fadeSeconds, {});
    }
    if (current) current->gameObject()->SetActive(true);
    else player->gameObject()->SetActive(true);
    return EmptyEventStep::Instance();
}

EventActorService::Step EventActorService::HidePlayer(float fadeSeconds) {
    const engine::Ref<PlayerController> player = FindPlayer();
    if (!player) return EmptyEventStep::Instance();
    const engine::Ref<CharacterBase> current = player->ControlledCharacter;
    // A character that is already inactive would fade unseen, so it takes the immediate path
    // below.
    if (fadeSeconds > 0.0f && current && current->gameObject()->activeSelf()) {
        return FadeStep(current->transform(), 1.0f, 0.0f, fadeSeconds, [current] {
            // Tested again because the character may have been destroyed while the fade was
            // running.
            if (current) current->gameObject()->SetActive(false);
        });
    }
    if (current) current->gameObject()->SetActive(false);
    else player->gameObject()->SetActive(false);
    return EmptyEventStep::Instance();
}

}  // namespace orvane
