/*
 * Compares the body the player could switch to with the one in use, once per frame. Tick goes
 * through the reasons to hide the window or leave it as it stands, and calls Recompute only when
 * it has shown the window. Recompute scales the partner's stats by the target's rates, subtracts
 * what the player has now, and publishes the results for the panel to pick up.
 */
#include "ui/hud/prompts/StatCompareModel.h"

#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "field/objects/ProximityObject.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/state/GameState.h"
#include "presentation/popups/PlayerAnchor.h"
#include "ui/hud/parts/HudPromptHub.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "rx/ObservableSources.h"

namespace orvane {

namespace {

// The state a controlled character holds while it takes another body over.
constexpr int32_t TakeOverState = 60;

// All four stats must be present, so callers can dereference each without a test; one missing
// counts as no stats at all.
CharacterComponent* StatsOf(const engine::Ref<CharacterBase>& character) {
    if (!character || !character->Components) return nullptr;
    CharacterComponent* component = character->Components->Component.get();
    if (!component || !component->Status || !component->Stamina || !component->Strength || !component->Trunk)
        return nullptr;
    return component;
}

}  // namespace

StatCompareModel::StatCompareModel(HudPromptHub& hub) : hub_(&hub) {
    subscriptions_.Add(rx::EveryUpdate().Subscribe([this](const int64_t&) { Tick(); }));
}

void StatCompareModel::Tick() {
    if (!hub_) return;
    HudPromptHub& hub = *hub_;
    if (GameState::IsQuestActive || !hub.CanShow) {
        hub.SetCompareWindowShown(false);
        return;
    }
    Player = PlayerAnchor::FindController();
    if (!Player) {
        hub.SetCompareWindowShown(false);
        return;
    }
    const engine::Ref<CharacterBase> target = Player->FindSwitchTarget();
    if (!target) {
        hub.SetCompareWindowShown(false);
        return;
    }
    // Published before the checks below, so subscribers follow the aim even when the window ends
    // up hidden.
    Target.SetValue(target);
    // A controlled character taking another body over keeps the window as it stands.
    if (const engine::Ref<CharacterBase>& controlled = Player->ControlledCharacter)
        if (controlled->CurrentStateId() == TakeOverState) return;
    // A nearby event point that shows its own prompt takes priority over the window.
    if (const engine::Ref<ProximityObject> point = HudPartLookup::NearbyProximityObject(*Player);
        point && point->ShowsPrompt) {
        hub.SetCompareWindowShown(false);
        return;
    }
    if (!GameState::HasBodyIdA(HudPartLookup::BodyIdOf(target.get()))) return;
    hub.SetCompareWindowShown(true);
    Recompute(*target);
}

void StatCompareModel::Recompute(const CharacterBase& target) {
    // The target supplies only the scale rates; the values they are applied to are the partner's.
    const engine::Ref<StatusSetup> scale = HudPartLookup::StatusSetupOf(&target);
    const CharacterComponent* s = Player ? StatsOf(Player->Partner) : nullptr;
    if (!scale || !s) return;
    const int32_t s1 = s->Status->Value();
    const int32_t s2 = static_cast<int32_t>(s->Stamina->Value());
    const int32_t s3 = s->Strength->Value();
    const int32_t s4 = s->Trunk->Value();
    // Used when no controlled character has stats: a partner life of 100 that scales to 120 gives
    // 20, while strength and trunk stay the scaled values themselves.
    int32_t d1 = scale->ScaleLife(s1) - s1;
    int32_t d2 = scale->ScaleStamina(s2) - s2;
    int32_t d3 = scale->ScaleStrength(s3);
    int32_t d4 = scale->ScaleTrunk(s4);
    Controlled = Player->ControlledCharacter;
    // With a controlled body, life and stamina are set against its maximums, strength and trunk
    // against its current values. The same 120 against a maximum life of 150 gives -30.
    if (const CharacterComponent* m = StatsOf(Controlled)) {
        d1 = scale->ScaleLife(s1) - m->Status->Maximum();
        d2 = scale->ScaleStamina(s2) - static_cast<int32_t>(m->Stamina->Maximum());
        d3 = scale->ScaleStrength(s3) - m->Strength->CurrentValue();
        d4 = scale->ScaleTrunk(s4) - m->Trunk->CurrentValue();
    }
    Stat1.SetValue(d1);
    Stat2.SetValue(d2);
    Stat3.SetValue(d3);
    Stat4.SetValue(d4);
    Total.SetValue(d1 + d2 + d3 + d4);
}

}  // namespace orvane
