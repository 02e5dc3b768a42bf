/*
 * Runs a phase entry that ends when a condition is met. Enter sets up the message, the requests,
 * the popup and the units, and applies the override flags that BattleSetupState filled in
 * beforehand. Update marks the entry completed once all units are down, and from the moment the
 * condition is met it only leads to CheckEnd. That method is called repeatedly, so EntryCounted
 * and EndReached keep its one-time steps from running twice.
 */
#include "flow/battle/states/ScriptedPhaseState.h"

#include "flow/IFlowContext.h"
#include "flow/battle/BattleOverrideFlags.h"
#include "flow/battle/BattleRequestQueue.h"
#include "flow/battle/BystanderGroup.h"
#include "flow/battle/states/BattleFlowTerms.h"
#include "flow/battle/states/BattlePhaseState.h"
#include "foundation/character/BattlePhaseTable.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/hud/IHudWindowLoader.h"
#include "input/InputHub.h"

#include "engine/core/GameObject.h"

namespace orvane {

void ScriptedPhaseState::Enter() {
    BattleFlowController& owner = Owner();
    IFlowContext& context = *owner.Context;
    const BattlePhaseTable& table = context.GetPhaseTable();
    const std::int32_t entry = owner.EntryCounter;
    Table = BattlePhaseState::ShowEntryMessage(context, entry);
    // The completion text carries the entry's message value, as a normal entry's does.
    BattlePhaseState::TryGetText(Table, BattlePhaseState::CompletionKeyFormat,
                                 BattlePhaseState::At(table.PhaseKeys(), entry), CompletionText);

    const auto hud = IHudRoot::Current();
    // A queue that already has requests keeps them as they are, and no popup is shown from here.
    if (!context.GetRequestQueue().HasAny()) {
        context.AddClearRequest(BattlePhaseState::At(table.PhaseTextsB(), entry));
        const std::array<bool, 4> flags{table.Option2(), table.Option3(), table.Option4(), table.Option5()};
        for (std::size_t i = 0; i < flags.size(); ++i) {
            // The first set flag wins: with the second and third set, "ClearCount" is shown and
            // the third is passed over. The first three flags also hide the HUD's top part; the
            // fourth leaves it.
            if (!flags[i]) continue;
            if (const auto loader = hud ? hud->GetWindowLoader() : engine::Ref<IHudWindowLoader>())
                loader->ShowPopupAsync(PopupKeys[i], 0).Forget();
            if (i < 3 && hud)
                if (const auto manager = hud->GetManager()) manager->SetTopPartActive(false);
            break;
        }
    }
    BattlePhaseState::RebuildPanels();
    BattleFlowTerms::EnableAreaBarriers();
    context.ArmRequests();
    context.ActivateUnits();
    context.ActivateParty();

    const auto overrides = GlobalGameState::BattleOverrides();
    if (overrides) {
        overrides->ApplyIgnoreDamage();
        overrides->ApplyHudState();
    }
    BattleFlowTerms::ReselectTarget(context);
}

void ScriptedPhaseState::Update() {
    IFlowContext& context = *Owner().Context;
    if (BattlePhaseState::AllUnitsDown(context)) BattlePhaseState::MarkCompleted(context, CompletionText);
    if (context.GetConditionMet()) {
        CheckEnd();
        return;
    }
    context.CollectDownedUnits();
    context.GetBystanders().Resolve();
}

void ScriptedPhaseState::CheckEnd() {
    BattleFlowController& owner = Owner();
    IFlowContext& context = *owner.Context;
    // Without this latch, each further call would count the same entry again.
    if (!EntryCounted) {
        owner.CountPhaseEntry();
        EntryCounted = true;
    }
    // Only the last entry goes on to end the battle: with a phase count of 2, the counter must
    // read 2 here, and at 1 nobody is held.
    if (context.GetPhaseCount() != owner.EntryCounter) return;
    const engine::Ref<CharacterBase>& player = context.GetPlayerUnit();
    if (!EndReached) {
        InputHub::RemoveLock(InputLock::Gameplay);
        if (player) {
            player->HoldFlag = true;
            BattleFlowTerms::StopUnit(*player);
        }
        BattleFlowTerms::HoldAll(context);
        EndReached = true;
    }
    // The player was only just told to stop, so it may take several calls until it is idle and no
    // longer gated.
    if (player && BattleFlowTerms::IsIdle(*player) && !BattleFlowTerms::IsGated(player))
        Machine().SendEvent(BattleFlowEvent::BattleOver);
}

}  // namespace orvane
