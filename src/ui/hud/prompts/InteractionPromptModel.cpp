/*
 * Works out once per frame what the player can interact with and switches the hub's prompt windows
 * to match. Tick fetches the hub and the player anew, publishes the current character, the holder
 * and the event point through reactive properties, and only then sets the windows, because some of
 * the tests read the published values back. The early returns matter: without a hub nothing
 * happens, and without a player or permission to show, the windows are hidden and the published
 * values stay as they were. The talk prompts also depend on a holder remembered from earlier
 * ticks.
 */
#include "ui/hud/prompts/InteractionPromptModel.h"

#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "field/objects/EventScriptHolder.h"
#include "field/objects/ProximityObject.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "presentation/hud/QuestTrackerHud.h"
#include "presentation/popups/PlayerAnchor.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/parts/HudPromptHub.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "rx/ObservableSources.h"

#include <string>

namespace orvane {

namespace {

// The character is looked for on the parent object, not on the holder's own; a holder without a
// parent has no owner.
engine::Ref<CharacterBase> OwnerOf(const engine::Ref<EventScriptHolder>& holder) {
    if (!holder) return {};
    const engine::Ref<engine::Transform> parent = holder->transformPtr()->parent();
    return parent ? parent->gameObject()->GetComponent<CharacterBase>() : engine::Ref<CharacterBase>();
}

bool HasActiveBody() {
    return CharacterStatusRegistry::HasInstance() && CharacterStatusRegistry::Instance()->ActiveBodyComponent;
}

}  // namespace

// The callback holds a bare this, so the subscription must end before the model does; the
// destructor sees to that.
InteractionPromptModel::InteractionPromptModel(HudPromptHub&) {
    subscriptions_.Add(rx::EveryUpdate().Subscribe([this](const int64_t&) { Tick(); }));
}

void InteractionPromptModel::HideAll(HudPromptHub& hub) {
    hub.SetCharacterPromptShown(false);
    hub.SetInteractPromptShown(false);
    hub.SetSelfPromptShown(false);
    hub.SetProximityActionPromptShown(false);
    hub.SetProximityPromptShown(false);
    hub.SetTalkPromptAShown(false);
    hub.SetTalkPromptBShown(false);
    hub.SetListedTargetPromptShown(false);
}

void InteractionPromptModel::Tick() {
    const engine::Ref<HudPromptHub> hub = HudPartLookup::PromptHub();
    if (!hub) return;
    const bool questActive = GameState::IsQuestActive;
    if (questActive) {
        hub->SetCharacterPromptShown(false);
        hub->SetSelfPromptShown(false);
    }
    // The compare window, which StatCompareModel drives, takes the place of the prompts; while it
    // is up the targets below are not refreshed either.
    if (!hub->CanShow || hub->IsCompareWindowShown()) {
        HideAll(*hub);
        return;
    }
    Player = PlayerAnchor::FindController();
    if (!Player) {
        HideAll(*hub);
        return;
    }
    const engine::Ref<CharacterBase> c = HudPartLookup::CurrentCharacterOf(*Player);
    const engine::Ref<EventScriptHolder> h = Player->InteractionHolder();
    const engine::Ref<ProximityObject> p = HudPartLookup::NearbyProximityObject(*Player);
    CurrentCharacter.SetValue(c);

    // Reset each tick: with no tracker or no holder the id stays -1, which means a plain target.
    ListedId = -1;
    const engine::Ref<HudPopupSequencer> manager = HudPartLookup::Manager();
    const engine::Ref<QuestTrackerHud> tracker =
        manager ? manager->SharedReference().As<QuestTrackerHud>() : engine::Ref<QuestTrackerHud>();
    if (tracker && h) {
        const engine::Ref<CharacterBase> owner = OwnerOf(h);
        // The tracker is searched by the owner's id as text: id 42 is looked up as "42", and if
        // that finds entry 7, ListedId becomes 7 and h counts as listed.
        ListedId = tracker->FindOpenEntryId(std::to_string(HudPartLookup::CharacterIdOf(owner.get())));
    }
    // The property that loses the holder is cleared before the other gets it, so subscribers never
    // see one holder as both plain and listed.
    if (ListedId == -1) {
        ListedTarget.SetValue({});
        PlainTarget.SetValue(h);
    } else {
        PlainTarget.SetValue({});
        ListedTarget.SetValue(h);
    }
    Proximity.SetValue(p);
    // Comes before the self-prompt return below, so the talk prompts are kept up to date in that
    // case too.
    UpdateTalkPrompts(*hub, h);

    // A holder on the player's own character gets the self prompt in place of the four hidden
    // here. CanInteractWith is false without a holder, so h can be dereferenced inside.
    if (c && CanInteractWith(h)) {
        const engine::Ref<engine::Transform> parent = h->transformPtr()->parent();
        if (parent && parent->gameObject() == c->gameObject()) {
            hub->SetCharacterPromptShown(false);
            hub->SetInteractPromptShown(false);
            hub->SetListedTargetPromptShown(false);
            hub->SetProximityPromptShown(false);
            hub->SetSelfPromptShown(true);
            return;
        }
    }
    hub->SetSelfPromptShown(false);
    hub->SetCharacterPromptShown(c && !questActive);
    if (ListedId == -1) {
        // A plain holder needs a script that the active body can run; a listed one is shown
        // without that test.
        hub->SetInteractPromptShown(CanInteractWith(PlainTarget.Value()));
        hub->SetListedTargetPromptShown(false);
    } else if (h) {
        hub->SetListedTargetPromptShown(true);
        hub->SetInteractPromptShown(false);
    }
    if (!p) {
        // The action prompt goes with its event point.
        hub->SetProximityPromptShown(false);
        hub->SetProximityActionPromptShown(false);
        return;
    }
    // A point that shows its own prompt gets the proximity prompt, outside quests; one that does
    // not can only offer the action prompt, which needs an active body.
    if (!p->ShowsPrompt) {
        hub->SetProximityPromptShown(false);
        hub->SetProximityActionPromptShown(HasActiveBody() && CanUseProximity(p));
    } else if (!questActive) {
        hub->SetProximityPromptShown(true);
        hub->SetProximityActionPromptShown(false);
    } else {
        hub->SetProximityPromptShown(false);
    }
}

// Asks the holder to select a script and keeps only whether that worked; the selected script is
// dropped.
bool InteractionPromptModel::CanInteractWith(const engine::Ref<EventScriptHolder>& holder) {
    if (!holder) return false;
    engine::Ref<EventScriptAsset> script;
    if (HasActiveBody()) {
        const engine::Ref<CharacterStatusRegistry> registry = CharacterStatusRegistry::Instance();
        const CharacterComponent& body = *registry->ActiveBodyComponent;
        // A body without a calculator uses number 0, the same as no body, but still passes its
        // name.
        const int32_t number = body.Calculator ? body.Calculator->BodyId() : 0;
        const std::string name = registry->ActiveBody ? registry->ActiveBody->name() : std::string();
        return holder->SelectScript(number, name, script, false);
    }
    return holder->SelectScript(0, {}, script, false);
}

bool InteractionPromptModel::CanUseProximity(const engine::Ref<ProximityObject>& point) const {
    if (!HasActiveBody() || !point) return false;
    // The point passed in only has to exist; the test runs on the published Proximity, which Tick
    // sets to the same object before calling this.
    const engine::Ref<ProximityObject>& current = Proximity.Value();
    return current && current->CanInteract();
}

void InteractionPromptModel::UpdateTalkPrompts(HudPromptHub& hub, const engine::Ref<EventScriptHolder>& holder) {
    if (!holder) {
        if (!cachedTalkTarget_) return;
        const engine::Ref<CharacterBase> owner = OwnerOf(cachedTalkTarget_);
        // With no holder in reach, the prompts stay up while the remembered owner is still
        // excluded; once it is not, they are hidden and the holder is forgotten.
        if (owner && Player && Player->IsExcluded(owner.get())) return;
        hub.SetTalkPromptAShown(false);
        hub.SetTalkPromptBShown(false);
        cachedTalkTarget_ = {};
        return;
    }
    const engine::Ref<CharacterBase> owner = OwnerOf(holder);
    if (owner && Player && Player->IsExcluded(owner.get())) {
        cachedTalkTarget_ = holder;
        const engine::Ref<StatusSetup> setup = HudPartLookup::StatusSetupOf(owner.get());
        const int32_t kind = setup ? setup->Profile.InteractionKind : 0;
        // Kind 1 shows A and kind 3 shows B; another kind, including the 0 used without a setup,
        // hides both.
        hub.SetTalkPromptAShown(kind == 1);
        hub.SetTalkPromptBShown(kind == 3);
        return;
    }
    // The remembered holder is left alone here; the next tick without a holder decides about it.
    hub.SetTalkPromptAShown(false);
    hub.SetTalkPromptBShown(false);
}

void InteractionPromptModel::Dispose() {
    cachedTalkTarget_ = {};
    subscriptions_.Dispose();
}

}  // namespace orvane
