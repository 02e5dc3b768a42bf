/*
 * Applies the four override flags to the current battle: to the damage handling of its units, to
 * the player's state and to the HUD. Code outside the battle flow reaches the flags through hooks
 * registered at load, which look up the shared instance on each call. The flags only hold values,
 * so after Set the new state reaches units and HUD when ApplyIgnoreDamage and ApplyHudState run.
 */
#include "flow/battle/BattleOverrideFlags.h"

#include "flow/battle/BattleContext.h"
#include "flow/battle/BattleHud.h"
#include "flow/battle/BattleUnits.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/services/BattleOverrideQueries.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/hud/IHudWindowLoader.h"

#include "engine/core/Exceptions.h"

namespace orvane {

namespace {

// The oldest battle notice of the registered HUD, or none.
engine::Ref<BattleNotice> FirstNotice() {
    // Looked up anew on each call, so no reference to a notice or its loader is kept here.
    const engine::Ref<IHudWindowLoader> loader = IHudRoot::CurrentWindowLoader();
    return loader ? loader->FirstNotice() : engine::Ref<BattleNotice>();
}

engine::Ref<CharacterBase> PlayerOf(const engine::Ref<BattleContext>& battle) {
    return battle ? battle->GetPlayerUnit() : engine::Ref<CharacterBase>();
}

// Characters and action states ask the flags in the hub's slot.
[[maybe_unused]] const bool battleOverrideQueriesRegistered = [] {
    // The lambdas capture nothing and fetch the flags when called, so they can be registered
    // before the flags exist. Until then both queries answer false and ApplyDefeat does nothing.
    BattleOverrideQueries::Hooks hooks;
    hooks.HidesHealthDisplay = [] {
        const std::shared_ptr<BattleOverrideFlags> overrides = GlobalGameState::BattleOverrides();
        return overrides && overrides->HidesHealthDisplay();
    };
    hooks.AnyDefeatEnabled = [] {
        const std::shared_ptr<BattleOverrideFlags> overrides = GlobalGameState::BattleOverrides();
        return overrides && overrides->AnyDefeatEnabled();
    };
    hooks.ApplyDefeat = [](bool hitFirst, bool hitSecond, const engine::Ref<CharacterBase>& unit) {
        if (const std::shared_ptr<BattleOverrideFlags> overrides = GlobalGameState::BattleOverrides())
            overrides->ApplyDefeat(hitFirst, hitSecond, unit);
    };
    BattleOverrideQueries::SetHooks(hooks);
    return true;
}();

}  // namespace

void BattleOverrideFlags::ApplyDefeat(bool hitFirst, bool hitSecond, const engine::Ref<CharacterBase>& unit) const {
    // A hit counts only with its own flag: with First set and Second clear, a hit with only
    // hitSecond true ends here.
    if (!((hitFirst && First) || (hitSecond && Second))) return;
    const engine::Ref<BattleContext> battle = GlobalGameState::Battle();
    if (!battle || !unit) return;
    for (const engine::Ref<CharacterBase>& candidate : battle->GetUnits()) {
        if (candidate.get() != unit.get()) continue;
        const std::shared_ptr<IIntRange> life = BattleUnits::Status(candidate);
        if (!life) throw engine::NullReferenceException("The unit has no life range.");
        // With a maximum of 500 this is Add(-500), which uses up any current value up to 500.
        life->Add(-life->Maximum());
        // ApplyIgnoreDamage may have set this on the unit while a defeat flag was on.
        candidate->IgnoreDamage = false;
        BattleHud::IncrementNotice(FirstNotice());
    }
}

void BattleOverrideFlags::ApplyIgnoreDamage() const {
    const engine::Ref<BattleContext> battle = GlobalGameState::Battle();
    if (!battle) return;
    // Assigns both ways, so a call after the flags are cleared makes the units take damage again.
    for (const engine::Ref<CharacterBase>& unit : battle->GetUnits())
        if (unit) unit->IgnoreDamage = AnyDefeatEnabled();
}

void BattleOverrideFlags::ApplyHudState() const {
    const bool hides = HidesHealthDisplay();
    if (const auto player = PlayerOf(GlobalGameState::Battle())) player->SetFlag29(hides);
    // The panel's second instance is its override part (the first follows visibility every frame).
    BattleHud::ShowOverridePart(IHudRoot::CurrentHudPanel(), !hides);
}

// Leaves the units' IgnoreDamage and the HUD's override part as they are; ApplyIgnoreDamage and
// ApplyHudState bring those in line with the cleared flags.
void BattleOverrideFlags::Reset() {
    Set(false, false, false, false);
    if (const auto player = PlayerOf(GlobalGameState::Battle())) {
        if (const auto life = BattleUnits::Status(player)) life->SetValue(life->Maximum());
        player->SetFlag29(false);
    }
    if (const auto notice = FirstNotice()) {
        const auto hud = IHudRoot::Current();
        hud->GetWindowLoader()->CloseWindow(notice);
    }
}

}  // namespace orvane
