/*
 * Turns the scene's exit points into trigger volumes and publishes the player's contact with them.
 * Awake creates the two subjects; BuildTriggers then starts a coroutine that subscribes to each
 * exit point and collects its object. Stays pass through the walk-out or confirm handler into
 * OnExitTouched, which filters them and emits the point's index, while leaving goes through
 * OnExitLeft.
 */
#include "field/map/ExitTriggerSet.h"

#include "character/player/PlayerController.h"
#include "character/player/TriggerPrompt.h"
#include "event/player/EventScriptPlayer.h"
#include "field/map/MapController.h"
#include "field/map/MapExitHub.h"
#include "field/map/MapRouteGraph.h"
#include "field/map/SpawnPoint.h"
#include "field/map/SpawnPoints.h"
#include "field/objects/ComponentNamingSpawner.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "input/IGameInputActions.h"
#include "input/InputHub.h"
#include "presentation/scene/NamedObjectRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "rx/ObservableTriggers.h"

namespace orvane {

namespace {

bool CarriesPlayerTag(engine::Collider* other) {
    if (!other) return false;
    const engine::Ref<engine::GameObject> object = other->gameObject();
    return object && object->CompareTag(ExitTriggerSet::CurrentPlayerTag());
}

}  // namespace

// Both subjects are null until this runs, so listeners can subscribe and handlers can publish only
// afterwards.
void ExitTriggerSet::Awake() {
    ExitTouched = std::make_shared<rx::Subject<int32_t>>();
    ExitLeft = std::make_shared<rx::Subject<bool>>();
    if (const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects(); directory && directory->Registry)
        SpawnerRef = directory->Registry->SpawnerB;
}

// Looked up on each contact instead of being stored, because the tag changes when the player takes
// or releases a controlled character. Without a player it falls back to PlayerTag.
const char* ExitTriggerSet::CurrentPlayerTag() {
    const engine::Ref<PlayerController> player = MapController::FindPlayer();
    return player && player->ControlledCharacter ? MapController::AlternatePlayerTag : MapController::PlayerTag;
}

bool ExitTriggerSet::IsPlayerStay(engine::Collider* other) {
    if (EventScriptPlayer::IsPlaying()) return false;
    // The map-change lock turns the gameplay actions off: an exit that started a trip goes quiet.
    if (IGameInputActions* actions = InputHub::Actions(); actions && !actions->Gameplay().enabled()) return false;
    // Tested separately from the actions, so a running trip silences the exits even when there is
    // no actions object to ask.
    if (InputHub::HasLock(MapController::TravelLock)) return false;
    if (!MapController::FindPlayer()) return false;
    return CarriesPlayerTag(other);
}

void ExitTriggerSet::BuildTriggers(const engine::Ref<ExitTriggerSet>& set, const std::shared_ptr<SpawnPoints>& points,
                                   const engine::Ref<MapExitHub>& hub) {
    set.Checked().StartCoroutine(set->BuildRoutine(points, hub));
}

// The points pointer is taken by value, so the list stays alive over the frames spent waiting for
// the event script player.
engine::Coroutine ExitTriggerSet::BuildRoutine(std::shared_ptr<SpawnPoints> points, engine::Ref<MapExitHub> hub) {
    while (!EventScriptPlayer::HasInstance()) co_yield nullptr;
    const engine::Ref<ExitTriggerSet> self(this);
    const int32_t count = points ? points->Count() : 0;
    for (int32_t i = 0; i < count; ++i) {
        const engine::Ref<SpawnPoint> point = points->GetAt(i);
        // Skipped points still use up an index, because i is the position in SpawnPoints. With an
        // arrival point first and two exits after it, the exits report 1 and 2.
        if (!point || point->Kind == SpawnPoint::ArrivalKind) continue;
        const engine::Ref<engine::GameObject> object = point->gameObject();
        const engine::Component* host = point.get();
        // A kind other than 0 or 1 still gets the box and the leave handler below, but never
        // reports a touch.
        if (point->Kind == 0) {
            rx::OnTriggerStayAsObservable(host)
                .Subscribe([self, i](engine::Collider* other) {
                    if (self) self->OnWalkOutExitTouched(i, other);
                })
                .AddTo(this);
        } else if (point->Kind == 1) {
            rx::OnTriggerStayAsObservable(host)
                .Subscribe([self, i](engine::Collider* other) {
                    if (self) self->OnConfirmExitTouched(i, other);
                })
                .AddTo(this);
        }
        rx::OnTriggerExitAsObservable(host)
            .Subscribe([self](engine::Collider* other) {
                if (self) self->OnExitLeft(other);
            })
            .AddTo(this);
        // A box already on the object is reused, but its centre and size are overwritten, so the
        // point's own area decides the volume.
        engine::Ref<engine::BoxCollider> box = object->GetComponent<engine::BoxCollider>();
        if (!box) box = object->AddComponent<engine::BoxCollider>();
        box->set_isTrigger(true);
        box->set_center(engine::Vector3::zero());
        box->set_size(point->AreaSize());
        TriggerObjects.push_back(object);
        if (hub) hub->AddExitObject(object);
    }
    if (const engine::Ref<IMapGraphProvider> graph = GlobalGameState::MapGraph())
        graph->Graph().ShowRouteTo(GameState::ObjectiveMapId.Value());
}

void ExitTriggerSet::SetTriggersActive(bool active) {
    for (const engine::Ref<engine::GameObject>& object : TriggerObjects)
        if (object && object->activeSelf() != active) object->SetActive(active);
}

void ExitTriggerSet::OnWalkOutExitTouched(int32_t index, engine::Collider* other) { OnExitTouched(index, other, false); }

void ExitTriggerSet::OnConfirmExitTouched(int32_t index, engine::Collider* other) { OnExitTouched(index, other, true); }

// Runs again for every accepted stay. The prompt is shown before listeners hear the index, and
// PromptShown is set after them, so a listener on the first touch still reads it as false.
void ExitTriggerSet::OnExitTouched(int32_t index, engine::Collider* other, bool confirm) {
    if (!IsPlayerStay(other)) return;
    if (confirm)
        if (const ITriggerPrompt* prompt = TriggerPrompt::Current()) prompt->SetShown(true);
    ExitTouched->OnNext(index);
    if (confirm) PromptShown = true;
}

// Does not go through IsPlayerStay, so the prompt can still be hidden while a script plays or
// gameplay input is off. Without a current prompt or a player, nothing is published and
// PromptShown keeps its value.
void ExitTriggerSet::OnExitLeft(engine::Collider* other) {
    const ITriggerPrompt* prompt = TriggerPrompt::Current();
    if (!prompt || !MapController::FindPlayer()) return;
    if (!CarriesPlayerTag(other)) return;
    prompt->SetShown(false);
    ExitLeft->OnNext(false);
    PromptShown = false;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ExitTriggerSet, ExitTriggerSet)
