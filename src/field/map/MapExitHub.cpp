/*
 * Passes exit trigger events on to the map controller and decides every frame whether the exits
 * are shown. Awake finds both components; Start then subscribes to the triggers and builds them
 * from a new point view. A touch hands the exit's index and that same view to the controller, and
 * leaving clears the request.
 */
#include "field/map/MapExitHub.h"

#include "event/player/EventScriptPlayer.h"
#include "field/map/ExitTriggerSet.h"
#include "field/map/MapController.h"
#include "field/map/SpawnPoints.h"
#include "field/objects/PrefabRegistry.h"
#include "field/stage/PhysicsQuery.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/TypeRegistry.h"
#include "rx/ObservableTriggers.h"

#include <string_view>

namespace orvane {

// MapRouteGraph looks this hub up under PrefabRegistry::ExitHubName, so the build stops if the two
// constants drift apart.
static_assert(std::string_view(IGameObjectList::HubObjectName) == PrefabRegistry::ExitHubName);

void MapExitHub::Awake() {
    Triggers = GetComponent<ExitTriggerSet>();
    Controller = GetComponent<MapController>();
}

void MapExitHub::Start() {
    // Tested on each event, because a Ref reads as null once its object is destroyed.
    const engine::Ref<MapExitHub> self(this);
    ExitTriggerSet& triggers = Triggers.Checked();
    triggers.ExitTouched->Subscribe([self](int32_t index) {
        if (self) self->OnExitTouched(index);
    }).AddTo(this);
    triggers.ExitLeft->Subscribe([self](bool value) {
        if (self) self->OnExitLeft(value);
    }).AddTo(this);
    PointsView = std::make_shared<SpawnPoints>();
    ExitTriggerSet::BuildTriggers(Triggers, PointsView, self);
    rx::UpdateAsObservable(this).Subscribe([self](const rx::Unit&) {
        if (self) self->UpdateExitVisibility();
    }).AddTo(this);
}

void MapExitHub::SetExitArmed(bool armed) { Controller.Checked().SetExitArmed(armed); }

void MapExitHub::SetExitObjectsActive(bool active) { Triggers.Checked().SetTriggersActive(active); }

void MapExitHub::ChangeMap(int32_t mapId) { Controller.Checked().ChangeMap(mapId); }

void MapExitHub::OnExitTouched(int32_t index) { Controller.Checked().UseExit(index, PointsView); }

void MapExitHub::OnExitLeft(bool) { Controller.Checked().ClearExitRequest(); }

// A playing script comes first: it hides the exits even while the battle hub is busy.
void MapExitHub::UpdateExitVisibility() {
    if (EventScriptPlayer::IsPlaying()) {
        SetExitObjectsActive(false);
        return;
    }
    // The battle context shows and hides the exits itself while a battle runs.
    if (const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub(); battle && battle->IsBusy()) return;
    SetExitObjectsActive(true);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MapExitHub, MapExitHub)
