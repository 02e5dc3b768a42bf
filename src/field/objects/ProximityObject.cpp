/*
 * Runs an event point through its enabled life: OnEnable opens the trigger and may start a
 * per-frame visibility check, and OnDisable closes and stops both. Interact is the way in for the
 * player and starts the script only if CanInteract agrees. The check and CanInteract both read the
 * script player and the battle hub, so a point is hidden and refuses interaction under the same
 * two conditions.
 */
#include "field/objects/ProximityObject.h"

#include "boot/scenes/SceneDirector.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "foundation/core/services/IBattleHub.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "rx/ObservableTriggers.h"

namespace orvane {
namespace {

bool BattleInProgress() {
    const engine::Ref<IBattleHub> battle = GlobalGameState::BattleHub();
    return battle && battle->IsBusy();
}

}  // namespace

// A radius of 1.5 with a centre height of 0.5 gives 1.5 * 2 + 0.5 = 3.5. Trigger must be set.
float ProximityObject::GetMarkerHeight() const { return Trigger->radius() * 2.0f + Trigger->center().y; }

void ProximityObject::OnEnable() {
    SetTriggerEnabled(true);
    // Switches only the renderer, while SetMarkerShown switches the parent object; the marker is
    // seen only when both are on.
    if (Marker) Marker->set_enabled(!GameState::IsQuestActive);
    if (!WatchVisibility) return;
    engine::Ref<ProximityObject> self(this);
    Subscriptions.Add(rx::UpdateAsObservable(this).Subscribe([self](const rx::Unit&) {
        if (self) self->UpdateVisibility();
    }));
}

void ProximityObject::OnDisable() {
    SetTriggerEnabled(false);
    // Clear ends the subscriptions but leaves the container usable, so the next OnEnable can add
    // to it; Dispose in OnDestroy is final.
    Subscriptions.Clear();
}

void ProximityObject::OnDestroy() { Subscriptions.Dispose(); }

void ProximityObject::Interact() {
    if (!enabled()) return;
    const engine::Ref<EventScriptPlayer> player = EventScriptPlayer::Instance();
    if (!CanInteract()) return;
    player->EnsureInitialized();
    player->Play(Script, false);
}

bool ProximityObject::CanInteract() const {
    if (!enabled()) return false;
    // HasInstance is asked first, so a scene without a director counts as not switching.
    if (SceneDirector::HasInstance() && SceneDirector::Instance()->IsSwitching()) return false;
    if (EventScriptPlayer::IsPlaying()) return false;
    return !BattleInProgress();
}

void ProximityObject::SetQuestByName(const std::string& name) {
    if (!MasterDataHost::HasInstance()) return;
    const auto rows = MasterDataHost::Instance()->GetAll<ResidualThoughtsQuestData>();
    if (!rows) return;
    // The loop runs on after a match, so if rows 3 and 7 both name the object, in that order,
    // QuestId ends as 7.
    for (const ResidualThoughtsQuestData& row : *rows)
        if (row->ObjectName() && ResidualThoughtsQuestData::Text(row->ObjectName()) == name) QuestId = row->Id();
}

void ProximityObject::UpdateVisibility() {
    // While the pending mark is set and a script plays, the marker stays up and the trigger is
    // left as it was. Once no script plays, the mark is cleared and the normal rules apply in the
    // same frame. The mark belongs to the quest, so the first point to clear it does so for all
    // points.
    if (const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest(); quest && quest->ExtraPendingB()) {
        if (EventScriptPlayer::IsPlaying()) {
            SetMarkerShown(true);
            return;
        }
        quest->SetExtraPendingB(false);
    }
    if (GameState::IsQuestActive) return;
    const bool hidden = EventScriptPlayer::IsPlaying() || BattleInProgress();
    SetMarkerShown(!hidden);
    SetTriggerEnabled(!hidden);
}

void ProximityObject::SetMarkerShown(bool shown) const {
    if (!Marker) return;
    // A marker without a parent is left alone.
    if (engine::Transform* parent = Marker->transformPtr()->parentPtr()) parent->gameObjectPtr()->SetActive(shown);
}

void ProximityObject::SetTriggerEnabled(bool enabled) const {
    if (Trigger) Trigger->set_enabled(enabled);
}

void ProximityObject::DescribeFields(engine::Fields<ProximityObject>& f) {
    using P = ProximityObject;
    f("Script", &P::Script)("Trigger", &P::Trigger)("WatchVisibility", &P::WatchVisibility)("Marker", &P::Marker)(
        "QuestId", &P::QuestId)("ShowsPrompt", &P::ShowsPrompt);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ProximityObject, ProximityObject)
